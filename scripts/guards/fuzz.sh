#!/usr/bin/env bash
# Builds the fuzz targets (in build-asan/, the address and undefined-behaviour build the
# sanitizer tests use) and runs each
# for FUZZ_SECONDS (default 60) over a copy of its seed corpus in tests/fuzz/corpus/.
# Fails on the first crash, sanitizer report, broken promise, leak or time-out; the input
# that did it is kept as build-asan/findings/<target>/crash-* (add it to the corpus once fixed).
#   scripts/guards/fuzz.sh                    every target, 60 s each
#   FUZZ_SECONDS=3600 scripts/guards/fuzz.sh picture   one target, an hour
# GUARDS_FUZZ_REPORT_ONLY names targets whose known findings are printed but do not fail.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$guards_root"

seconds=${FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings_file profile_records cli_options geometry picture)

guards_configure_asan
cmake --build build-asan --parallel "$guards_jobs" --target fuzzers

# Per target: the longest input worth trying, and the slowest one input may be.
declare -A max_len=([settings_file]=3000 [profile_records]=12000 [cli_options]=512
                    [geometry]=64 [picture]=4096)
declare -A timeout=([settings_file]=10 [profile_records]=10 [cli_options]=10
                    [geometry]=10 [picture]=60)

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$guards_root/scripts/guards/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
for target in "${targets[@]}"; do
    # Absolute paths: a target may change its current folder.
    binary=$guards_root/build-asan/tests/fuzz/fuzz_$target
    seeds=$guards_root/tests/fuzz/corpus/$target
    [ -x "$binary" ] && [ -d "$seeds" ] || { echo "fuzz: no target '$target'"; exit 2; }
    # New inputs go to a scratch corpus: the committed seeds stay as they are.
    work=$guards_root/build-asan/findings/$target
    rm -rf "$work"
    mkdir -p "$work/corpus"
    status=0
    "$binary" "$work/corpus" "$seeds" -max_total_time="$seconds" \
        -max_len="${max_len[$target]}" -timeout="${timeout[$target]}" -rss_limit_mb=4096 \
        -artifact_prefix="$work/" -print_final_stats=1 >"$work/log" 2>&1 </dev/null || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    if [ "$status" != 0 ] && [[ " ${GUARDS_FUZZ_REPORT_ONLY:-} " == *" $target "* ]]; then
        echo "fuzz: $target: finding after ${runs:-?} runs (exit $status), known and reported:" \
            "reporting only; the input is in $work/"
        grep -E -A12 '^==[0-9]+==ERROR|runtime error|^SUMMARY|deadly signal|timeout' "$work/log" | head -n 30 || true
    elif [ "$status" != 0 ]; then
        echo "fuzz: $target: FAILED after ${runs:-?} runs (exit $status); the input is in $work/"
        grep -E -A30 '^==[0-9]+==ERROR|runtime error|^SUMMARY|deadly signal|timeout' "$work/log" | head -n 80 || true
        failed=1
    else
        echo "fuzz: $target: $runs runs in $seconds s, no finding"
    fi
done
exit $failed
