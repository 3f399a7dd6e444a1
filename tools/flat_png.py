"""Paints layers of flat shapes, with smooth edges, into a square PNG."""

import math
import struct
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def disc(cx, cy, radius):
    """A shape is its signed distance from a point."""
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def both(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def pixel(x, y, colour, layers):
    for paint, shape in layers:
        cover = min(max(0.5 - shape(x + 0.5, y + 0.5), 0), 1)
        colour = [under + (over - under) * cover for under, over in zip(colour, paint)]
    return bytes(round(channel) for channel in colour)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(asset, size, ground, layers):
    """Each layer is a colour and a shape; the first lies lowest."""
    rows = b"".join(b"\0" + b"".join(pixel(x, y, ground, layers) for x in range(size)) for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    chunks = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    (ASSETS / asset).write_bytes(b"\x89PNG\r\n\x1a\n" + chunks)
