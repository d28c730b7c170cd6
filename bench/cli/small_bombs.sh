#!/usr/bin/env bash
# Peak memory of scalindo-batch on small files that declare huge pictures (a HEIC and an AVIF
# whose item sizes say 30000x30000, a PNG and a deflated TIFF of 16000x16000 zeros, a TIFF of
# 16000x16000 with 20 KB of strips, a GIF of 100 one-pixel frames on a 1600x1600 canvas), with
# how each run ended. A run still going after LIMIT seconds (default 150) is killed and says so.
#   usage: bench/cli/small_bombs.sh [build-folder] [LIMIT]   (default: build 150)
set -euo pipefail
build=${1:-build}
limit=${2:-150}
tool=$(realpath "$build/cli/scalindo-batch")
work=$(mktemp -d "${TMPDIR:-/tmp}/scalindo-bombs-XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/../../tests/support/make-bombs.py" "$work"

printf '%-12s %9s %10s %8s  %s\n' file bytes peak_MiB outputs ended
for bomb in sides.heic sides.avif zeros.png zeros.tif strips.tif dots.gif; do
    rm -rf "$work/out"; mkdir -p "$work/out"
    status=0
    # timeout under time: the killed tool's peak still reaches time through timeout.
    /usr/bin/time -f %M -o "$work/peak" timeout -s KILL "$limit" "$tool" -q -j 1 -f jpg \
        -r 1920x1080 -o "$work/out" "$work/$bomb" >"$work/said" 2>&1 || status=$?
    case $status in
        0) ended="converted" ;;
        137) ended="killed after ${limit} s" ;;
        *) ended="failed: $(head -c 90 "$work/said" | tr '\n' ' ')" ;;
    esac
    peak=$(tail -n 1 "$work/peak" 2>/dev/null | grep -E '^[0-9]+$' || echo 0)
    printf '%-12s %9d %10d %8d  %s\n' "$bomb" "$(stat -c %s "$work/$bomb")" $((peak / 1024)) \
        "$(ls "$work/out" | wc -l)" "$ended"
done
