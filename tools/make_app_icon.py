#!/usr/bin/env python3
"""Draws assets/AppIcon.png: a slice of orange, cut in two."""

import math

from flat_png import both, disc, write_png

SIZE = 192
SKY, RIND, PITH, FLESH = (0x52, 0xC5, 0xE8), (0xF5, 0x7C, 0x14), (0xFF, 0xF3, 0xD6), (0xFF, 0xAD, 0x33)
CUT_DEGREES = 115
SEGMENTS_A_HALF = 4


def side(cx, cy, degrees, inset=0):
    """What lies to one side of a line through a point."""
    angle = math.radians(degrees)
    return lambda x, y: (x - cx) * math.sin(angle) - (y - cy) * math.cos(angle) + inset


def half(cx, cy, degrees):
    layers = [
        (RIND, both(disc(cx, cy, 68), side(cx, cy, degrees))),
        (PITH, both(disc(cx, cy, 60), side(cx, cy, degrees))),
    ]
    step = 180 / SEGMENTS_A_HALF
    for start in (degrees + i * step for i in range(SEGMENTS_A_HALF)):
        wedge = both(side(cx, cy, start, 2.5), side(cx, cy, start + step + 180, 2.5))
        layers.append((FLESH, both(disc(cx, cy, 54), wedge)))
    return layers


if __name__ == "__main__":
    write_png("AppIcon.png", SIZE, SKY, half(87, 99, CUT_DEGREES) + half(105, 93, CUT_DEGREES + 180))
