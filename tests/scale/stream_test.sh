#!/usr/bin/env bash
# The streaming worker of docs/scale-out.md, word for word: the partition function over two
# partitions, then the Dask wiring where python3-dask is installed; every input converted once
# and the records are the report's.
# Usage: stream_test.sh SCALINDO_BATCH DOCS/scale-out.md
set -euo pipefail
bin=$(realpath "$1")
doc=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/scale_common.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
make_corpus "$root/photos" 12
cd "$root/photos"
find . -path ./out -prune -o -name '*.png' -print0 > list
doc_block stream-worker "$doc" > worker.py
doc_block stream-dask "$doc" > dask_recipe.py
grep -q 'def convert_partition' worker.py
export PATH="$(dirname "$bin"):$PATH"
python3 - << 'PYTHON'
import os, sys
exec(open("worker.py").read())
names = [os.fsdecode(n) for n in open("list", "rb").read().split(b"\0") if n]
records = convert_partition(names[::2]) + convert_partition(names[1::2])
if sorted(r["input"] for r in records) != sorted(os.path.abspath(n) for n in names):
    sys.exit("the partitions' records do not cover the list once")
if any(r["outcome"] != "converted" for r in records):
    sys.exit("not every input was converted")
print(f"the partition function: {len(records)} records over two partitions")
PYTHON
if ! python3 -c 'import dask.bag' 2> /dev/null; then
    echo "python3-dask is not installed: the Dask wiring is not run here"
    exit 0
fi
rm -rf out
out=$(python3 -c "exec(open('worker.py').read()); exec(open('dask_recipe.py').read())")
total=$(tr -cd '\0' < list | wc -c)
[ "$out" = "$total converted" ] || { echo "Dask: $out, expected $total converted" >&2; exit 1; }
echo "Dask: $out"
