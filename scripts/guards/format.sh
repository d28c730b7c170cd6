#!/usr/bin/env bash
# Every C++ file the repository tracks is as clang-format (.clang-format) writes it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$guards_root"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run --Werror
echo "format: every tracked C++ file is clang-formatted"
