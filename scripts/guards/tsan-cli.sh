#!/usr/bin/env bash
# scalindo-batch built with ThreadSanitizer (build-tsan/, the tool alone) over a small
# generated corpus: a whole batch on two worker threads, then batches stopped by Ctrl-C
# (SIGINT) early. Fails on any ThreadSanitizer report, on a run that does not end, and on
# files a run leaves in its temporary folder.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$guards_root"

guards_configure build-tsan -DSCALINDO_SANITIZE=thread
cmake --build build-tsan --parallel "$guards_jobs" --target scalindo-batch
tool=$guards_root/build-tsan/cli/scalindo-batch

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/logs"

# The corpus: every input format the batch meets, several frames, and one broken file.
make_corpus() {
    local c=$work/corpus n
    for n in 1 2 3 4 5 6; do
        convert -size $((300 + 40 * n))x$((200 + 30 * n)) "gradient:red-blue" -quality 85 "$c/photo-$n.jpg"
    done
    convert -size 320x240 plasma:fractal -seed 4 "$c/plasma.png"
    convert -size 64x48 xc:red xc:green xc:blue "$c/three-frames.gif"
    convert -size 200x300 gradient:white-black -compress lzw "$c/page.tif"
    convert -size 120x90 xc:orange "$c/plain.bmp"
    head -c 1500 "$c/photo-6.jpg" >"$c/truncated.jpg"
    printf 'no picture here\n' >"$c/text.png"
}
make_corpus

# clang links its own OpenMP runtime (libomp) beside ImageMagick's libgomp, and libomp then
# loads its race-detection tool (libarcher), whose own locks TSan reports as lock-order
# inversions at every picture. The batch gives ImageMagick one thread per picture, so no
# OpenMP region has a second thread to check: the tool is switched off.
export OMP_TOOL=disabled
export TSAN_OPTIONS="halt_on_error=0:exitcode=66:second_deadlock_stack=1:log_path=$work/logs/tsan:suppressions=$guards_root/scripts/guards/tsan.supp:print_suppressions=0"
failed=0

# run NAME STOP-AFTER-SECONDS: one batch into its own folder; STOP 0 lets it finish.
run() {
    local name=$1 stop=$2 out=$work/out-$1 tmp=$work/tmp-$1 status
    mkdir -p "$out" "$tmp"
    TMPDIR=$tmp "$tool" --jobs 2 -f png -o "$out" -r 160x120 --overwrite yes \
        "$work"/corpus/* >"$work/logs/$name.out" 2>&1 </dev/null &
    local pid=$!
    if [ "$stop" != 0 ]; then
        # The time counts from when the tool takes its signals: it starts slowly under
        # ThreadSanitizer, and a script's background job ignores SIGINT until then.
        local mask=0
        while kill -0 "$pid" 2>/dev/null && (((0x$mask & 2) == 0)); do
            mask=$(sed -n 's/^SigBlk:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || true)
            mask=${mask:-0}
            sleep 0.01
        done
        sleep "$stop"
        kill -INT "$pid" 2>/dev/null || true
    fi
    # A run under ThreadSanitizer is slow, but it always ends: 5 minutes is a hang.
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ $waited -lt 300 ]; do
        sleep 1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "tsan-cli: $name: still running after ${waited} s (hang); ending it"
        kill -KILL "$pid"
        failed=1
    fi
    status=0
    wait "$pid" || status=$?
    echo "tsan-cli: $name: exit status $status"
    if [ "$status" = 66 ]; then
        failed=1
    fi
    if [ -n "$(ls -A "$tmp")" ]; then
        echo "tsan-cli: $name: left behind in its temporary folder:"
        ls -A "$tmp" | sed 's/^/    /'
        failed=1
    fi
    if ls -A "$out" | grep -q '^\.scalindo-'; then
        echo "tsan-cli: $name: left a staging folder in the output folder"
        failed=1
    fi
}

run whole-batch 0
run stop-at-100ms 0.1
run stop-at-1s 1

reports=$(cat "$work"/logs/tsan.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
if [ "$reports" != 0 ]; then
    cat "$work"/logs/tsan.* >"$guards_root/build-tsan/tsan-reports.txt"
    echo "tsan-cli: $reports ThreadSanitizer report(s), in full in build-tsan/tsan-reports.txt:"
    guards_short_reports "$guards_root/build-tsan/tsan-reports.txt"
    failed=1
fi
if [ $failed != 0 ]; then
    echo "tsan-cli: tool output:"
    tail -n 40 "$work"/logs/*.out
    exit 1
fi
echo "tsan-cli: no ThreadSanitizer report, every run ended and cleaned up"
