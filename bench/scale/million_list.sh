#!/usr/bin/env bash
# What one task of a large array costs before it converts anything: a 1,000,000-name list in
# camera style (YYYY/MM/IMG_NNNN.JPG, files that need not exist), one task with an empty share
# and one with a share of about 1,000 (--shard 1/1000), under --keep-tree. For each program
# given: wall time, peak memory (kB) and stat calls (newfstatat, statx, stat, lstat).
# Usage: bench/scale/million_list.sh [SCALINDO_BATCH ...]   (e.g. the new build, then main's)
set -euo pipefail
cd "$(dirname "$0")/../.."
programs=()
for program in "${@:-build/cli/scalindo-batch}"; do
    programs+=("$(realpath "$program")")
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cd "$root"
python3 - << 'PYTHON'
with open("list", "w") as out:
    for i in range(1_000_000):
        year, month = 2000 + i // 50_000, 1 + (i // 4_000) % 12
        out.write(f"{year}/{month:02d}/IMG_{i % 10_000:04d}.JPG\n")
PYTHON

# The first share of 1,000,000 that holds no name: the new program says "0 of".
empty=""
for k in $(seq 1 50); do
    said=$("${programs[0]}" -n -o out --keep-tree --files-from list --shard "$k/1000000" 2>&1 \
        > /dev/null || true)
    if grep -q ": 0 of 1000000 files" <<< "$said"; then
        empty=$k
        break
    fi
done
[ -n "$empty" ] || { echo "no empty share found among the first 50" >&2; exit 1; }

measure() {  # program, share
    local program=$1 share=$2 stats wall memory
    stats=$(strace -f -c -e trace=newfstatat,statx,stat,lstat,fstat -o strace.txt \
        "$program" -q -o out --keep-tree --overwrite no --files-from list --shard "$share" \
        > /dev/null 2>&1; awk '$NF ~ /stat/ && $4 ~ /^[0-9]+$/ { n += $4 } END { print n + 0 }' strace.txt)
    /usr/bin/time -f "%e %M" -o time.txt "$program" -q -o out --keep-tree --overwrite no \
        --files-from list --shard "$share" > /dev/null 2>&1 || true
    read -r wall memory < <(tail -n 1 time.txt)  # after "Command exited with …", if any
    printf "%-40s %-14s %8s s %9s kB %9s stat calls\n" "$program" "$share" "$wall" "$memory" "$stats"
}
for program in "${programs[@]}"; do
    measure "$program" "$empty/1000000"
    measure "$program" "1/1000"
done
