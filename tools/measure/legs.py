"""How far the creature's legs trail: a player who turns hard at random every half second on a few levels, and the
farthest foot's distance from the creature in each frame of play, over the median distance of the feet from it at the
first main menu. The aim is at most 2.2 in 99% of the frames and never more than 3.

Usage: legs.py [SECONDS [SEEDS...]]: how long each level is played (60) and the seeds (1 to 8). In the environment:
LEVELS, the levels ("3 4 24 38"); KARVEL_OPTIONS, extra options for the game; JOBS, how many games run at once."""

import math
import os
import random
import sys
from multiprocessing import Pool

from playtest import Playtest

SECONDS = float(sys.argv[1]) if len(sys.argv) > 1 else 60
SEEDS = [int(seed) for seed in sys.argv[2:]] or list(range(1, 9))
LEVELS = [int(level) for level in os.environ.get("LEVELS", "3 4 24 38").split()]
OPTIONS = os.environ.get("KARVEL_OPTIONS", "").split()
JOBS = int(os.environ.get("JOBS", max(os.cpu_count() - 1, 1)))
FRAME = 1 / 60
TURN_EVERY = 0.5


def farthest(state):
    return max(math.dist(state["position"], foot) for foot in state["feet"])


def median(values):
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def percentile(values, percent):
    values = sorted(values)
    return values[round((len(values) - 1) * percent / 100)]


def run(job):
    """The reach at the menu, and the farthest foot over it in each frame of play."""
    level, seed = job
    turns = random.Random(seed * 1000 + level)
    reach, ratios, refused = 0, [], []
    try:
        with Playtest(*OPTIONS, "--seed", seed, level=level) as game:
            menu = game.do("state")
            reach = median(math.dist(menu["position"], foot) for foot in menu["feet"])
            game.do("resume")
            heading = turns.uniform(0, 2 * math.pi)
            for frame in range(round(SECONDS / FRAME)):
                if frame % round(TURN_EVERY / FRAME) == 0:
                    heading += turns.choice([-1, 1]) * turns.uniform(math.pi / 2, math.pi)
                    try:
                        game.do(f"drag {math.sin(heading):.3f} {math.cos(heading):.3f}")
                    except RuntimeError:  # a screen over the joystick
                        refused.append(frame)
                game.do(f"wait {FRAME}")
                state = game.do("state")
                if state["flowState"] in ("Won", "Lost"):
                    break
                # While the creature hides or is inside a ninja it has no legs, and a screen over the play is no play.
                if state["screen"] == "GameplayScreen" and not state["paused"] and state["feet"]:
                    ratios.append(farthest(state) / reach)
    except RuntimeError:
        # A refused drag makes the game end with status 1, which is no fault here.
        if not refused:
            raise
    return level, seed, reach, ratios


if __name__ == "__main__":
    with Pool(JOBS) as pool:
        runs = pool.map(run, [(level, seed) for level in LEVELS for seed in SEEDS])
    every = []
    for level, seed, reach, ratios in runs:
        every += ratios
        print(f"level {level:>2} seed {seed}: reach at the menu {reach:.2f}, {len(ratios):>5} frames of play, "
              f"farthest foot p99 {percentile(ratios, 99):.2f} max {max(ratios):.2f}")
    print(f"all {len(every)} frames: farthest foot over the reach at the menu, "
          f"p99 {percentile(every, 99):.2f}, max {max(every):.2f} (the aim: 2.2 and 3)")
