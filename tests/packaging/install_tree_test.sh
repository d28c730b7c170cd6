#!/usr/bin/env bash
# `cmake --install` into a scratch root: every file in its standard place, the metadata valid,
# and the installed tool converting a picture on its own.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

expected=(
    usr/bin/scalindo
    usr/bin/scalindo-batch
    usr/share/applications/org.example.Scalindo.desktop
    usr/share/metainfo/org.example.Scalindo.metainfo.xml
    usr/share/doc/scalindo/copyright
    usr/share/doc/scalindo/changelog.gz
    usr/share/man/man1/scalindo.1.gz
    usr/share/man/man1/scalindo-batch.1.gz
    usr/share/bash-completion/completions/scalindo-batch
    usr/share/doc/scalindo-batch/copyright
    usr/share/doc/scalindo-batch/changelog.gz
    usr/share/doc/scalindo-batch/scale-out.md
    usr/share/doc/scalindo-batch/report.schema.json
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/scalindo.png")
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || { echo "missing: /$file"; exit 1; }
done

appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Scalindo.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/org.example.Scalindo.desktop"

# The manual pages render without a warning and have the sections a user looks for.
for page in scalindo scalindo-batch; do
    MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" >"$scratch/page" 2>"$scratch/warnings"
    if [ -s "$scratch/warnings" ]; then
        cat "$scratch/warnings"
        exit 1
    fi
    grep -q '^SECURITY' "$scratch/page" || { echo "$page(1) has no SECURITY section"; exit 1; }
done
for section in OPTIONS 'EXIT STATUS' FILES EXAMPLES; do
    MANWIDTH=80 man -l "$root/usr/share/man/man1/scalindo-batch.1.gz" 2>/dev/null | grep -q "^$section" ||
        { echo "scalindo-batch(1) has no $section section"; exit 1; }
done

# Completion: "scalindo-batch -f <Tab>" offers the output formats, "--ov<Tab>" the option.
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _scalindo_batch
             printf "%s\n" "${COMPREPLY[@]}"' _ \
        "$root/usr/share/bash-completion/completions/scalindo-batch" "$@"
}
formats=$(complete_words scalindo-batch -f "")
for format in jpg png tif ico; do
    echo "$formats" | grep -qx "$format" || { echo "-f completion lacks $format: $formats"; exit 1; }
done
[ "$(complete_words scalindo-batch --ov)" = "--overwrite" ]
[ "$(complete_words scalindo-batch -f p)" = "png" ]

# The installed programs must not reach into the build folder for libraries.
for program in scalindo scalindo-batch; do
    if readelf -d "$root/usr/bin/$program" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
        echo "/usr/bin/$program looks for libraries in the build folder"
        exit 1
    fi
done

cd "$scratch"
"$root/usr/bin/scalindo-batch" --version | grep -q '^scalindo-batch '
convert -size 64x48 xc:teal in.png
"$root/usr/bin/scalindo-batch" -q -f jpg -r 32x32 -o out in.png
[ "$(identify -format '%m %wx%h' out/in.jpg)" = "JPEG 32x24" ]
echo "install tree: ok"
