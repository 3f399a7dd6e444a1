#!/usr/bin/env python3
"""Synthesises the slicing game's sounds into assets/sounds/. The output is the same on every run."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def band_noise(rng, centres, damping):
    """White noise through a band-pass filter whose centre frequency is given for each sample."""
    low = band = 0.0
    samples = []
    for centre in centres:
        gain = 2 * math.sin(math.pi * centre / RATE)
        low += gain * band
        band += gain * (rng.uniform(-1, 1) - low - damping * band)
        samples.append(band)
    return samples


def add_bubble(samples, start, pitch, level):
    """A short tone that rises as it dies away, which the ear takes for a drop of liquid."""
    for i, t in enumerate(times(0.07), round(start * RATE)):
        if i < len(samples):
            samples[i] += level * math.sin(math.tau * pitch * t * (1 + 9 * t)) * math.exp(-60 * t)


def swing(rng, seconds, peak):
    arcs = [math.sin(math.pi * (t / seconds) ** 0.7) for t in times(seconds)]
    noise = band_noise(rng, [450 + peak * arc for arc in arcs], 0.35)
    return [sample * arc**2 for sample, arc in zip(noise, arcs)]


def splash(rng, pitch):
    clock = times(0.34)
    noise = band_noise(rng, [500 + 2400 * math.exp(-14 * t) for t in clock], 0.9)
    samples = [
        min(1, t * 400) * (sample * math.exp(-17 * t) + 0.4 * math.sin(math.tau * 130 * t) * math.exp(-35 * t))
        for sample, t in zip(noise, clock)
    ]
    for _ in range(7):
        start = rng.uniform(0.01, 0.22)
        add_bubble(samples, start, pitch * rng.uniform(0.7, 1.7), 0.45 - start)
    return samples


def motor(rng, pitch, overtones, grit):
    """One second that loops without a click: every frequency is a whole number of hertz."""
    clock = times(1)
    noise = band_noise(rng, [1100] * len(clock), 1.0)
    samples = []
    for t, hiss in zip(clock, noise):
        phase = math.tau * pitch * t + 0.6 * math.sin(math.tau * 6 * t)
        hum = sum(math.sin(phase * n) / n**1.4 for n in range(1, overtones + 1))
        samples.append(hum + grit * hiss * math.sin(math.tau * 9 * t) ** 2)
    return samples


def button():
    return [math.sin(math.tau * 480 * t * (1 + 5 * t)) * min(1, t * 600) * math.exp(-45 * t) for t in times(0.13)]


def star():
    partials = [(1046.5, 1, 7), (1568, 0.55, 8), (2093, 0.3, 11), (3136, 0.12, 16)]
    return [
        min(1, t * 500) * sum(level * math.sin(math.tau * f * t) * math.exp(-decay * t) for f, level, decay in partials)
        for t in times(0.75)
    ]


def reward():
    """Coins that land one after another, each ringing a little higher."""
    samples = [0.0] * len(times(0.8))
    for start, pitch in [(0, 1318.5), (0.07, 1568), (0.14, 1975.5), (0.23, 2637)]:
        for i, t in enumerate(times(0.55), round(start * RATE)):
            ring = math.sin(math.tau * pitch * t) + 0.3 * math.sin(math.tau * pitch * 2.76 * t) * math.exp(-20 * t)
            samples[i] += min(1, t * 800) * ring * math.exp(-11 * t)
    return samples


def write(name, samples, loudness):
    scale = loudness * 32767 / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * scale) for sample in samples)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    rng = random.Random(1)
    for number, (seconds, peak) in enumerate([(0.2, 2300), (0.24, 1800), (0.17, 2800)], 1):
        write(f"swing_{number}", swing(rng, seconds, peak), 0.5)
    for number, pitch in enumerate([420, 540, 660], 1):
        write(f"splash_{number}", splash(rng, pitch), 0.65)
    write("blender_idle", motor(rng, 70, 4, 0.15), 0.05)
    write("blender_slicing", motor(rng, 150, 9, 2.2), 0.3)
    write("button", button(), 0.5)
    write("star", star(), 0.5)
    write("reward", reward(), 0.45)


if __name__ == "__main__":
    main()
