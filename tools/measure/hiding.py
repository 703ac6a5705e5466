"""How long guards linger by a disguise: on level 4 the creature waits out of the way until the first guard walks off
toward the far end of its round, then hides at a spot on that round. For each seed this prints the longest stretch that
any guard stays within 2 units of the hidden creature, and within 1.6, where a guard rubs along the largest disguise.

Usage: hiding.py X Z [SEEDS...]: the spot (-2 17 is on the first guard's way down, 0.5 15.4 on its way across) and the
seeds (1 to 4). In the environment: SECONDS, how long the hidden creature is watched (25); KARVEL_OPTIONS, extra options
for the game; JOBS, how many games run at once."""

import math
import os
import sys
from multiprocessing import Pool

from playtest import Playtest

SPOT = (float(sys.argv[1]), float(sys.argv[2]))
SEEDS = [int(seed) for seed in sys.argv[3:]] or [1, 2, 3, 4]
SECONDS = float(os.environ.get("SECONDS", 25))
OPTIONS = os.environ.get("KARVEL_OPTIONS", "").split()
JOBS = int(os.environ.get("JOBS", max(os.cpu_count() - 1, 1)))
LEVEL = 4
# Beside the guards' round, out of their sight.
WAITING_PLACE = (1.4, 10.4)
# The first guard is on its way back to the far end of its round.
GONE_BEYOND = 22
NEAR = 2
# Beyond the reach of a guard pressed against the largest disguise.
TOUCHING = 1.6
STEP = 0.05


def flat_distance(a, b):
    return math.hypot(a[0] - b[0], a[2] - b[2])


def steer_to(game, spot):
    """Walks there, slowing down at the end, and lets go."""
    state = game.do("state")
    for _ in range(600):
        x, z = spot[0] - state["position"][0], spot[1] - state["position"][2]
        distance = math.hypot(x, z)
        if distance < 0.25:
            break
        push = min(1.0, max(0.3, distance / 2)) / distance
        game.do(f"drag {x * push:.3f} {z * push:.3f}", f"wait {STEP}")
        state = game.do("state")
    game.do("lift")
    return state


def longest_stretches(seed):
    """The longest stretches within NEAR and within TOUCHING, and whether the creature was hurt on its way."""
    with Playtest(*OPTIONS, "--seed", seed, level=LEVEL) as game:
        game.do("resume")
        health = steer_to(game, WAITING_PLACE)["health"]
        before = math.inf
        for _ in range(2000):
            z = game.do("wait 0.1", "state")["enemies"][0]["position"][2]
            if before < z and z > GONE_BEYOND:
                break
            before = z
        hurt = steer_to(game, SPOT)["health"] < health
        stretches = {NEAR: {}, TOUCHING: {}}
        longest = {NEAR: 0.0, TOUCHING: 0.0}
        for _ in range(round(SECONDS / STEP)):
            state = game.do(f"wait {STEP}", "state")
            if state["feet"]:  # not hidden yet
                continue
            for guard, enemy in enumerate(state["enemies"]):
                distance = flat_distance(enemy["position"], state["position"])
                for reach, stretch in stretches.items():
                    stretch[guard] = stretch.get(guard, 0) + STEP if distance < reach else 0
                    longest[reach] = max(longest[reach], stretch[guard])
        return longest[NEAR], longest[TOUCHING], hurt


if __name__ == "__main__":
    with Pool(JOBS) as pool:
        for seed, (near, touching, hurt) in zip(SEEDS, pool.map(longest_stretches, SEEDS)):
            print(f"seed {seed}: within {NEAR} for {near:.2f} s at most, within {TOUCHING} for {touching:.2f} s"
                  + (" (the creature was hurt on its way there)" if hurt else ""))
