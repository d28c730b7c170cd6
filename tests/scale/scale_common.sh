# Shared by the scale-out tests and benchmark: a corpus, the recipes of docs/scale-out.md, and
# the checks that a set of sharded runs did what one run does.

# The fenced code block that follows "<!-- tested: NAME -->" in the recipe page.
doc_block() {
    local name=$1 doc=$2
    awk -v mark="<!-- tested: $name -->" '
        $0 == mark { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }' "$doc"
}

# A few dozen small pictures, some large enough to be resized, names with spaces and a leading
# dash, and a subfolder whose names repeat: --keep-tree keeps those outputs apart.
make_corpus() {
    local dir=$1 count=${2:-30} i size
    mkdir -p "$dir/sub"
    for ((i = 0; i < count; i++)); do
        size=$((60 + i * 7))x$((40 + i * 5))
        [ $((i % 10)) -eq 3 ] && size=1000x700
        convert -size "$size" "gradient:#$((i % 10))0a0c0-#f0$((i % 10))020" "$dir/picture $i.png"
    done
    convert -size 120x90 "plasma:fractal" -seed 1 "$dir/-leading-dash.png"
    for i in 1 2 3 4 5; do
        convert -size 50x$((30 + i)) xc:teal "$dir/sub/picture $i.png"
    done
}

# One run on one machine, the reference: the same options as the recipes, into ref/.
reference_run() {
    local bin=$1 dir=$2
    (cd "$dir" && "$bin" --files-from list -0 -j 1 -f jpg -r 800x600 -o ref --keep-tree --overwrite no \
        --report ref.jsonl > ref.out 2> ref.err) || {
        echo "the reference run failed:" >&2
        cat "$dir/ref.err" >&2
        return 1
    }
}

# Every listed input is in exactly one shard report with the reference run's outcome, and the
# shards' outputs equal the reference's byte for byte.
check_shards() {
    local dir=$1 shards=$2
    python3 - "$dir" "$shards" << 'PYTHON' || return 1
import json, os, sys
folder, shards = sys.argv[1], int(sys.argv[2])
listed = [os.path.normpath(os.path.join(folder, os.fsdecode(name)))
          for name in open(os.path.join(folder, "list"), "rb").read().split(b"\0") if name]
def read(name):
    with open(os.path.join(folder, name), encoding="utf-8", errors="surrogateescape") as report:
        return [record for record in map(json.loads, report) if "run" not in record]
reference = {record["input"]: record for record in read("ref.jsonl")}
seen = {}
for k in range(1, shards + 1):
    for record in read(f"reports/shard-{k}.jsonl"):
        if record["input"] in seen:
            sys.exit(f"{record['input']!r} is in shards {seen[record['input']]} and {k}")
        seen[record["input"]] = k
        if record["outcome"] != reference[record["input"]]["outcome"]:
            sys.exit(f"{record['input']!r}: {record['outcome']} in shard {k}, "
                     f"{reference[record['input']]['outcome']} in one run")
missing = set(listed) - set(seen)
extra = set(seen) - set(listed)
if missing or extra or len(listed) != len(reference):
    sys.exit(f"not covered: {sorted(missing)}; not listed: {sorted(extra)}")
outcomes = [record["outcome"] for record in reference.values()]
print(f"{len(listed)} inputs in {shards} shards: {outcomes.count('converted')} converted, "
      f"{outcomes.count('skipped')} skipped, {outcomes.count('failed')} failed")
if outcomes.count("converted") != len(listed):
    sys.exit("the reference run did not convert every file")
PYTHON
    if ! diff -r "$dir/ref" "$dir/out"; then
        echo "the shards' outputs differ from one run's" >&2
        return 1
    fi
    if ls -A "$dir/out" | grep -q '^\.scalindo-'; then
        echo "a staging folder was left in out/" >&2
        return 1
    fi
}
