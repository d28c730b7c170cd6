#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/):
# any memory error or undefined behaviour ends the test that met it, and so fails the run.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$guards_root"

guards_configure_asan
mkdir -p build-asan
cc -shared -fPIC -O2 -o build-asan/keep-libraries-loaded.so scripts/guards/keep-libraries-loaded.c

# Set before the build too: listing the tests of each program runs it.
# A freed block is held back 32 MB of frees long (the default 256 MB): ImageMagick's start
# frees more than that, and holding it all made every test program and every tool it runs
# take over a second to start; a use after free is still caught within that window.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:quarantine_size_mb=32"
export LSAN_OPTIONS="suppressions=$guards_root/scripts/guards/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build build-asan --parallel "$guards_jobs"
export LD_PRELOAD=$guards_root/build-asan/keep-libraries-loaded.so

# The packaging and scale-out tests check install trees, a Debian package and schedulers with
# the tool they already ran in the normal suite: they add minutes here and no memory checks.
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure \
    --parallel "$guards_jobs" --timeout 900 --exclude-regex '^(packaging\.|scale_)'

