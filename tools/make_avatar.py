#!/usr/bin/env python3
"""Draws assets/standins/avatar.png, the smiling orange that the stand-in back end serves as an avatar."""

from flat_png import both, disc, write_png

SIZE = 160
SKY, INK, LEAF = (0x8F, 0xD8, 0xF5), (0x2B, 0x2D, 0x52), (0x35, 0xC4, 0x6A)
PEEL, SHADE, CHEEK = (0xFF, 0xA9, 0x33), (0xF0, 0x86, 0x1F), (0xFF, 0x7A, 0x5C)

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

if __name__ == "__main__":
    write_png("standins/avatar.png", SIZE, SKY, LAYERS)
