#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/ (committed; run again
# only to change them). Needs python3 and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
corpus=corpus
rm -rf "$corpus/settings_file" "$corpus/profile_records" "$corpus/cli_options" \
    "$corpus/geometry" "$corpus/picture"
mkdir -p "$corpus"/{settings_file,profile_records,cli_options,geometry,picture}

python3 - "$corpus" <<'PY'
import struct, sys, os
corpus = sys.argv[1]

# The 2680-byte options record, field by field (little-endian; see engine/record/ProjectConfig.h).
def record(name=b"", fmt=0, ext=b"", reserved=0, folder=b"", history=(), resize=1, mode=0,
           width=640, height=480, match=0, aspect=1, noenlarge=1, scale=0.5,
           magic=0x73618372, change_format=1, change_folder=1, ask=1):
    def text(value, size=260):
        return value[:size].ljust(size, b"\0")
    out = struct.pack("<I4s", magic, b"\0" * 4) + text(name)
    out += struct.pack("<I5i", 0, 1, 0, ask, change_format, fmt)
    out += struct.pack("<i8s", reserved, ext.ljust(8, b"\0")[:8])
    out += struct.pack("<i", change_folder) + text(folder)
    slots = list(history) + [b""] * (8 - len(history))
    out += b"".join(text(s) for s in slots)
    out += struct.pack("<7if", resize, mode, width, height, match, aspect, noenlarge, scale)
    assert len(out) == 2680, len(out)
    return out

def write(folder, name, data):
    with open(os.path.join(corpus, folder, name), "wb") as f:
        f.write(data)

default = record()
nan = float("nan")
settings = {
    "default.bsx": default,
    "sys-name.bsx": record(name=b"__sys__"),
    "saved-by-the-tool.bsx": record(reserved=-1, ext=b"jpg"),
    "png-out-folder.bsx": record(fmt=5, ext=b"png", reserved=-1, folder=b"/tmp/out",
                                 history=[b"/tmp/out", b"~/small", b"small"]),
    "percent-nan.bsx": record(mode=1, scale=nan),
    "percent-huge.bsx": record(mode=1, scale=3.0e38),
    "percent-tiny.bsx": record(mode=1, scale=0.3),
    "stretch-long-sides.bsx": record(width=1, height=100000, match=1, aspect=0, noenlarge=0),
    "zero-box.bsx": record(width=0, height=-5, noenlarge=0),
    "foreign-format.bsx": record(fmt=99, ext=b"/.bashrc", folder=b"~"),
    "coder-extension.bsx": record(fmt=-1, ext=b"show"),
    "keep-format-next-to-input.bsx": record(change_format=0, change_folder=0),
    "unterminated-folder.bsx": default[:308] + b"A" * 260 + default[568:],
    "short.bsx": default[:300],
    "magic-only.bsx": default[:4],
    "wrong-magic.bsx": record(magic=0x12345678),
}
for name, data in settings.items():
    write("settings_file", name, data)

# Profile entries as the profile target takes them (see FuzzProfileRecords.cpp): a length
# for ReadBytes and its bytes, a count of entries, then per entry a "whole record" flag byte
# and its bytes. The provider reads integers from the end of the input: these seeds are
# starting points, not exact layouts.
write("profile_records", "one-default", default + default)
write("profile_records", "two-records", default + record(fmt=5, ext=b"png") + default)
write("profile_records", "short-entry", default[:100] + default[:2000])

# Command lines: NUL-separated arguments. good.bsx and foreign.bsx are in the current folder.
lines = [
    ["-f", "png", "-o", "small", "-r", "800x600", "a.jpg", "b.jpg"],
    ["-s", "good.bsx", "-R", "photos"],
    ["-s", "foreign.bsx", "x.jpg"],
    ["--settings=good.bsx", "--format=tiff", "--keep-format", "--next-to-input", "a"],
    ["-n", "-p", "0.5", "a.jpg"],
    ["--scale", "nan", "a.jpg"], ["--scale=1e39", "a.jpg"], ["-p", "-0", "a"],
    ["--resize", "0x0", "a"], ["-r", "2147483647X2147483647", "a"],
    ["--overwrite", "no", "--jobs", "256", "-j2", "--quiet", "a"],
    ["--stretch", "--match-long-sides", "--enlarge", "--keep-time", "--", "-f", "a"],
    ["--profile", "a.jpg"], ["--save-settings", "out.bsx", "a"], ["--save-settings="],
    ["-o", "/" + "d" * 300, "a"], ["-x"], ["--help"], ["--version"],
]
for i, line in enumerate(lines):
    write("cli_options", "line-%02d" % i, b"\0".join(s.encode() for s in line))

# Geometry: two sizes, a box, then the record's resize fields (bResize to fScale).
def geometry(cx, cy, box, fields):
    return struct.pack("<2i4i", cx, cy, *box) + fields
fields = default[2648:]
write("geometry", "default", geometry(4000, 3000, (0, 0, 96, 72), fields))
write("geometry", "percent-nan", geometry(3, 1, (0, 0, 1, 1),
                                          struct.pack("<7if", 1, 1, 640, 480, 0, 1, 1, nan)))
write("geometry", "percent-huge", geometry(65500, 65500, (0, 0, 65536, 65536),
                                           struct.pack("<7if", 1, 1, 640, 480, 0, 1, 1, 1e30)))
write("geometry", "long-sides", geometry(1000, 10, (10, 10, 20, 20),
                                         struct.pack("<7if", 1, 0, 10, 1000, 1, 1, 0, 0.5)))
PY

# Pictures: the first byte picks the extension (0 .jpg, 1 .png, 2 .gif, 3 .bmp, 4 .tif,
# 5 .ico, 6 .jp2, 7 none; see FuzzPicture.cpp) and the output format (byte / 8).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
picture() {  # picture CHOICE NAME CONVERT-ARGUMENTS... OUTPUT
    local choice=$1 name=$2
    shift 2
    convert "$@"
    { printf "\\x$(printf %02x "$choice")"; cat "${@: -1}"; } >"$corpus/picture/$name"
}
picture 0 tiny.jpg -size 8x6 gradient:red-blue -quality 50 "$scratch/a.jpg"
picture 9 tiny.png -size 3x2 xc:red -alpha set -channel A -evaluate set 50% \
    -define png:exclude-chunk=date,time "$scratch/a.png"
picture 18 frames.gif -size 4x4 xc:red xc:blue "$scratch/a.gif"
picture 27 tiny.bmp -size 2x2 xc:green "$scratch/a.bmp"
picture 36 tiny.tif -size 2x3 gradient:white-black -compress lzw "$scratch/a.tif"
picture 45 tiny.ico -size 16x16 xc:yellow "$scratch/a.ico"
picture 7 png-named-none -size 2x2 xc:white -define png:exclude-chunk=date,time "$scratch/b.png"
picture 16 jpeg-named-jpg -size 3x3 xc:gray "$scratch/b.jpg"
head -c 200 "$corpus/picture/tiny.jpg" >"$corpus/picture/truncated.jpg"

# An animated PNG (read by the program's own reader): a 4 x 3 canvas, a red frame, then a
# half-transparent blue square blended over it and undone; written as PNG again (choice 9).
python3 - "$corpus" <<'PY'
import struct, sys, zlib, os
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def pixels(w, h, rgba):
    return zlib.compress(b"".join(b"\0" + rgba * w for _ in range(h)))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 3, 8, 6, 0, 0, 0))
png += chunk(b"acTL", struct.pack(">II", 2, 0))
png += chunk(b"fcTL", struct.pack(">IIIIIHHBB", 0, 4, 3, 0, 0, 1, 10, 0, 0))
png += chunk(b"IDAT", pixels(4, 3, b"\xff\0\0\xff"))
png += chunk(b"fcTL", struct.pack(">IIIIIHHBB", 1, 2, 2, 1, 1, 1, 10, 2, 1))
png += chunk(b"fdAT", struct.pack(">I", 2) + pixels(2, 2, b"\0\0\xff\x80"))
png += chunk(b"IEND", b"")
with open(os.path.join(sys.argv[1], "picture", "frames.apng"), "wb") as f:
    f.write(b"\x09" + png)
PY
