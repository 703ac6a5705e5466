"""What coins are worth in the second half of a campaign: the careful autopilot plays on through every screen to a
level, and for each seed this prints on how many of levels 16 to the last it bought something, the most coins it held
after any of them, the coins at the end, the levels it lost and whether the last level was finished.

Usage: coins.py [SEEDS...] (1 and 2). In the environment: FLOW, the level flow (alternative); ADVERTS, what a rewarded
advert answers (granted, or unavailable); LAST, the last level (45); KARVEL_OPTIONS, extra options for the game; JOBS,
how many games run at once; LOG, a folder where each seed's attempts are written as JSON."""

import json
import os
import sys
from multiprocessing import Pool
from pathlib import Path

from playtest import Playtest

SEEDS = [int(seed) for seed in sys.argv[1:]] or [1, 2]
FLOW = os.environ.get("FLOW", "alternative")
ADVERTS = os.environ.get("ADVERTS", "granted")
LAST = int(os.environ.get("LAST", 45))
FIRST = 16
OPTIONS = os.environ.get("KARVEL_OPTIONS", "").split()
JOBS = int(os.environ.get("JOBS", 4))
LOG = os.environ.get("LOG")


def campaign(seed):
    """The attempts, and the failure when the campaign stopped short."""
    game = Playtest(*OPTIONS, "--flow", FLOW, "--seed", seed, level=None, kit=f"rewarded: {ADVERTS}")
    try:
        with game:
            answer, failure = game.do(f"campaign {LAST}"), None
    except RuntimeError as error:
        # A failed campaign still tells what was played before it stopped.
        answer, failure = game.answer, str(error)
    if LOG:
        Path(LOG).mkdir(parents=True, exist_ok=True)
        (Path(LOG) / f"{FLOW}-{ADVERTS}-seed{seed}.json").write_text(json.dumps(answer.get("attempts", []), indent=1))
    return seed, answer.get("attempts", []), failure


def summary(seed, attempts, failure):
    late = [attempt for attempt in attempts if attempt["level"] >= FIRST]
    bought = {attempt["level"] for attempt in late if attempt.get("bought") and attempt["level"] <= LAST}
    lost = [attempt["level"] for attempt in attempts if attempt["result"] == "lost"]
    finished = any(attempt["level"] == LAST and attempt["result"] == "won" for attempt in attempts)
    most = max((attempt.get("coins", 0) for attempt in late), default=0)
    end = attempts[-1].get("coins", "?") if attempts else 0
    return (f"seed {seed}: purchases on {len(bought)} of levels {FIRST}-{LAST}, most coins from level {FIRST} on {most}, "
            f"coins at the end {end}, lost {lost}, level {LAST} {'finished' if finished else 'not finished'}"
            + (f" ({failure})" if failure else ""))


if __name__ == "__main__":
    print(f"campaign {LAST}, flow {FLOW}, adverts {ADVERTS}")
    with Pool(min(JOBS, len(SEEDS))) as pool:
        for result in pool.imap(campaign, SEEDS):
            print(summary(*result), flush=True)
