#!/usr/bin/env python3
"""Draws a face for every chat member (assets/head) and every dividend winner (assets/Heads)."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
INK, RED, GREEN, GOLD, WHITE = "#2b2d52", "#e8483f", "#35c46a", "#ffc93c", "#ffffff"


def dot(x, y, radius, colour=INK, opacity=1):
    faint = "" if opacity == 1 else f' fill-opacity="{opacity}"'
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"{faint}/>'


def line(path, colour=INK, width=4):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def shape(path, colour):
    return f'<path d="{path}" fill="{colour}"/>'


# The lengths of these lists share no factor, so no two faces are alike.
SKINS = [
    ("#ffdca3", "#ffc477"), ("#bdf0cf", "#97e0b2"), ("#ffc6d0", "#ffa5b6"), ("#cbd2ff", "#aeb8fb"),
    ("#ffeb9e", "#ffd966"), ("#bfeafb", "#95d7f3"), ("#e7cdfb", "#d3aef4"), ("#ffcdb8", "#ffad90"),
    ("#e0f3a9", "#c6e57e"), ("#b8f0e8", "#8cdfd4"), ("#f4e0c9", "#e6c5a1"),
]
EYES = [
    dot(34, 47, 4.5) + dot(62, 47, 4.5),
    line("M28 49Q34 40 40 49M56 49Q62 40 68 49"),
    dot(34, 47, 4.5) + line("M56 48Q62 42 68 48"),
    dot(34, 47, 6.5) + dot(62, 47, 6.5) + dot(36, 45, 2.2, WHITE) + dot(64, 45, 2.2, WHITE),
    line("M44 46H52", width=3)
    + "".join(dot(x, 47, 12) + dot(x, 47, 9, WHITE) + dot(x, 47, 3.8) for x in (33, 63)),
]
MOUTHS = [
    line("M35 64Q48 77 61 64"),
    shape("M36 63H60Q59 78 48 78Q37 78 36 63Z", INK) + shape("M41 74Q48 68 55 74Q48 80 41 74Z", "#ff7a8a"),
    line("M36 65Q42 73 48 65Q54 73 60 65", width=3.5),
    shape("M45 69H55V74Q50 83 45 74Z", "#ff6f83") + line("M36 65Q48 74 60 65"),
]
HEADWEAR = [
    shape("M48 26Q49 9 69 10Q67 27 48 26Z", GREEN) + line("M48 28Q47 19 42 14", "#8a5a36", 3.5),
    "",
    shape("M68 21L55 12V30ZM68 21L81 12V30Z", RED) + dot(68, 21, 4.5, "#c5352e"),
    line("M39 22L36 13M48 21V10M57 22L60 13", width=3.5),
    "".join(dot(x, y, 5.5, WHITE) for x, y in ((24, 13), (31, 18), (28, 26), (20, 26), (17, 18)))
    + dot(24, 20, 4, GOLD),
    shape("M33 28L30 12L41 19L48 8L55 19L66 12L63 28Z", "#f29d12") + dot(48, 22, 2.8, WHITE),
    shape("M48 26Q31 27 29 12Q46 11 48 26Q50 11 67 12Q65 27 48 26Z", "#27a556"),
]
CHEEKS = dot(20, 63, 6.5, "#ff6f83", 0.35) + dot(76, 63, 6.5, "#ff6f83", 0.35)


def face(number):
    light, dark = SKINS[number % len(SKINS)]
    features = [choices[number % len(choices)] for choices in (EYES, MOUTHS, HEADWEAR)]
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">',
        '<linearGradient id="skin" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="96">'
        f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>',
        '<rect width="96" height="96" rx="18" fill="url(#skin)"/>',
        CHEEKS,
        *filter(None, features),
        "</svg>\n",
    ]
    return "\n".join(lines)


def main():
    drawn = 0
    for table, picture in (("HongBaoQun", "head/{}.svg"), ("dividends", "Heads/head{}.svg")):
        for person in json.loads((ASSETS / f"tables/{table}.json").read_text(encoding="utf-8"))["names"]:
            path = ASSETS / picture.format(person["id"])
            path.parent.mkdir(exist_ok=True)
            path.write_text(face(drawn))
            drawn += 1


if __name__ == "__main__":
    main()
