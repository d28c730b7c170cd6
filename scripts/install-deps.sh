#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Scalindo needs.
# Quick when everything is already there.
set -euo pipefail

packages=(
    # build tools
    g++ cmake ninja-build pkg-config
    # the window: Qt 6 Widgets
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # ImageMagick 6: headers, and the coders of every format read and written (JPEG 2000 too)
    libmagickwand-6.q16-dev libmagickcore-6.q16-6-extra
    # ICC profiles: sRGB, and the standard CMYK profile for CMYK pictures that carry none
    libgs-common
    # camera RAW pictures, decoded in the program
    libraw-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev imagemagick libvips-tools
    # the metadata reader that checks what --strip leaves
    libimage-exiftool-perl
    # the scale-out tests: a one-node Slurm cluster, GNU parallel, and their report checks
    slurm-wlm munge parallel python3
    # the guards (scripts/guards.sh): clang with its sanitizer and fuzzer runtimes
    clang libclang-rt-14-dev clang-format
    # the Debian package and the checks of the installed files
    dpkg-dev file lintian appstream desktop-file-utils man-db bash-completion
    # fonts for the dialogs
    fonts-liberation fonts-dejavu-core
)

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
