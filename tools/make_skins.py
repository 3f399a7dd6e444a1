#!/usr/bin/env python3
"""Draws the skins of the 3D fruits into assets/art/skins. Each wraps once around a ball, pole to pole."""

import math
import random
from pathlib import Path

WIDTH, HEIGHT = 640, 320
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "art" / "skins"


def skin(pole, belly, marks, stalk):
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">',
        f'<defs><linearGradient id="skin" x2="0" y2="1"><stop offset="0" stop-color="{pole}"/>'
        f'<stop offset="0.5" stop-color="{belly}"/><stop offset="1" stop-color="{pole}"/></linearGradient></defs>',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#skin)"/>',
        *marks,
        f'<rect width="{WIDTH}" height="8" fill="{stalk}"/>',
        "</svg>\n",
    ])


def stripes(color, count=10):
    pitch = WIDTH / count

    def edge(x):
        phase = random.uniform(0, math.tau)
        return [f"{x + 4 * math.sin(y / 7 + phase) + random.uniform(-1.5, 1.5):.0f},{y}"
                for y in range(0, HEIGHT + 1, 8)]

    for stripe in range(count):
        outline = edge((stripe + 0.25) * pitch) + edge((stripe + 0.75) * pitch)[::-1]
        yield f'<polygon points="{" ".join(outline)}" fill="{color}"/>'


def pores(color, count=220):
    """Spread evenly over the ball, and widened towards the poles so that they look round on it."""
    for _ in range(count):
        latitude = math.asin(random.uniform(-0.97, 0.97))
        x, y = random.uniform(8, WIDTH - 8), HEIGHT * (0.5 + latitude / math.pi)
        yield f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{1.9 / math.cos(latitude):.1f}" ry="1.9" fill="{color}"/>'


def main():
    random.seed(1)
    FOLDER.mkdir(exist_ok=True)
    skins = {
        "watermelon": skin("#4fb857", "#74d36a", stripes("#1f8243"), "#8a6a3a"),
        "orange": skin("#f9850f", "#ffa126", pores("#ee7d0c"), "#5f9a35"),
        "grapefruit": skin("#ffab45", "#ffd257", pores("#f5a93a"), "#8a6a3a"),
    }
    for name, text in skins.items():
        (FOLDER / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
