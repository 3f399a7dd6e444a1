#!/usr/bin/env python3
"""Draws the splash video, an orange being sliced above the game's name, into assets/video/splash.ogv.

Each frame is an SVG picture. Needs an ffmpeg with librsvg and libtheora, and the Quicksand font.
"""

import math
import random
import subprocess
import tempfile
from pathlib import Path

WIDTH, HEIGHT = 720, 1280
FRAMES_PER_SECOND = 30
SECONDS = 2.0
OUTPUT = Path(__file__).resolve().parent.parent / "assets/video/splash.ogv"

# Keep the rim of the picture plain: it is drawn out to the edges of screens of another shape.
INK = "#2b2d52"
CREAM, GOLD, PEEL, FLESH = "#fffaf0", "#ffc93c", "#f57c0f", "#ffa52b"

CENTRE_X, CENTRE_Y, RADIUS = 360, 520, 170
CUT_TILT = 16
CUT_TIME = 0.62
SEGMENTS = 10


def progress(time, start, seconds):
    return min(max((time - start) / seconds, 0), 1)


def ease_out(t):
    return 1 - (1 - t) ** 3


def overshoot(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def polar(radius, degrees):
    return f"{radius * math.cos(math.radians(degrees)):.1f} {radius * math.sin(math.radians(degrees)):.1f}"


def orange():
    shapes = [f'<circle r="{RADIUS}" fill="{PEEL}"/><circle r="{RADIUS - 14}" fill="#fff1d0"/>']
    outer, half = RADIUS - 31, 180 / SEGMENTS - 4
    segment = (
        f'<path d="M30 0L{polar(outer, -half)}A{outer} {outer} 0 0 1 {polar(outer, half)}Z" '
        f'fill="{FLESH}" stroke="{FLESH}" stroke-width="11" stroke-linejoin="round"/>'
        f'<path d="M58 0H84M{polar(98, -6)}L{polar(126, -7)}M{polar(104, 6)}L{polar(122, 6)}" '
        'stroke="#ffcf70" stroke-width="6" stroke-linecap="round"/>'
    )
    shapes += [f'<g transform="rotate({index * 360 / SEGMENTS})">{segment}</g>' for index in range(SEGMENTS)]
    return "".join(shapes)


def fruit(time):
    arrival = progress(time, 0, 0.45)
    if time < CUT_TIME:
        size, turn = max(overshoot(arrival), 0.001), -70 * (1 - ease_out(arrival))
        return f'<g transform="scale({size}) rotate({turn})">{orange()}</g>'
    parted = overshoot(progress(time, CUT_TIME, 0.5))
    return "".join(
        f'<g transform="translate({side * 26 * parted} {side * 16 * parted}) rotate({side * 6 * parted})">'
        f'<g clip-path="url(#{name})">{orange()}</g></g>'
        for name, side in (("left", -1), ("right", 1))
    )


def slash(time):
    head = -380 + 760 * progress(time, CUT_TIME - 0.12, 0.16)
    tail = -380 + 760 * progress(time, CUT_TIME - 0.02, 0.24)
    if head <= tail:
        return ""
    widest = tail + 0.75 * (head - tail)
    return f'<path d="M0 {tail}L10 {widest}L0 {head}L-10 {widest}Z" fill="#fff"/>'


def juice(time):
    if time < CUT_TIME:
        return ""
    dice = random.Random(7)
    drops = []
    for _ in range(34):
        start, angle, reach = dice.uniform(-140, 140), dice.uniform(0, math.tau), dice.uniform(90, 270)
        life = progress(time, CUT_TIME, dice.uniform(0.6, 1.1))
        x = math.cos(angle) * reach * ease_out(life)
        y = start + math.sin(angle) * reach * ease_out(life) + 70 * life**2
        size, colour = dice.uniform(6, 15) * (1 - life**2), dice.choice((GOLD, FLESH, "#ffe29a"))
        drops.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size:.1f}" fill="{colour}"/>')
    return "".join(drops)


def title(time):
    letters = []
    for index, (letter, x) in enumerate((("P", 222), ("u", 329), ("l", 406), ("p", 492))):
        size = overshoot(progress(time, CUT_TIME + 0.16 + 0.08 * index, 0.36))
        if size < 0.01:
            continue
        layers = "".join(
            f'<text y="{drop}" fill="{colour}" stroke="{colour}">{letter}</text>'
            for drop, colour in ((10, PEEL), (0, CREAM))
        )
        letters.append(f'<g transform="translate({x} 950) scale({size})">{layers}</g>')
    return (
        '<g font-family="Quicksand" font-weight="bold" font-size="176" text-anchor="middle" '
        f'stroke-width="7" stroke-linejoin="round">{"".join(letters)}</g>'
    )


def frame(time):
    halo = ease_out(progress(time, 0.05, 0.7))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
<clipPath id="left"><rect x="-200" y="-200" width="200" height="400"/></clipPath>
<clipPath id="right"><rect y="-200" width="200" height="400"/></clipPath>
<rect width="{WIDTH}" height="{HEIGHT}" fill="{INK}"/>
<g transform="translate({CENTRE_X} {CENTRE_Y}) rotate({CUT_TILT})">
<circle r="{252 * halo}" fill="#383b6b"/>{fruit(time)}{juice(time)}{slash(time)}</g>
{title(time)}</svg>"""


def main():
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for index in range(round(SECONDS * FRAMES_PER_SECOND)):
            Path(folder, f"{index:03}.svg").write_text(frame(index / FRAMES_PER_SECOND))
        source = ["-framerate", str(FRAMES_PER_SECOND), "-i", f"{folder}/%03d.svg"]
        encoding = ["-c:v", "libtheora", "-q:v", "7", "-g", "64", "-pix_fmt", "yuv420p", "-bitexact"]
        subprocess.run(["ffmpeg", "-y", "-loglevel", "error", *source, *encoding, OUTPUT], check=True)


if __name__ == "__main__":
    main()
