#!/usr/bin/env bash
# Installs what running the window needs, builds the window alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCALINDO_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target scalindo
exec build/app/scalindo "$@"
