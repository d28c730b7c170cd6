#!/usr/bin/env bash
# Configures and builds everything, tests and benchmarks included, into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCALINDO_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
