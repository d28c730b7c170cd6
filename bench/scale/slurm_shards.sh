#!/usr/bin/env bash
# What running under a Slurm job array costs: one plain run of a corpus against the same list
# cut into 1, 2 and 3 shards of a job array on a one-node cluster started here (as root).
# Every run uses one worker thread per task (-j 1), so on 2 cores 2 shards can halve the time
# and a third shard waits for a free core; the figure of interest is the cost per task.
# Usage: bench/scale/slurm_shards.sh [SCALINDO_BATCH] [PICTURES] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(realpath "${1:-build/cli/scalindo-batch}")
pictures=${2:-60}
rounds=${3:-3}
. tests/scale/slurm_cluster.sh

slurm_cluster_check || { echo "cannot run: $SLURM_CLUSTER_WHY" >&2; exit 1; }
root=$(mktemp -d)
trap 'slurm_cluster_stop; rm -rf "$root"' EXIT
corpus=$root/corpus
mkdir -p "$corpus"
for ((i = 0; i < pictures; i++)); do
    convert -size 1024x768 "plasma:fractal" -seed "$i" "$corpus/p$i.png"
done
(cd "$corpus" && ls -- *.png > list)
slurm_cluster_start "$root/slurm" || { echo "no cluster: $SLURM_CLUSTER_WHY" >&2; exit 1; }
export PATH="$(dirname "$bin"):$PATH"
options=(--files-from list -j 1 -f jpg -r 320x240 --overwrite yes -q)

now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.6f\\n\", $* }"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

plain_run() {
    rm -rf "$corpus/out"
    local start=$(now)
    (cd "$corpus" && scalindo-batch "${options[@]}" -o out 2> /dev/null)
    calc "$(now) - $start"
}

# Prints "WALL LAST": until sbatch --wait returned, and until the last task's own end.
array_run() {
    local shards=$1
    rm -rf "$corpus/out" "$corpus"/stamps-*
    local start=$(now)
    (cd "$corpus" && sbatch --wait --quiet --array=1-"$shards" --cpus-per-task=1 \
        --output=/dev/null --wrap "scalindo-batch --shard auto/$shards ${options[*]} -o out \
        2> /dev/null; date +%s.%N > stamps-\$SLURM_ARRAY_TASK_ID")
    local end=$(now)
    local last=$(cat "$corpus"/stamps-* | sort -g | tail -n 1)
    echo "$(calc "$end - $start") $(calc "$last - $start")"
}

plain_run > /dev/null  # warm the page cache and ImageMagick's configuration
declare -A wall last
reference=$(for ((r = 0; r < rounds; r++)); do plain_run; done | median)
for shards in 1 2 3; do
    results=$(for ((r = 0; r < rounds; r++)); do array_run "$shards"; done)
    wall[$shards]=$(cut -d' ' -f1 <<< "$results" | median)
    last[$shards]=$(cut -d' ' -f2 <<< "$results" | median)
done

echo "$pictures pictures 1024x768 -> 320x240 JPEG, $(nproc) cores, median of $rounds rounds"
printf '%-26s %9s %9s %17s %9s\n' "run" "seconds" "ratio" "last task ends" "ratio"
printf '%-26s %9.2f %9.2f %17s %9s\n' "one plain run (reference)" "$reference" 1 "-" "-"
for shards in 1 2 3; do
    printf '%-26s %9.2f %9.2f %17.2f %9.2f\n' "Slurm array, $shards shard(s)" "${wall[$shards]}" \
        "$(calc "${wall[$shards]} / $reference")" "${last[$shards]}" \
        "$(calc "${last[$shards]} / $reference")"
done
echo "seconds: submit to 'sbatch --wait' returning; last task ends: submit to the last task's end"
