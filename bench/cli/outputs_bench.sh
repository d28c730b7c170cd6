#!/usr/bin/env bash
# Several outputs from one read, measured: 20 camera-style 12 MP JPEGs made into three outputs
# (1920 fit, 1280 fit, 256 x 256 filled on the subject) in one run, against the single 1920
# output and against three separate runs. CPU time (user + system) of scalindo-batch with one
# job, best of ROUNDS interleaved rounds; printed as ratios measured in this run.
# Usage: bench/cli/outputs_bench.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
rounds=${2:-3}
tool="$PWD/$build/cli/scalindo-batch"
source bench/corpus.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos"
make_camera_photos "$work/photos" 20

web=(-f jpg --long-edge 1920 --name '{name}-1920')
mail=(-f jpg --long-edge 1280 --name '{name}-1280')
thumb=(-f jpg --fill 256x256 --crop attention --name '{name}-256')

cpu_ms() {  # cpu_ms ARGS...: CPU milliseconds of one run into a fresh folder
    rm -rf "$work/out"
    /usr/bin/time -f '%U %S' -o "$work/time" "$tool" -q -j1 -o "$work/out" --overwrite yes "$@" \
        "$work"/photos/*.jpg >/dev/null
    awk '{printf "%d\n", ($1 + $2) * 1000}' "$work/time"
}

best_single=0 best_three=0 best_separate=0
for round in $(seq 1 "$rounds"); do
    single=$(cpu_ms "${web[@]}")
    three=$(cpu_ms "${web[@]}" --and "${mail[@]}" --and "${thumb[@]}")
    separate=$(($(cpu_ms "${web[@]}") + $(cpu_ms "${mail[@]}") + $(cpu_ms "${thumb[@]}")))
    for name in single three separate; do
        value=${!name}
        best="best_$name"
        if [ "${!best}" = 0 ] || [ "$value" -lt "${!best}" ]; then
            printf -v "$best" '%s' "$value"
        fi
    done
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "CPU ms for 20 pictures (best of $rounds): one output $best_single, three outputs in one run" \
    "$best_three, three separate runs $best_separate"
awk -v s="$best_single" -v t="$best_three" -v p="$best_separate" 'BEGIN {
    printf "three in one run / one output:        %.2f (goal <= 1.5)\n", t / s
    printf "three in one run / three separate runs: %.2f (goal <= 0.5)\n", t / p
}'
