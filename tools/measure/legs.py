"""How far the creature's legs trail: a player who turns hard at random every half second on a few levels, and the
farthest foot's distance from the creature in each frame of play, over the median distance of the feet from it at the
first main menu. The aim is at most 2.2 in 99% of the frames and never more than 3. Frames in which an attack has taken
the legs are left out and counted.

Usage: legs.py [SECONDS [SEEDS...]]: how long each level is played (60) and the seeds (1 to 8). In the environment:
LEVELS, the levels ("3 4 24 38"); SPEED, the level of the speed upgrade (1); SKIN_ROW, the row of the default skin's
upgrades (0); KARVEL_OPTIONS, extra options for the game; JOBS, how many games run at once."""

import math
import os
import random
import sys
from multiprocessing import Pool

from playtest import Playtest

SECONDS = float(sys.argv[1]) if len(sys.argv) > 1 else 60
SEEDS = [int(seed) for seed in sys.argv[2:]] or list(range(1, 9))
LEVELS = [int(level) for level in os.environ.get("LEVELS", "3 4 24 38").split()]
SPEED = int(os.environ.get("SPEED", 1))
SKIN_ROW = int(os.environ.get("SKIN_ROW", 0))
OPTIONS = os.environ.get("KARVEL_OPTIONS", "").split()
JOBS = int(os.environ.get("JOBS", max(os.cpu_count() - 1, 1)))
FRAME = 1 / 60
TURN_EVERY = 0.5
# The ids of the speed upgrade and of the default skin.
SPEED_UPGRADE = 0
DEFAULT_SKIN = 0
REFUSED_DRAG = "no touch reaches the joystick"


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
    """The reach at the menu, the farthest foot over it in each frame of play, and how many frames an attack took."""
    level, seed = job
    turns = random.Random(seed * 1000 + level)
    record = {"UpgradesData": {"UpgradeDatas": [{"Id": SPEED_UPGRADE, "Level": SPEED}]},
              "SkinsData": {"SkinDatas": [{"Id": DEFAULT_SKIN, "IsUnlocked": True, "UpgradeLevel": SKIN_ROW}]}}
    ratios, attacking = [], 0
    with Playtest(*OPTIONS, "--seed", seed, level=level, record=record) as game:
        menu = game.do("state")
        reach = median(math.dist(menu["position"], foot) for foot in menu["feet"])
        game.do("resume")
        heading = turns.uniform(0, 2 * math.pi)
        for frame in range(round(SECONDS / FRAME)):
            if frame % round(TURN_EVERY / FRAME) == 0:
                heading += turns.choice([-1, 1]) * turns.uniform(math.pi / 2, math.pi)
                try:
                    game.do(f"drag {math.sin(heading):.3f} {math.cos(heading):.3f}")
                except RuntimeError as refusal:  # a screen over the joystick
                    if REFUSED_DRAG not in str(refusal):
                        raise
            game.do(f"wait {FRAME}")
            state = game.do("state")
            if state["flowState"] in ("Won", "Lost"):
                break
            # While the creature hides or is inside a ninja it has no legs, and a screen over the play is no play.
            if state["screen"] == "GameplayScreen" and not state["paused"] and state["feet"]:
                if state["attacking"]:
                    attacking += 1
                else:
                    ratios.append(farthest(state) / reach)
    return level, seed, reach, ratios, attacking


if __name__ == "__main__":
    with Pool(JOBS) as pool:
        runs = pool.map(run, [(level, seed) for level in LEVELS for seed in SEEDS])
    every, attacking = [], 0
    for level, seed, reach, ratios, taken in runs:
        every += ratios
        attacking += taken
        print(f"level {level:>2} seed {seed}: reach at the menu {reach:.2f}, {len(ratios):>5} frames of play "
              f"and {taken:>3} of attacks, farthest foot p99 {percentile(ratios, 99):.2f} max {max(ratios):.2f}")
    print(f"speed level {SPEED}, default skin's row {SKIN_ROW}: all {len(every)} frames of play, farthest foot over the "
          f"reach at the menu p99 {percentile(every, 99):.2f}, max {max(every):.2f} (the aim: 2.2 and 3); "
          f"{attacking} frames of attacks left out")
