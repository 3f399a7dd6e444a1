#!/usr/bin/env python3
"""Keeps a recorded three-star win for every level, in tests/journeys/solutions/.

Replays the recordings through playtest and searches anew for those that no longer win. The search makes
random but plausible cuts, builds on the openings that lost no fruit, and prefers a short win that also
survives an unsteady hand. It is seeded, so the same game gives the same recordings.
"""
import argparse
import json
import math
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOLUTIONS = ROOT / "tests/journeys/solutions"

# A recording starts this many frames after the level was loaded, or a multiple of 720 later.
START_FRAME = 300
SETTLE_FRAMES = 360
MOST_SWIPES = 16
# Three stars allow a loss of 4 %.
MOST_LOSS = 0.02
# The blender counts a piece for a little more than its area.
BLENDER_BONUS = 1.05
# In pixels: where a swipe may begin without meeting a button, and the top of the jug.
PRESS_AREA = (104, 204, 616, 1000)
JUG_TOP = 850
SHAKY_REPLAYS = 6


@dataclass
class Level:
    name: str
    save: dict


def all_levels():
    catalogue = json.loads((ROOT / "assets/levels/catalogue.json").read_text())
    levels = [Level(name, {"LastLoadedLevel": i}) for i, name in enumerate(catalogue["groups"][0]["levels"])]
    return levels + [
        Level(name, {"PLAYBONUSLEVEL": True, "BONUSLEVEL": i}) for i, name in enumerate(catalogue["bonusLevels"])
    ]


class Game:
    """One attempt at a level, in a process of its own. A step is {"wait": frames, "swipe": [x1, y1, x2, y2]}."""

    def __init__(self, playtest, level):
        self.folder = tempfile.TemporaryDirectory()
        data = Path(self.folder.name)
        (data / "SaveData").write_text(json.dumps({key: json.dumps(value) for key, value in level.save.items()}))
        (data / "settings.json").write_text(json.dumps({"phone": {"answers": {"GetCash": "0"}}}))
        self.process = subprocess.Popen(
            [playtest, "--data-dir", data, "--settings", data / "settings.json", "--scene", "Gameplay", "--seed", "1"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # Some levels open with the offer of a knife, before or after the start button.
        for control in ("LooseItButton", "ButStartGame", "SkinPanel/Window/BtnClose"):
            self.send("step 60")
            if any(shown["path"].endswith(control) for shown in self.send("screen")["controls"]):
                self.send(f"tap {control}")
        self.look()
        self.wait(START_FRAME - round(self.state["sceneTime"] * 60))
        self.whole_area = self.area()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.communicate()
        self.folder.cleanup()

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def look(self):
        self.state = self.send("state")

    def wait(self, frames):
        self.send(f"step {frames}")
        self.look()

    def swipe(self, line):
        self.send("swipe {} {} {} {}".format(*line))
        self.look()

    def play(self, steps):
        for step in steps:
            self.wait(step["wait"])
            if not self.is_over():
                self.swipe(step["swipe"])

    def settle(self, frames=SETTLE_FRAMES):
        for _ in range(frames // 30):
            if not self.is_over():
                self.wait(30)

    def area(self):
        return sum(piece["area"] for piece in self.state["pieces"])

    def targets(self):
        return [piece for piece in self.state["pieces"] if min(y for _, y in piece["rings"][0]) < JUG_TOP]

    def loss(self):
        """The share of the fruit that is neither in play nor in the blender, near enough."""
        progress = self.state["progress"]
        blended = progress / (BLENDER_BONUS - (BLENDER_BONUS - 1) * progress)
        return 1 - blended - self.area() / self.whole_area

    def is_over(self):
        return self.state["gameState"] != "Playing"

    def is_won(self):
        return self.is_over() and self.state["stars"] == 3


def swipe_through(point, angle, outline, rng):
    """A swipe through the point that clears the outline at both ends; None if it would begin on a button."""
    dx, dy = math.cos(angle), math.sin(angle)
    along = [(x - point[0]) * dx + (y - point[1]) * dy for x, y in outline]
    overshoot = rng.choice([35, 35, 70, 250])
    ends = [(round(min(max(point[0] + dx * t, 8), 712)), round(min(max(point[1] + dy * t, 110), 1000)))
            for t in (min(along) - overshoot, max(along) + overshoot)]
    left, top, right, bottom = PRESS_AREA
    for start, end in (ends, ends[::-1]):
        if left <= start[0] <= right and top <= start[1] <= bottom:
            return [*start, *end]
    return None


def random_swipe(game, rng):
    """Across a rope or a pin, or through a piece: a large one more likely, and often straight down."""
    pieces, joints = game.targets(), game.state["joints"]
    for _ in range(20):
        if joints and rng.random() < 0.5:
            (x1, y1), (x2, y2) = rng.choice(joints)
            point = ((x1 + x2) / 2, (y1 + y2) / 2)
            is_rope = math.dist((x1, y1), (x2, y2)) > 1
            angle = math.atan2(y2 - y1, x2 - x1) + math.pi / 2 if is_rope else rng.uniform(0, math.pi)
            outline = [point]
        else:
            outline = rng.choices(pieces, [piece["area"] ** 2 for piece in pieces])[0]["rings"][0]
            corners = rng.choices(outline, k=6)
            point = [sum(corner[axis] for corner in corners) / len(corners) for axis in (0, 1)]
            angle = rng.gauss(math.pi / 2, 0.15) if rng.random() < 0.5 else rng.uniform(0, math.pi)
        if line := swipe_through(point, angle, outline, rng):
            return line
    return None


def attempt(playtest, level, opening, rng):
    """Plays on from the opening at random. Returns the steps, whether they won, and the progress after each."""
    steps, progress = list(opening), []
    with Game(playtest, level) as game:
        game.play(opening)
        while len(steps) < MOST_SWIPES and not game.is_over():
            wait = rng.choice([rng.randrange(10, 60), rng.randrange(60, 240), rng.randrange(60, 240)])
            game.wait(wait)
            if game.loss() > MOST_LOSS or game.is_over() or not game.targets():
                break
            progress.append((game.state["progress"], len(steps)))
            if line := random_swipe(game, rng):
                steps.append({"wait": wait, "swipe": line})
                game.swipe(line)
            elif steps:
                break
            else:
                return [], False, []
        if game.loss() <= MOST_LOSS:
            game.settle()
        return steps, game.is_won(), progress


def wins(playtest, level, steps):
    with Game(playtest, level) as game:
        game.play(steps)
        game.settle()
        return game.is_won()


def steadiness(playtest, level, steps):
    """How many replays win, up to the second that does not, with each swipe a little off in time and place."""
    rng, won, lost = random.Random(0), 0, 0
    while won + lost < SHAKY_REPLAYS and lost < 2:
        shaky = [{"wait": max(1, step["wait"] + rng.randint(-2, 2)),
                  "swipe": [value + rng.randint(-3, 3) for value in step["swipe"]]} for step in steps]
        won, lost = (won + 1, lost) if wins(playtest, level, shaky) else (won, lost + 1)
    return won


def without_needless_swipes(playtest, level, steps):
    for index in reversed(range(len(steps))):
        shorter = steps[:index] + steps[index + 1:]
        if index < len(shorter):
            shorter[index] = {**shorter[index], "wait": shorter[index]["wait"] + steps[index]["wait"] + 10}
        if shorter and wins(playtest, level, shorter):
            steps = shorter
    return steps


def search(playtest, level, attempts):
    """The steadiest win found, its steadiness, and how many attempts were made."""
    rng = random.Random(level.name)
    openings, best, best_steadiness = [], None, -1
    for number in range(1, attempts + 1):
        opening = rng.choice(openings)[1] if openings and rng.random() < 0.5 else []
        steps, won, progress = attempt(playtest, level, opening, rng)
        if won:
            steadier = [(steadiness(playtest, level, steps), steps)]
            if steadier[0][0] > best_steadiness:
                shorter = without_needless_swipes(playtest, level, steps)
                if shorter != steps:
                    steadier.insert(0, (steadiness(playtest, level, shorter), shorter))
                best_steadiness, best = max(steadier, key=lambda entry: entry[0])
            if best_steadiness == SHAKY_REPLAYS:
                break
        else:
            openings += [(done - 0.04 * count, steps[:count]) for done, count in progress[-2:] if done > 0]
            openings = sorted(openings, key=lambda entry: -entry[0])[:8]
    return best, best_steadiness, number


def solve(level, options):
    """Returns whether the level now has a winning recording, and a line about it."""
    file = SOLUTIONS / f"{level.name}.json"
    if file.exists() and not options.anew and wins(options.playtest, level, json.loads(file.read_text())):
        return True, "still wins"
    steps, steady, attempts = search(options.playtest, level, options.attempts)
    if not steps:
        return False, f"NO WIN in {attempts} attempts"
    file.write_text("[\n" + ",\n".join("  " + json.dumps(step) for step in steps) + "\n]\n")
    return True, f"{len(steps)} swipes, found in {attempts} attempts; {steady} of {SHAKY_REPLAYS} shaky replays win"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="the levels to solve; by default all")
    parser.add_argument("--anew", action="store_true", help="search even if the recording still wins")
    parser.add_argument("--attempts", type=int, default=200, help="for each level, at most")
    parser.add_argument("--jobs", type=int, default=max(1, os.cpu_count() // 2))
    parser.add_argument("--playtest", default=ROOT / "build/release/bin/playtest")
    options = parser.parse_args()

    levels = [level for level in all_levels() if not options.names or level.name in options.names]
    if unknown := set(options.names) - {level.name for level in levels}:
        parser.error(f"not in the catalogue: {', '.join(sorted(unknown))}")
    SOLUTIONS.mkdir(exist_ok=True)
    all_solved = True
    with ProcessPoolExecutor(options.jobs) as pool:
        for level, (solved, report) in zip(levels, pool.map(solve, levels, [options] * len(levels))):
            print(f"{level.name}: {report}", flush=True)
            all_solved &= solved
    return 0 if all_solved else 1


if __name__ == "__main__":
    sys.exit(main())
