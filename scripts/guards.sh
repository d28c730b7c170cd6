#!/usr/bin/env bash
# The guards that run in CI after the normal tests: clang-format over every tracked C++ file,
# the lock annotations checked by clang (every clang build), the test suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, scalindo-batch under ThreadSanitizer with Ctrl-C, and every
# fuzz target for FUZZ_SECONDS (default 60) each. The sanitizer tests and the fuzz targets share
# one build (build-asan/), ThreadSanitizer has its own (build-tsan/); each stage can also be run
# alone from scripts/guards/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/guards/common.sh
scripts/install-deps.sh test

# Stages whose findings are known, reported and owned by a fix still under way: they run and
# print everything, but do not fail CI. Empty once every fix has landed.
report_only=()
# Fuzz targets in the same state (names as in scripts/guards/fuzz.sh).
export GUARDS_FUZZ_REPORT_ONLY=""

failed=()
stage() {  # stage NAME COMMAND...
    local name=$1 status=0
    shift
    guards_stage_start "$name"
    "$@" || status=$?
    guards_stage_end
    if [ $status != 0 ]; then
        if [[ " ${report_only[*]} " == *" $name "* ]]; then
            echo "== $name: findings above are known and reported; this stage reports only"
        else
            failed+=("$name")
        fi
    fi
}

stage format scripts/guards/format.sh
stage asan-ubsan-tests scripts/guards/asan-tests.sh
stage tsan-cli scripts/guards/tsan-cli.sh
stage fuzz scripts/guards/fuzz.sh

if [ ${#failed[@]} -ne 0 ]; then
    echo "guards failed: ${failed[*]}"
    exit 1
fi
echo "guards passed"
