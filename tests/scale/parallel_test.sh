#!/usr/bin/env bash
# The recipe page's GNU parallel line, run word for word with this machine as the only host,
# checked against one run on one machine.
# Usage: parallel_test.sh SCALINDO_BATCH DOCS/scale-out.md   (exit 77: cannot run here)
set -euo pipefail
bin=$(realpath "$1")
doc=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/scale_common.sh"

if ! command -v parallel > /dev/null; then
    echo "SKIP: GNU parallel is missing (scripts/install-deps.sh installs it)"
    exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
photos=$root/photos
make_corpus "$photos"
cd "$photos"
echo ":" > hosts
export PARALLEL_HOME=$root/parallel-home  # parallel's own files stay in the temporary folder
export PATH="$(dirname "$bin"):$PATH"
doc_block parallel "$doc" > recipe.sh
grep -q 'parallel --sshloginfile hosts' recipe.sh
bash -e recipe.sh > parallel.out 2>&1 || {
    echo "the recipe failed:" >&2
    cat parallel.out >&2
    exit 1
}
for k in 1 2 3 4; do
    grep -q "^scalindo-batch: shard $k/4 from the command line: " parallel.out || {
        echo "shard $k did not run:" >&2
        cat parallel.out >&2
        exit 1
    }
done
reference_run "$bin" "$photos"
check_shards "$photos" 4
echo "GNU parallel's shares match one run"
