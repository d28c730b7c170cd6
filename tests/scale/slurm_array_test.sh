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
    grep -q "^scalindo-batch: shard $k/3 from SLURM_ARRAY_TASK_ID=$k: " \
        "reports/slurm-$k.out" || {
        echo "task $k did not say where its shard came from:" >&2
        cat "reports/slurm-$k.out" >&2
        exit 1
    }
done
reference_run "$bin" "$photos"
check_shards "$photos" 3
echo "the Slurm job array matches one run"

# Slurm's own recovery: task 2 "failed" (its outputs are gone); rerunning index 2 alone
# converts share 2 again, and only it.
python3 - << 'PYTHON'
import json, os
for line in open("reports/shard-2.jsonl", encoding="utf-8", errors="surrogateescape"):
    record = json.loads(line)
    if "input" in record:
        for output in record["outputs"]:
            os.remove(os.fsencode(output))
PYTHON
before=$(wc -l < reports/shard-2.jsonl)
if ! timeout 100 sbatch --wait --quiet --array=2 convert.sbatch; then
    echo "the rerun of index 2 failed:" >&2
    cat reports/slurm-2.out >&2
    exit 1
fi
grep -q "^scalindo-batch: shard 2/3 from SLURM_ARRAY_TASK_ID=2: " reports/slurm-2.out || {
    echo "the rerun of index 2 took another share:" >&2
    cat reports/slurm-2.out >&2
    exit 1
}
python3 - "$before" << 'PYTHON'
import json, sys
lines = open("reports/shard-2.jsonl", encoding="utf-8", errors="surrogateescape").read().splitlines()
first, rerun = lines[:int(sys.argv[1])], [json.loads(line) for line in lines[int(sys.argv[1]):]]
results = [record for record in rerun if "input" in record]
if "run" not in rerun[0] or len(results) != len(first) - 1:
    sys.exit(f"the rerun appended {len(rerun)} lines to a report of {len(first)}")
if any(record["outcome"] != "converted" for record in results):
    sys.exit("the rerun did not convert its whole share again")
print(f"index 2 rerun alone: {len(results)} files converted again, the first attempt's lines kept")
PYTHON
diff -r ref out
echo "a rerun of one array index restores its share"
