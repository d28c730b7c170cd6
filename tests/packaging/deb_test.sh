#!/usr/bin/env bash
# The Debian packages: built by CPack, the tool's unpacked into a scratch root and run from
# there, its dependencies free of the GUI libraries, the same bytes from two builds (file times
# from the changelog), and lintian reporting no error.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source=$(cd "$(dirname "$0")/../.." && pwd)
# File times in the packages come from the changelog's date, so a rebuild gives the same bytes.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
(cd "$build" && cpack -G DEB -B "$scratch/again" >/dev/null)
for built in "$scratch"/package/*.deb; do
    if ! cmp -s "$built" "$scratch/again/$(basename "$built")"; then
        echo "two builds of $(basename "$built") differ"
        exit 1
    fi
done
deb=$(ls "$scratch"/package/scalindo_*.deb)
batch_deb=$(ls "$scratch"/package/scalindo-batch_*.deb)

for package in "$deb" "$batch_deb"; do
    dpkg-deb -f "$package" Depends | grep -q libmagickcore-6.q16-6-extra
done
# A compute node installs the tool without Qt's GUI libraries (and mesa, LLVM behind them).
batch_depends=$(dpkg-deb -f "$batch_deb" Depends)
if grep -Eq 'libqt6(gui|widgets|dbus)|libgl|libegl|libx11' <<< "$batch_depends"; then
    echo "scalindo-batch depends on GUI libraries: $batch_depends"
    exit 1
fi
dpkg-deb -c "$batch_deb" > "$scratch/batch-files"
dpkg-deb -c "$deb" > "$scratch/window-files"
grep -q './usr/share/doc/scalindo-batch/report.schema.json' "$scratch/batch-files"
if grep -Eq 'usr/bin/scalindo$|applications/' "$scratch/batch-files"; then
    echo "the window is in scalindo-batch"
    exit 1
fi
if grep -q 'usr/bin/scalindo-batch' "$scratch/window-files"; then
    echo "the tool is in the window's package"
    exit 1
fi
root=$scratch/root
dpkg -x "$batch_deb" "$root"
"$root/usr/bin/scalindo-batch" --version | grep -q '^scalindo-batch '
cd "$scratch"
convert -size 64x48 xc:orange in.png
"$root/usr/bin/scalindo-batch" -q -f png -p 0.5 -o out in.png
[ "$(identify -format '%m %wx%h' out/in.png)" = "PNG 32x24" ]

# Errors fail the test; warnings and notes are printed for the record. A hardened build
# (the default) also leaves no hardening tag.
lintian --allow-root --tag-display-limit 0 "$deb" "$batch_deb" | tee "$scratch/lintian.txt"
if grep -q '^E:' "$scratch/lintian.txt"; then
    echo "lintian reports errors"
    exit 1
fi
if grep -q '^SCALINDO_HARDENING:BOOL=ON' "$build/CMakeCache.txt" &&
    grep -q 'hardening-no-' "$scratch/lintian.txt"; then
    echo "a hardened build without hardening"
    exit 1
fi
echo "debian package: ok"
