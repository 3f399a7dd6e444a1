#!/usr/bin/env python3
"""Draws assets/standins/avatar.png, the smiling orange that the stand-in back end serves as an avatar."""

import math
import struct
import zlib
from pathlib import Path

SIZE = 160
SKY, INK, LEAF = (0x8F, 0xD8, 0xF5), (0x2B, 0x2D, 0x52), (0x35, 0xC4, 0x6A)
PEEL, SHADE, CHEEK = (0xFF, 0xA9, 0x33), (0xF0, 0x86, 0x1F), (0xFF, 0x7A, 0x5C)


def disc(cx, cy, radius):
    """A shape is its signed distance from a point."""
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def both(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


LAYERS = [
    (LEAF, both(disc(104, 44, 27), disc(86, 16, 27))),
    (SHADE, disc(80, 90, 53)),
    (PEEL, both(disc(80, 90, 53), disc(76, 83, 53))),
    (CHEEK, disc(50, 100, 8)),
    (CHEEK, disc(110, 100, 8)),
    (INK, disc(62, 84, 6)),
    (INK, disc(98, 84, 6)),
    (INK, both(disc(80, 100, 14), lambda x, y: 100 - y)),
]


def pixel(x, y):
    colour = SKY
    for paint, shape in LAYERS:
        cover = min(max(0.5 - shape(x + 0.5, y + 0.5), 0), 1)
        colour = [under + (over - under) * cover for under, over in zip(colour, paint)]
    return bytes(round(channel) for channel in colour)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main():
    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    (Path(__file__).resolve().parent.parent / "assets/standins/avatar.png").write_bytes(png)


if __name__ == "__main__":
    main()
