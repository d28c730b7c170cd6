# The pictures the throughput benchmarks share; sourced, not run.
# make_photos DIR: 20 JPEGs of 12 megapixels (4 noisy plasma pictures, each copied 5 times).
make_photos() {
    local dir=$1 seed n
    for seed in 1 2 3 4; do
        convert -seed "$seed" -size 1000x750 plasma: -resize '4000x3000!' -attenuate 0.3 \
            +noise Gaussian "$dir/photo$seed.jpg"
    done
    for n in $(seq 5 20); do
        cp "$dir/photo$(( (n - 1) % 4 + 1 )).jpg" "$dir/photo$n.jpg"
    done
}

# The photographs Debian ships in mate-backgrounds (`scripts/install-deps.sh bench` installs
# them); where they are not installed, fetched once with apt-get download and unpacked under
# ${SCALINDO_BENCH_CACHE:-~/.cache/scalindo-bench}. Prints the folder that holds them.
debian_photos() {
    if [ -d /usr/share/backgrounds/mate/nature ]; then
        echo /usr/share/backgrounds/mate/nature
        return
    fi
    local cache=${SCALINDO_BENCH_CACHE:-$HOME/.cache/scalindo-bench}
    local folder="$cache/mate-backgrounds/usr/share/backgrounds/mate/nature"
    if [ ! -d "$folder" ]; then
        mkdir -p "$cache"
        (cd "$cache" && apt-get download mate-backgrounds >/dev/null 2>&1 &&
            dpkg-deb -x mate-backgrounds_*.deb mate-backgrounds)
    fi
    echo "$folder"
}

# make_camera_photos DIR COUNT [WxH]: COUNT photographs (default 4000x3000, 12 megapixels)
# written as a camera writes them: baseline, 4:2:0, quality 92, EXIF with make, model, date
# and orientation 1. Each comes from a different Debian photograph, cut to 4:3.
make_camera_photos() {
    local dir=$1 count=$2 size=${3:-4000x3000} n=0 photo
    for photo in "$(debian_photos)"/*.jpg; do
        [ "$n" -ge "$count" ] && break
        n=$((n + 1))
        convert "$photo" -resize "$size^" -gravity center -extent "$size" -strip \
            -sampling-factor 2x2 -quality 92 -interlace none "$dir/camera$n.jpg"
        exiftool -q -overwrite_original -Make=Scalindo -Model=Bench -Orientation#=1 \
            -DateTimeOriginal='2026:01:02 03:04:05' "$dir/camera$n.jpg"
    done
}

# make_screenshots DIR COUNT: 8-bit PNGs of 1920x1200 made from the same photographs with
# flat areas and text, as a screen looks (the text in DejaVu Sans, which the run set installs).
make_screenshots() {
    local dir=$1 count=$2 n
    for n in $(seq 1 "$count"); do
        convert "$(debian_photos)/$(ls "$(debian_photos)" | sed -n "${n}p")" \
            -resize '1920x1200^' -gravity center -extent 1920x1200 \
            -fill '#f0f0f0' -draw 'rectangle 0,0 600,1200' -fill black \
            -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -pointsize 18 \
            -draw "text 20,40 'Scalindo screenshot $n'" -depth 8 "$dir/screen$n.png"
    done
}
