#!/usr/bin/env bash
# The Debian package: built by CPack, unpacked into a scratch root, the tool run from there,
# and lintian reporting no error.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/scalindo_*.deb)

dpkg-deb -f "$deb" Depends | grep -q libmagickcore-6.q16-6-extra
root=$scratch/root
dpkg -x "$deb" "$root"
"$root/usr/bin/scalindo-batch" --version | grep -q '^scalindo-batch '
cd "$scratch"
convert -size 64x48 xc:orange in.png
"$root/usr/bin/scalindo-batch" -q -f png -p 0.5 -o out in.png
[ "$(identify -format '%m %wx%h' out/in.png)" = "PNG 32x24" ]

# Errors fail the test; warnings and notes are printed for the record.
lintian --allow-root --tag-display-limit 0 "$deb" | tee "$scratch/lintian.txt"
if grep -q '^E:' "$scratch/lintian.txt"; then
    echo "lintian reports errors"
    exit 1
fi
echo "debian package: ok"
