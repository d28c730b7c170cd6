#!/usr/bin/env bash
# "Automatic" quality against vipsthumbnail's defaults on real photographs: total bytes and mean
# SSIM (luma, bench_ssim) of each tool's outputs against a full-size Lanczos reference of the
# same size, at 640x480 and 1920x1080, for JPEG and WebP (and scalindo's JPEG XL alone).
# The photographs are the photo wallpapers of Debian's plasma-workspace-wallpapers, two crops
# of each, re-encoded as cameras write them (quality 92-98, 4:2:2, EXIF).
#   usage: bench/quality/quality_vs_vipsthumbnail.sh [build-folder] [wallpaper-folder]
#   (defaults: build, /usr/share/wallpapers)
set -euo pipefail
build=${1:-build}
wallpapers=${2:-/usr/share/wallpapers}
tool=$(realpath "$build/cli/scalindo-batch")
ssim=$(realpath "$build/bench/bench_ssim")
work=$(mktemp -d "${TMPDIR:-/tmp}/scalindo-quality-XXXXXX")
trap 'rm -rf "$work"' EXIT
photos=(BytheWater ColdRipple ColorfulCups DarkestHour EveningGlow FallenLeaf Grey Kite
    OneStandsOut Path summer_1am)

make_corpus() {  # two crops of each photo's largest picture, as a camera would write them
    mkdir -p "$work/in"
    local n=0 name source crop
    for name in "${photos[@]}"; do
        source=$(ls -S "$wallpapers/$name/contents/images/"* 2>/dev/null | head -1)
        [ -n "$source" ] || { echo "missing $wallpapers/$name (plasma-workspace-wallpapers)" >&2; exit 1; }
        for crop in NorthWest SouthEast; do
            n=$((n + 1))
            convert "$source" -gravity "$crop" -crop 80%x80%+0+0 +repage -strip \
                -sampling-factor 2x1,1x1,1x1 -quality $((92 + n % 7)) "$work/in/$name-$crop.jpg"
            exiftool -q -overwrite_original -Make=Benchcam -Model="Q$((92 + n % 7))" \
                -DateTimeOriginal="2024:05:0$((n % 9 + 1)) 10:00:00" -ExposureTime=1/250 \
                "$work/in/$name-$crop.jpg"
        done
    done
}

# total bytes and mean SSIM of the outputs in $1 against references of their own sizes
measure() {
    local out=$1 bytes=0 sum=0 count=0 file stem size reference value
    for file in "$out"/*; do
        stem=$(basename "${file%.*}")
        bytes=$((bytes + $(stat -c %s "$file")))
        if [ "${file##*.}" = jxl ]; then  # ImageMagick 6 reads no JPEG XL: libjxl's tool does
            djxl "$file" "$work/decoded.png" >/dev/null 2>&1
            file="$work/decoded.png"
        fi
        size=$(identify -format '%wx%h' "$file[0]")
        reference="$work/ref/$stem-$size.png"
        [ -f "$reference" ] || convert "$work/in/$stem.jpg" -filter Lanczos -resize "$size!" \
            "$reference"
        value=$("$ssim" "$reference" "$file")
        sum=$(awk -v a="$sum" -v b="$value" 'BEGIN { print a + b }')
        count=$((count + 1))
    done
    awk -v b="$bytes" -v s="$sum" -v c="$count" 'BEGIN { printf "%d %.4f %d\n", b, s / c, c }'
}

report() {  # report LABEL OURS-FOLDER VIPS-FOLDER
    read -r ours ours_ssim ours_count < <(measure "$2")
    if [ -n "$3" ]; then
        read -r theirs theirs_ssim theirs_count < <(measure "$3")
        awk -v l="$1" -v o="$ours" -v os="$ours_ssim" -v t="$theirs" -v ts="$theirs_ssim" \
            -v n="$ours_count" 'BEGIN { printf "%-18s %3d files  scalindo %9d B  SSIM %.4f | vipsthumbnail %9d B  SSIM %.4f | bytes %.2fx\n", l, n, o, os, t, ts, o / t }'
    else
        printf "%-18s %3d files  scalindo %9d B  SSIM %.4f\n" "$1" "$ours_count" "$ours" "$ours_ssim"
    fi
}

echo "making the corpus: ${#photos[@]} photographs, two crops each..." >&2
make_corpus
mkdir -p "$work/ref"
for box in 640x480 1920x1080; do
    for format in jpg webp jxl; do
        mkdir -p "$work/ours-$box-$format" "$work/vips-$box-$format"
        "$tool" -y -f "$format" -r "$box" -o "$work/ours-$box-$format" "$work"/in/*.jpg >/dev/null
        if [ "$format" != jxl ]; then
            vipsthumbnail -s "$box" -o "$work/vips-$box-$format/%s.$format" "$work"/in/*.jpg
            report "$format $box" "$work/ours-$box-$format" "$work/vips-$box-$format"
        else
            report "$format $box" "$work/ours-$box-$format" ""
        fi
    done
done
