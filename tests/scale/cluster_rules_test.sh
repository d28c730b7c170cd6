#!/usr/bin/env bash
# What a cluster leans on beyond the recipes: shares cut alike under two mount paths, a full
# output file system ending with 75 ("try again later"), reruns under --overwrite update that
# convert nothing or, after an options change, everything, and two writers into one report.
# Usage: cluster_rules_test.sh SCALINDO_BATCH
set -euo pipefail
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/scale_common.sh"

root=$(mktemp -d)
mounted=()
cleanup() {
    local point
    for point in "${mounted[@]}"; do umount "$point" 2> /dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT
photos=$root/photos
make_corpus "$photos" 24
cd "$photos"
find . -name '*.png' -print0 > list
count=$(tr -cd '\0' < list | wc -c)
fail() {
    echo "$*" >&2
    exit 1
}

# Two mount paths: a bind mount where this machine allows it, else a symlinked prefix.
second=$root/elsewhere
if mkdir "$second" && mount --bind "$photos" "$second" 2> /dev/null; then
    mounted+=("$second")
    how="a bind mount"
else
    rmdir "$second"
    ln -s "$photos" "$second"
    how="a symlinked prefix"
fi
for layout in "-o out --overwrite yes" "-o out --keep-tree" "--next-to-input"; do
    # shellcheck disable=SC2086
    (cd "$photos" && "$bin" -n --files-from list -0 --shard 1/2 $layout) > one.out 2> /dev/null
    # shellcheck disable=SC2086
    (cd "$second" && "$bin" -n --files-from list -0 --shard 2/2 $layout) > two.out 2> /dev/null
    # Each dry-run line is a convert command whose first argument is the input.
    python3 - "$count" "$second" "$photos" << 'PYTHON' || fail "$layout under $how"
import shlex, sys
count, second, photos = int(sys.argv[1]), sys.argv[2], sys.argv[3]
lines = open("one.out").read().splitlines() + open("two.out").read().splitlines()
inputs = {shlex.split(line)[1].replace(second, photos, 1) for line in lines}
if len(lines) != count or len(inputs) != count:
    sys.exit(f"{len(lines)} planned, {len(inputs)} different inputs, of {count}")
PYTHON
done
echo "shares under $how: each of $count inputs in exactly one share, in three layouts"

# A full output file system: the first failure stops the batch, the rest are not started.
if mkdir full && mount -t tmpfs -o size=96k tmpfs full 2> /dev/null; then
    mounted+=("$photos/full")
    status=0
    "$bin" --files-from list -0 -j 1 -f png --no-resize -o full --keep-tree > full.out 2>&1 ||
        status=$?
    [ "$status" -eq 75 ] || fail "a full output folder ended with $status, not 75: $(cat full.out)"
    grep -q "not started (the output's file system is full or read-only)" full.out ||
        fail "no word of the files not started: $(cat full.out)"
    echo "a full tmpfs: status 75, $(grep -c '^failed' full.out) failed, the rest not started"
else
    echo "no tmpfs can be mounted here: the full file system is left to the unit tests"
fi

# Reruns that do no harm.
update=(--files-from list -0 -j 2 -f jpg -o up --keep-tree --overwrite update --report up.jsonl)
"$bin" "${update[@]}" -r 200x150 > first.out
"$bin" "${update[@]}" -r 200x150 > same.out
grep -q "^0 converted, $count skipped, 0 failed" same.out || fail "the same command redid: $(tail -1 same.out)"
"$bin" "${update[@]}" -r 100x75 > changed.out
grep -q "^$count converted, 0 skipped, 0 failed" changed.out ||
    fail "an options change did not redo everything: $(tail -1 changed.out)"
echo "--overwrite update: the same command converts nothing, a new size converts all $count"

# Two writers, one report: every line whole, each input once per writer's share.
"$bin" --files-from list -0 -j 1 -f jpg -o shared --keep-tree --shard 1/2 --report one.jsonl \
    > /dev/null 2>&1 &
first=$!
"$bin" --files-from list -0 -j 1 -f jpg -o shared --keep-tree --shard 2/2 --report one.jsonl \
    > /dev/null 2>&1 &
second_writer=$!
wait "$first"
wait "$second_writer"
python3 - "$count" << 'PYTHON'
import json, sys
lines = open("one.jsonl", encoding="utf-8", errors="surrogateescape").read().splitlines()
records = [json.loads(line) for line in lines]  # a broken line fails here
runs = [r for r in records if "run" in r]
inputs = [r["input"] for r in records if "input" in r]
if len(runs) != 2 or len(inputs) != int(sys.argv[1]) or len(set(inputs)) != len(inputs):
    sys.exit(f"{len(runs)} run lines and {len(inputs)} results ({len(set(inputs))} different)")
print(f"two writers into one report: {len(lines)} whole lines")
PYTHON
