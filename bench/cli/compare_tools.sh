#!/usr/bin/env bash
# Per-core cost of scalindo-batch against vipsthumbnail, convert (with its JPEG size hint) and,
# for JPEG to JPEG, the floor program (bench_jpeg_floor: TurboJPEG at scale, the engine's
# Lanczos3, an optimized encode). Every contender runs one process on one thread
# (scalindo-batch -j 1, VIPS_CONCURRENCY=1, MAGICK_THREAD_LIMIT=1) over the same files with the
# same encoder settings (quality 92, 4:2:0, optimized Huffman tables). The figures are CPU
# milliseconds per picture (user + system, from /usr/bin/time), the best of ROUNDS interleaved
# rounds, so a busy machine slows every contender alike; peak memory is the largest resident
# size. Every ratio divides two figures of this run. The "full jobs" cases give wall time
# instead: scalindo-batch with -j JOBS (the machine's cores), vipsthumbnail and convert as JOBS
# processes side by side, each with a share of the files.
#   usage: bench/cli/compare_tools.sh [build-folder]   (ROUNDS=3, PHOTOS=8 by default;
#   CORPUS=<folder> keeps the pictures for the next run)
# ONLY=<text> runs the cases whose names hold it.
# BEFORE=<another build folder> adds that build's scalindo-batch as one more contender, so a
# change is measured against the program before it in the same run.
set -euo pipefail
source "$(dirname "$0")/../corpus.sh"
build=$(realpath "${1:-build}")
tool="$build/cli/scalindo-batch"
floor="$build/bench/bench_jpeg_floor"
rounds=${ROUNDS:-3}
work=$(mktemp -d "${TMPDIR:-/tmp}/scalindo-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT
jobs=${JOBS:-$(nproc)}  # before OMP_NUM_THREADS=1, which nproc would report
export VIPS_CONCURRENCY=1 MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1

corpus=${CORPUS:-$work/corpus}  # CORPUS=<folder> keeps the corpus for the next run
if [ ! -f "$corpus/complete" ]; then
    echo "making the corpus from Debian's photographs..." >&2
    mkdir -p "$corpus/jpeg" "$corpus/png" "$corpus/tiff16" "$corpus/webp" "$corpus/heic" "$corpus/big" "$corpus/src"
    make_camera_photos "$corpus/jpeg" "${PHOTOS:-8}"
    make_screenshots "$corpus/png" 4
    make_camera_photos "$corpus/src" 2 6000x4000
    for n in 1 2; do
        convert "$corpus/src/camera$n.jpg" -depth 16 -compress none "$corpus/tiff16/deep$n.tif"
        cwebp -quiet -q 90 "$corpus/jpeg/camera$n.jpg" -o "$corpus/webp/camera$n.webp"
        heif-enc -q 80 "$corpus/jpeg/camera$n.jpg" -o "$corpus/heic/camera$n.heic" >/dev/null
    done
    # Larger than convert's own limits allow: vips makes it.
    vips resize "$corpus/jpeg/camera1.jpg" "$corpus/big/huge.jpg[Q=92,subsample_mode=on]" 5 --vscale 4
    convert "$corpus/src/camera1.jpg" -depth 8 "$corpus/big/photo24.png"
    cp "$corpus/tiff16/deep1.tif" "$corpus/big/deep24.tif"
    touch "$corpus/complete"
fi

declare -A cpu rss count wall
# measure KEY COMMAND...: runs COMMAND into a fresh output folder ($OUT), keeps the lowest
# CPU milliseconds and peak resident kilobytes of KEY.
measure() {
    local key=$1; shift
    export OUT="$work/out"
    rm -rf "$OUT"; mkdir -p "$OUT"
    /usr/bin/time -f '%U %S %M %e' -o "$work/time" bash -c '"$@"' _ "$@" >/dev/null 2>&1 ||
        echo "$key failed" >&2
    local ms kb elapsed
    read -r ms kb elapsed < <(awk '{ printf "%d %d %d\n", ($1 + $2) * 1000, $3, $4 * 1000 }' "$work/time")
    if [ -z "${cpu[$key]:-}" ] || [ "$ms" -lt "${cpu[$key]}" ]; then cpu[$key]=$ms; fi
    if [ -z "${wall[$key]:-}" ] || [ "$elapsed" -lt "${wall[$key]}" ]; then wall[$key]=$elapsed; fi
    if [ -z "${rss[$key]:-}" ] || [ "$kb" -lt "${rss[$key]}" ]; then rss[$key]=$kb; fi
}

# The contenders on FILES... into a box, writing EXT.
run_scalindo() { local box=$1 ext=$2; shift 2
    "$tool" -q -j 1 -f "$ext" --quality 92 -r "$box" -o "$OUT" --overwrite yes "$@"; }
run_before() { tool="$BEFORE/cli/scalindo-batch" run_scalindo "$@"; }
run_vips() { local box=$1 ext=$2; shift 2
    local options="[Q=92,optimize_coding,subsample_mode=on]"; [ "$ext" = png ] && options=""
    vipsthumbnail --size "$box>" -o "$OUT/%s.$ext$options" "$@"; }
run_convert() { local box=$1 ext=$2 file; shift 2
    local width=${box%x*} height=${box#*x}
    for file in "$@"; do
        local name; name=$(basename "$file")
        convert -define "jpeg:size=$((width * 2))x$((height * 2))" "$file" -resize "$box>" \
            -quality 92 "$OUT/${name%.*}.$ext"
    done; }
run_floor() { local box=$1; shift 2; "$floor" "$box" 92 "$OUT" "$@"; }
# Full jobs: the program's own jobs, the others as that many processes with a share each.
run_scalindo_jobs() { local box=$1 ext=$2; shift 2
    "$tool" -q -j "$JOBS" -f "$ext" --quality 92 -r "$box" -o "$OUT" --overwrite yes "$@"; }
side_by_side() { local who=$1 box=$2 ext=$3; shift 3
    local per=$(( ($# + JOBS - 1) / JOBS ))
    printf '%s\0' "$@" | xargs -0 -P "$JOBS" -n "$per" bash -c "$who \"\$@\"" _ "$box" "$ext"; }
run_vips_jobs() { side_by_side run_vips "$@"; }
run_convert_jobs() { side_by_side run_convert "$@"; }

export -f run_scalindo run_before run_vips run_convert run_floor run_scalindo_jobs side_by_side
export -f run_vips_jobs run_convert_jobs
export tool floor BEFORE JOBS=$jobs

# add_case NAME BOX EXT FOLDER CONTENDERS...: every contender on every file of FOLDER.
cases=()
declare -A case_box case_ext case_dir case_who
add_case() {
    cases+=("$1"); case_box[$1]=$2; case_ext[$1]=$3; case_dir[$1]=$4; shift 4
    case_who[${cases[-1]}]="$*"
    [[ ${cases[-1]} == full* ]] || case_who[${cases[-1]}]+="${BEFORE:+ before}"
}
add_case "JPEG 12 MP -> 640x480" 640x480 jpg jpeg scalindo vips convert floor
add_case "JPEG 12 MP -> 1920x1080" 1920x1080 jpg jpeg scalindo vips convert floor
add_case "PNG screenshot -> JPEG 640" 640x480 jpg png scalindo vips convert
add_case "TIFF 16-bit 24 MP -> PNG 640" 640x480 png tiff16 scalindo vips convert
add_case "WebP 12 MP -> JPEG 640" 640x480 jpg webp scalindo vips convert
add_case "HEIC 12 MP -> JPEG 640" 640x480 jpg heic scalindo vips convert
add_case "full jobs: JPEG 12 MP -> 640x480" 640x480 jpg jpeg scalindo_jobs vips_jobs convert_jobs
add_case "full jobs: JPEG 12 MP -> 1920x1080" 1920x1080 jpg jpeg scalindo_jobs vips_jobs
for big in huge.jpg photo24.png deep24.tif; do
    add_case "peak memory: $big -> 640" 640x480 jpg "big/$big" scalindo vips
done

for round in $(seq 1 "$rounds"); do
    echo "round $round of $rounds..." >&2
    for name in "${cases[@]}"; do
        [[ $name == *${ONLY:-}* ]] || continue
        shopt -s nullglob
        if [ -d "$corpus/${case_dir[$name]}" ]; then
            files=("$corpus/${case_dir[$name]}"/*)
        else
            files=("$corpus/${case_dir[$name]}")
        fi
        for who in ${case_who[$name]}; do
            measure "$name|$who" "run_$who" "${case_box[$name]}" "${case_ext[$name]}" "${files[@]}"
        done
        count[$name]=${#files[@]}
    done
done

divide() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f", a / b }'; }
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); best of $rounds rounds"
printf '%-34s %9s %9s %9s %9s %9s %8s %8s %8s\n' case scalindo before vips convert floor \
    "s/vips" "s/floor" "s/before"
for name in "${cases[@]}"; do
    [[ $name == peak* || $name == full* || -z ${count[$name]:-} ]] && continue
    n=${count[$name]}
    per() { [ -n "${cpu[$name|$1]:-}" ] && echo $((cpu[$name|$1] / n)) || echo "-"; }
    s=$(per scalindo) b=$(per before) v=$(per vips) c=$(per convert) f=$(per floor)
    ratio_floor="-"; [ "$f" != "-" ] && ratio_floor=$(divide "$s" "$f")
    ratio_before="-"; [ "$b" != "-" ] && ratio_before=$(divide "$s" "$b")
    printf '%-34s %9s %9s %9s %9s %9s %8s %8s %8s\n' "$name" "$s" "$b" "$v" "$c" "$f" \
        "$(divide "$s" "$v")" "$ratio_floor" "$ratio_before"
done
echo "(CPU ms per picture, one thread each)"
printf '%-40s %12s %12s %12s %8s\n' "case ($jobs jobs)" "scalindo ms" "vips ms" "convert ms" "s/vips"
for name in "${cases[@]}"; do
    [[ $name == full* && -n ${count[$name]:-} ]] || continue
    s=${wall[$name|scalindo_jobs]} v=${wall[$name|vips_jobs]} c=${wall[$name|convert_jobs]:--}
    printf '%-40s %12s %12s %12s %8s\n' "${name#full jobs: }" "$s" "$v" "$c" "$(divide "$s" "$v")"
done
echo "(wall ms for the whole folder)"
printf '%-34s %12s %12s %12s %8s\n' case "scalindo MB" "before MB" "vips MB" "s/vips"
for name in "${cases[@]}"; do
    [[ $name == peak* && -n ${count[$name]:-} ]] || continue
    s=$((rss[$name|scalindo] / 1024)) v=$((rss[$name|vips] / 1024)) b="-"
    [ -n "${rss[$name|before]:-}" ] && b=$((rss[$name|before] / 1024))
    printf '%-34s %12s %12s %12s %8s\n' "${name#peak memory: }" "$s" "$b" "$v" "$(divide "$s" "$v")"
done
