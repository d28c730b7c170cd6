#!/usr/bin/env python3
"""Writes small pictures whose headers declare far more pixels than their bytes can hold.

usage: make-bombs.py FOLDER
Each is a few kilobytes to a few hundred, made without ever holding the declared pixels.
"""
import os
import struct
import subprocess
import sys
import zlib


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_of_zeros(path, side):
    """8-bit grey, every row filter 0 and zeros: zlib's best case."""
    packer = zlib.compressobj(9)
    row = bytes(side + 1)
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    header = struct.pack(">IIBBBBB", side, side, 8, 0, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", data)
                  + png_chunk(b"IEND", b""))


def gif_of_dots(path, canvas, frames):
    """`frames` frames of one pixel each on a canvas of canvas x canvas."""
    out = b"GIF89a" + struct.pack("<HHBBB", canvas, canvas, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    for index in range(frames):
        out += b"\x21\xf9\x04\x04" + struct.pack("<H", 10) + b"\0\0"  # keep, 0.1 s
        x, y = index % canvas, index // canvas
        # A local palette of eight colours per frame, as some encoders write.
        out += b"\x2c" + struct.pack("<HHHHB", x, y, 1, 1, 0x82) + bytes(24)
        out += b"\x02\x02\x44\x01\x00"  # minimum code size 2: clear, 1, end
    with open(path, "wb") as out_file:
        out_file.write(out + b"\x3b")


def tiff(path, side, compression, strip):
    """One strip of 8-bit grey; its byte count says `declared` bytes, `strip` are present."""
    entries = []
    declared = side * side if compression == 1 else len(strip)

    def entry(tag, kind, value):
        entries.append(struct.pack("<HHII", tag, kind, 1, value))

    data_at = 8
    ifd_at = data_at + len(strip) + (len(strip) & 1)
    entry(256, 4, side)
    entry(257, 4, side)
    entry(258, 3, 8)
    entry(259, 3, compression)
    entry(262, 3, 1)
    entry(273, 4, data_at)
    entry(277, 3, 1)
    entry(278, 4, side)
    entry(279, 4, declared)
    ifd = struct.pack("<H", len(entries)) + b"".join(entries) + struct.pack("<I", 0)
    with open(path, "wb") as out:
        out.write(b"II*\0" + struct.pack("<I", ifd_at) + strip + b"\0" * (len(strip) & 1) + ifd)


def deflated_zeros(size):
    packer = zlib.compressobj(9)
    block = bytes(1 << 20)
    parts = [packer.compress(block) for _ in range(size >> 20)]
    return b"".join(parts) + packer.compress(bytes(size & ((1 << 20) - 1))) + packer.flush()


def patched_item_sizes(path, source, side, drawn):
    """A real small HEIF-family picture whose every `ispe` box then says side x side."""
    subprocess.run(["convert", "-seed", "1", "-size", drawn, "plasma:", "-quality", "90", source],
                   check=True, env=dict(os.environ, MAGICK_CONFIGURE_PATH=""))
    data = bytearray(open(source, "rb").read())
    os.unlink(source)
    at = data.find(b"ispe")
    while at >= 0:
        data[at + 8:at + 16] = struct.pack(">II", side, side)
        at = data.find(b"ispe", at + 4)
    with open(path, "wb") as out:
        out.write(data)


def main(folder):
    png_of_zeros(os.path.join(folder, "zeros.png"), 16000)
    gif_of_dots(os.path.join(folder, "dots.gif"), 1600, 100)
    tiff(os.path.join(folder, "strips.tif"), 16000, 1, bytes(20000))
    tiff(os.path.join(folder, "zeros.tif"), 16000, 8, deflated_zeros(16000 * 16000))
    patched_item_sizes(os.path.join(folder, "sides.heic"), os.path.join(folder, "_h.heic"), 30000,
                       "128x128")
    patched_item_sizes(os.path.join(folder, "sides.avif"), os.path.join(folder, "_a.avif"), 30000,
                       "200x200")


if __name__ == "__main__":
    main(sys.argv[1])
