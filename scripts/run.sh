#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/app/scalindo ]; then
    exec build/app/scalindo "$@"
fi
echo "Built the engine and its tests; the window comes with a later change." >&2
