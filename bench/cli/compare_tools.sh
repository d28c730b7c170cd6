#!/usr/bin/env bash
# Throughput of scalindo-batch against other ways to make 640x480 JPEGs of the same pictures:
# a shell loop running convert per file, mogrify, and vipsthumbnail. Every figure is printed as
# a ratio to scalindo-batch with its default jobs, all measured in this run.
#   usage: bench/cli/compare_tools.sh [build-folder]   (default: build)
set -euo pipefail
source "$(dirname "$0")/../corpus.sh"
build=${1:-build}
tool=$(realpath "$build/cli/scalindo-batch")
work=$(mktemp -d "${TMPDIR:-/tmp}/scalindo-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in"

echo "making the corpus: 20 JPEGs of 12 megapixels and 20 PNG screenshots of 1920x1080..." >&2
make_photos "$work/in"
for seed in 1 2 3 4; do
    convert -seed "$seed" -size 640x360 plasma: -resize '1920x1080!' -depth 8 "$work/in/shot$seed.png"
done
for n in $(seq 5 20); do
    cp "$work/in/shot$(( (n - 1) % 4 + 1 )).png" "$work/in/shot$n.png"
done
files=("$work"/in/*)

now() { date +%s.%N; }
measure() {  # measure NAME COMMAND...: prints the seconds the command took
    local out="$work/out-$1"; shift
    rm -rf "$out"; mkdir -p "$out"
    local start; start=$(now)
    OUT="$out" "$@" >/dev/null 2>&1
    awk -v end="$(now)" -v start="$start" 'BEGIN { print end - start }'
}
run_tool() { "$tool" -q -o "$OUT" -r 640x480 --overwrite yes "${files[@]}"; }
run_tool_one() { "$tool" -q -j 1 -o "$OUT" -r 640x480 --overwrite yes "${files[@]}"; }
run_convert_loop() {
    for f in "${files[@]}"; do
        local name; name=$(basename "$f"); convert "$f" -resize '640x480>' "$OUT/${name%.*}.jpg"
    done
}
run_mogrify() { mogrify -path "$OUT" -format jpg -resize '640x480>' "${files[@]}"; }
run_vips() { vipsthumbnail --size '640x480>' -o "$OUT/%s.jpg" "${files[@]}"; }

tool_default=$(measure tool run_tool)
tool_one=$(measure tool1 run_tool_one)
convert_loop=$(measure convert run_convert_loop)
mogrify_time=$(measure mogrify run_mogrify)
vips_time=$(measure vips run_vips)

divide() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ratio() { divide "$1" "$tool_default"; }
printf '%-34s %8.2f s  %6sx\n' "scalindo-batch (jobs: $(nproc))" "$tool_default" "1.00"
printf '%-34s %8.2f s  %6sx\n' "scalindo-batch --jobs 1" "$tool_one" "$(ratio "$tool_one")"
printf '%-34s %8.2f s  %6sx\n' "convert, one process per file" "$convert_loop" "$(ratio "$convert_loop")"
printf '%-34s %8.2f s  %6sx\n' "mogrify" "$mogrify_time" "$(ratio "$mogrify_time")"
printf '%-34s %8.2f s  %6sx\n' "vipsthumbnail" "$vips_time" "$(ratio "$vips_time")"
printf 'convert loop / scalindo-batch --jobs 1: %sx\n' "$(divide "$convert_loop" "$tool_one")"
