#!/usr/bin/env bash
# A shard killed mid-run (SIGKILL: no chance to tidy up) and then run again with the same
# command resumes: what the report says was done is skipped, the rest is converted, and the
# outputs equal those of one uninterrupted run.
# Usage: resume_test.sh SCALINDO_BATCH
set -euo pipefail
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/scale_common.sh"

root=$(mktemp -d)
worker=""
trap '[ -n "$worker" ] && kill -KILL "$worker" 2> /dev/null; rm -rf "$root"' EXIT
photos=$root/photos
make_corpus "$photos" 40
cd "$photos"
find . -name '*.png' -print0 > list
shard=(--shard 1/2 --files-from list -0 -j 1 -f jpg -r 800x600 -o out --keep-tree --overwrite no)

"$bin" "${shard[@]}" --report killed.jsonl > killed.out 2>&1 &
worker=$!
for _ in $(seq 600); do
    [ -f killed.jsonl ] && [ "$(wc -l < killed.jsonl)" -ge 3 ] && break
    kill -0 "$worker" 2> /dev/null || break
    sleep 0.05
done
kill -KILL "$worker"
wait "$worker" 2> /dev/null || true
worker=""

"$bin" "${shard[@]}" --report resumed.jsonl > resumed.out 2>&1
# The whole list in one run, the reference.
"$bin" --files-from list -0 -j 1 -f jpg -r 800x600 -o ref --keep-tree --overwrite no --report ref.jsonl \
    > ref.out 2>&1

python3 - << 'PYTHON'
import json, sys
def read(name):
    with open(name, encoding="utf-8", errors="surrogateescape") as report:
        return [record for record in map(json.loads, report) if "run" not in record]
killed, resumed = read("killed.jsonl"), read("resumed.jsonl")
whole = {r["input"]: r["outcome"] for r in read("ref.jsonl")}
if len(killed) >= len(resumed):
    sys.exit("the shard finished before it was killed: nothing to resume")
if [r["input"] for r in killed] != [r["input"] for r in resumed[:len(killed)]]:
    sys.exit("the rerun did not take the same share in the same order")
# With one job the files run in list order: the one after the last reported line was in
# flight when the kill came, and may or may not have reached its name.
in_flight = len(killed)
for i, record in enumerate(resumed):
    if i < in_flight or whole[record["input"]] == "skipped":
        allowed = {"skipped"}
    elif i == in_flight:
        allowed = {"skipped", "converted"}
    else:
        allowed = {"converted"}
    if record["outcome"] not in allowed:
        sys.exit(f"{record['input']!r}: {record['outcome']}, expected {sorted(allowed)}")
print(f"killed after {len(killed)} of {len(resumed)} files; the rerun skipped "
      f"{sum(r['outcome'] == 'skipped' for r in resumed)} and converted "
      f"{sum(r['outcome'] == 'converted' for r in resumed)}")
PYTHON
find out -type f ! -path '*/.scalindo-*' | while read -r output; do
    cmp "$output" "ref/${output#out/}"
done
if ls -A out | grep -q '^\.scalindo-'; then
    echo "the killed run's staging folder is still in out/ after the rerun:" >&2
    ls -A out >&2
    exit 1
fi
echo "a killed shard resumes"
