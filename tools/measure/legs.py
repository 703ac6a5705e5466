"""How far the creature's legs trail: a player who turns hard at random every half second on a few levels, and the
farthest foot's distance from the creature in each frame of play, over the median distance of the feet from it at the
first main menu. The aim is at most 2.2 in 99% of the frames and never more than 3. Beside it, how many of the legs in
use are drawn at least half way out in each frame: the aim is three quarters in the median frame, and half in the
5th-percentile frame. Frames in which an attack has taken the legs are left out and counted.

Usage: legs.py [SECONDS [SEEDS...]]: how long each level is played (60) and the seeds (1 to 8). In the environment:
LEVELS, the levels ("3 4 24 38"); SPEED, the level of the speed upgrade (1); SKIN_ROW, the row of the default skin's
upgrades (0); HEALTH, the health the creature starts with, which picks its size (the record's own, 100, by default);
KARVEL_OPTIONS, extra options for the game; JOBS, how many games run at once."""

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
HEALTH = os.environ.get("HEALTH")
OPTIONS = os.environ.get("KARVEL_OPTIONS", "").split()
JOBS = int(os.environ.get("JOBS", max(os.cpu_count() - 1, 1)))
FRAME = 1 / 60
TURN_EVERY = 0.5
# The ids of the speed upgrade and of the default skin.
SPEED_UPGRADE = 0
DEFAULT_SKIN = 0
REFUSED_DRAG = "no touch reaches the joystick"
HALF_DRAWN = 0.5


def farthest(state):
    return max(math.dist(state["position"], foot) for foot in state["feet"])


def drawn(state):
    return sum(fraction >= HALF_DRAWN for fraction in state["legsDrawn"]) / len(state["legsDrawn"])


def median(values):
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def percentile(values, percent):
    values = sorted(values)
    return values[round((len(values) - 1) * percent / 100)]


def run(job):
    """The reach at the menu, the farthest foot over it and the share of legs drawn in each frame of play, and how many
    frames an attack took."""
    level, seed = job
    turns = random.Random(seed * 1000 + level)
    record = {"UpgradesData": {"UpgradeDatas": [{"Id": SPEED_UPGRADE, "Level": SPEED}]},
              "SkinsData": {"SkinDatas": [{"Id": DEFAULT_SKIN, "IsUnlocked": True, "UpgradeLevel": SKIN_ROW}]}}
    if HEALTH:
        record["PlayerData"] = {"Health": float(HEALTH)}
    ratios, shares, attacking = [], [], 0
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
                    shares.append(drawn(state))
    return level, seed, reach, ratios, shares, attacking


if __name__ == "__main__":
    with Pool(JOBS) as pool:
        runs = pool.map(run, [(level, seed) for level in LEVELS for seed in SEEDS])
    every, every_share, attacking = [], [], 0
    for level, seed, reach, ratios, shares, taken in runs:
        every += ratios
        every_share += shares
        attacking += taken
        print(f"level {level:>2} seed {seed}: reach at the menu {reach:.2f}, {len(ratios):>5} frames of play "
              f"and {taken:>3} of attacks, farthest foot p99 {percentile(ratios, 99):.2f} max {max(ratios):.2f}, "
              f"legs drawn half way median {median(shares):.0%} p5 {percentile(shares, 5):.0%}")
    print(f"speed level {SPEED}, default skin's row {SKIN_ROW}: all {len(every)} frames of play, farthest foot over the "
          f"reach at the menu p99 {percentile(every, 99):.2f}, max {max(every):.2f} (the aim: 2.2 and 3); "
          f"legs drawn half way in the median frame {median(every_share):.0%}, in the 5th-percentile frame "
          f"{percentile(every_share, 5):.0%} (the aim: 75% and 50%); {attacking} frames of attacks left out")
