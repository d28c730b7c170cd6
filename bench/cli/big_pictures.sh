#!/usr/bin/env bash
# Peak memory of scalindo-batch fitting two big pictures into 1920x1080: a 20,000 x 12,000 JPEG
# and a 17,000 x 4,000 16-bit TIFF. Each figure is also printed as a ratio to ImageMagick's own
# convert doing the same resize, measured in this run (with limits wide enough for both).
#   usage: bench/cli/big_pictures.sh [build-folder]   (default: build)
set -euo pipefail
build=${1:-build}
tool=$(realpath "$build/cli/scalindo-batch")
work=$(mktemp -d "${TMPDIR:-/tmp}/scalindo-big-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/policy"
# The reference convert may hold these pictures: the system policy caps them at 16,000 a side.
cat >"$work/policy/policy.xml" <<'POLICY'
<policymap>
  <policy domain="resource" name="width" value="65500"/>
  <policy domain="resource" name="height" value="65500"/>
  <policy domain="resource" name="area" value="1GP"/>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="map" value="8GiB"/>
  <policy domain="resource" name="disk" value="32GiB"/>
</policymap>
POLICY
reference() { MAGICK_CONFIGURE_PATH="$work/policy" convert "$@"; }

echo "making a 20000x12000 JPEG and a 17000x4000 16-bit TIFF..." >&2
reference -seed 1 -size 1000x600 plasma: -resize '20000x12000!' -quality 90 "$work/in/big.jpg"
reference -seed 2 -size 850x200 plasma: -resize '17000x4000!' -depth 16 -compress Zip \
    "$work/in/pano.tif"

peak_kib() {  # peak_kib COMMAND...: the command's maximum resident set size in KiB
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1
    cat "$work/peak"
}

printf '%-12s %14s %14s %8s\n' picture scalindo_MiB convert_MiB ratio
for picture in big.jpg pano.tif; do
    rm -rf "$work/out"; mkdir -p "$work/out"
    ours=$(peak_kib "$tool" -q --overwrite yes -f jpg -r 1920x1080 -o "$work/out" \
        "$work/in/$picture")
    theirs=$(peak_kib env MAGICK_CONFIGURE_PATH="$work/policy" convert "$work/in/$picture" \
        -resize 1920x1080 "$work/out/reference.jpg")
    awk -v p="$picture" -v a="$ours" -v b="$theirs" \
        'BEGIN { printf "%-12s %14.0f %14.0f %8.2f\n", p, a / 1024, b / 1024, a / b }'
done
