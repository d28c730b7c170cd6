#!/usr/bin/env bash
# The recipe page's Slurm job array, run word for word on a real one-node Slurm cluster over a
# generated corpus, checked against one run on one machine.
# Usage: slurm_array_test.sh SCALINDO_BATCH DOCS/scale-out.md   (exit 77: cannot run here)
set -euo pipefail
bin=$(realpath "$1")
doc=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/slurm_cluster.sh"
. "$here/scale_common.sh"

if ! slurm_cluster_check; then
    echo "SKIP: $SLURM_CLUSTER_WHY"
    exit 77
fi
root=$(mktemp -d)
trap 'slurm_cluster_stop; rm -rf "$root"' EXIT
photos=$root/photos
make_corpus "$photos"
slurm_cluster_start "$root/slurm" || {
    echo "the cluster did not start: $SLURM_CLUSTER_WHY" >&2
    exit 1
}

cd "$photos"
doc_block slurm "$doc" > convert.sbatch
grep -q '^scalindo-batch --shard auto/3' convert.sbatch
find . -path ./out -prune -o -name '*.png' -print0 > list
mkdir -p reports
export PATH="$(dirname "$bin"):$PATH"
if ! timeout 100 sbatch --wait --quiet convert.sbatch; then
    echo "the job array failed:" >&2
    tail -n 20 reports/slurm-*.out >&2 || true
    exit 1
fi
for k in 1 2 3; do
    grep -q "^scalindo-batch: shard $k/3 from SLURM_ARRAY_TASK_ID=$k SLURM_ARRAY_TASK_MIN=1: " \
        "reports/slurm-$k.out" || {
        echo "task $k did not say where its shard came from:" >&2
        cat "reports/slurm-$k.out" >&2
        exit 1
    }
done
reference_run "$bin" "$photos"
check_shards "$photos" 3
echo "the Slurm job array matches one run"
