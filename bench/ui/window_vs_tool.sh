#!/usr/bin/env bash
# The window's batch against scalindo-batch with its default jobs, on the 12-megapixel JPEGs of
# bench/cli/compare_tools.sh, both fitting them into 640x480 JPEGs, measured in this run and
# printed as a ratio (the goal is 1.10x or less). Each side runs three times; the best counts.
#   usage: bench/ui/window_vs_tool.sh [build-folder]   (default: build)
set -euo pipefail
source "$(dirname "$0")/../corpus.sh"
build=${1:-build}
tool=$(realpath "$build/cli/scalindo-batch")
window=$(realpath "$build/bench/bench_window_batch")
work=$(mktemp -d "${TMPDIR:-/tmp}/scalindo-window-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in"

echo "making the corpus: 20 JPEGs of 12 megapixels..." >&2
make_photos "$work/in"
files=("$work"/in/*)

now() { date +%s.%N; }
time_tool() {
    rm -rf "$work/out-tool"; mkdir -p "$work/out-tool"
    local start; start=$(now)
    "$tool" -q -f jpg -o "$work/out-tool" -r 640x480 --overwrite yes "${files[@]}"
    awk -v end="$(now)" -v start="$start" 'BEGIN { print end - start }'
}
time_window() {
    rm -rf "$work/out-window"; mkdir -p "$work/out-window"
    QT_QPA_PLATFORM=offscreen "$window" "$work/out-window" "${files[@]}"
}
best() { printf '%s\n' "$@" | sort -g | head -1; }

tool_times=(); window_times=()
for round in 1 2 3; do  # interleaved, so a burst of load falls on both sides
    tool_times+=("$(time_tool)")
    window_times+=("$(time_window)")
done
# Same work on both sides: every output has the same size.
sizes() { (cd "$1" && identify -format '%f %wx%h\n' ./*.jpg | sort); }
if [[ "$(sizes "$work/out-tool")" != "$(sizes "$work/out-window")" ]]; then
    echo "the window and the tool wrote different pictures" >&2
    exit 1
fi

tool_best=$(best "${tool_times[@]}"); window_best=$(best "${window_times[@]}")
printf '%-36s %8.2f s  %6sx\n' "scalindo-batch (jobs: $(nproc))" "$tool_best" "1.00"
printf '%-36s %8.2f s  %6sx\n' "the window's batch" "$window_best" \
    "$(awk -v a="$window_best" -v b="$tool_best" 'BEGIN { printf "%.2f", a / b }')"
