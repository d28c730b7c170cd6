#!/usr/bin/env bash
# Installs the Debian 12 packages Scalindo needs. Quick when everything is already there.
#   scripts/install-deps.sh        building and running the window and scalindo-batch
#   scripts/install-deps.sh test   that, and everything the tests, benchmarks and guards need
#   scripts/install-deps.sh bench  that, and the photographs the benchmarks measure on (large:
#                                  the tests and CI never need them)
set -euo pipefail

run_packages=(
    # build tools
    g++ cmake ninja-build pkg-config
    # the window: Qt 6 Widgets; lrelease builds the translations in; Qt's own translations
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-l10n-tools qt6-translations-l10n
    # ImageMagick 6: headers, and the coders of every format read and written (JPEG 2000 too)
    libmagickwand-6.q16-dev libmagickcore-6.q16-6-extra
    # ICC profiles: sRGB, and the standard CMYK profile for CMYK pictures that carry none
    libgs-common
    # camera RAW pictures, decoded in the program
    libraw-dev
    # metadata carried into the outputs: EXIF edited, written into TIFF, read from HEIF and PNG
    libexif-dev libtiff-dev libheif-dev zlib1g-dev
    # HEIF and AVIF decoded and encoded in the program (libheif, above); the ICC profile of a colour tag
    liblcms2-dev
    # animated WebP written by libwebp's animation encoder; zlib for animated PNG's chunks
    libwebp-dev
    # JPEG XL pictures, read and written in the program
    libjxl-dev
    # TurboJPEG: JPEGs made smaller are decoded at scale straight to 8 bits
    libturbojpeg0-dev
    # libpng: PNGs made smaller are decoded row by row and shrunk as the rows arrive
    libpng-dev
    # fonts for the dialogs
    fonts-liberation fonts-dejavu-core
)
test_packages=(
    # tests and benchmarks
    libgtest-dev libgmock-dev imagemagick libvips-tools
    # JPEG XL made and checked by libjxl's own tools
    libjxl-tools
    # the metadata reader that checks what --strip leaves and what the outputs carry
    libimage-exiftool-perl
    # HEIC and AVIF test pictures (metadata, orientation, colour, transparency) made by other encoders than the program's
    libheif-examples libavif-bin
    # webpmux and img2webp: animated WebP checked and made apart from the program
    webp
    # the scale-out tests: a one-node Slurm cluster, GNU parallel, and their report checks
    slurm-wlm munge parallel python3
    # the streaming worker's Dask example, and the stat calls counted by bench/scale/million_list.sh
    python3-dask strace
    # the guards (scripts/guards.sh): clang with its sanitizer and fuzzer runtimes
    clang libclang-rt-14-dev clang-format
    # the Debian package and the checks of the installed files
    dpkg-dev file lintian appstream desktop-file-utils man-db bash-completion shared-mime-info
)

bench_packages=(
    # real photographs for the speed and quality benchmarks (re-encoded as cameras write them)
    plasma-workspace-wallpapers mate-backgrounds
)

packages=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${test_packages[@]}" "${bench_packages[@]}") ;;
    *) echo "usage: $0 [run|test|bench]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
