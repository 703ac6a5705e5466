"""How a player who watches no advert fares: the careful autopilot's campaigns to level 45, and a walk by a player who
looks at nothing through each level from 10 on, made by the same careful player up to the level before.

Usage: blind.py [FIRST LAST [SEEDS...]]. In the environment: KARVEL_OPTIONS, extra options for the game; CAMPAIGNS,
the seeds of the whole campaigns (all of SEEDS unless set, none if empty); JOBS, how many games run at once; FROM, a
folder where the careful player's record after level FIRST - 1 is kept for each seed (made when missing), so that
later levels need not be played from the start again."""

import os
import sys
from pathlib import Path
from multiprocessing import Pool

from playtest import Playtest

NO_ADVERTS = "rewarded: unavailable"
FIRST, LAST = (int(sys.argv[1]), int(sys.argv[2])) if len(sys.argv) > 2 else (10, 45)
SEEDS = [int(seed) for seed in sys.argv[3:]] or [1, 2, 3]
OPTIONS = os.environ.get("KARVEL_OPTIONS", "").split()
CAMPAIGNS = [int(seed) for seed in os.environ.get("CAMPAIGNS", " ".join(map(str, SEEDS))).split()]
JOBS = int(os.environ.get("JOBS", max(os.cpu_count() - 1, 1)))
FROM = os.environ.get("FROM")


def snapshot(seed):
    """The careful player's record after the level before FIRST."""
    path = Path(FROM) / f"seed{seed}.json"
    if not path.exists():
        with Playtest(*OPTIONS, "--seed", seed, level=None, kit=NO_ADVERTS, keep=path) as game:
            game.do(f"campaign {FIRST - 1}")
    return path


def walk(job):
    """The blind walk, after the careful player's campaign up to the level before, whose record it carries."""
    seed, level = job
    try:
        save = snapshot(seed) if FROM else None
        with Playtest(*OPTIONS, "--seed", seed, level=None, kit=NO_ADVERTS, save=save) as game:
            if level > (FIRST if FROM else 1):
                game.do(f"campaign {level - 1}")
            return seed, level, game.do("rush")
    except RuntimeError as failure:
        return seed, level, {"block": "?", "result": "failed", "damage": 0, "failure": str(failure)}


def campaign(seed):
    try:
        with Playtest(*OPTIONS, "--seed", seed, level=None, kit=NO_ADVERTS) as game:
            return seed, game.do("campaign 45")["attempts"], None
    except RuntimeError as failure:
        return seed, [], str(failure)


if __name__ == "__main__":
    if FROM:
        Path(FROM).mkdir(parents=True, exist_ok=True)
        with Pool(JOBS) as pool:
            pool.map(snapshot, SEEDS)
    with Pool(JOBS) as pool:
        campaigns = pool.map_async(campaign, CAMPAIGNS)
        walks = pool.map(walk, [(seed, level) for level in range(FIRST, LAST + 1) for seed in SEEDS])
        campaigns = campaigns.get()

    counted = deaths = 0
    for level in range(FIRST, LAST + 1):
        results = [walk for _, at, walk in walks if at == level and walk["result"] != "failed"]
        if not results:
            print(f"{level:>3} the careful player did not get here")
            continue
        block = results[0]["block"].split("/")[-1]
        lost = sum(walk["result"] == "lost" for walk in results)
        # Bonus levels have no cones, and bosses and ninjas are met face to face.
        if "stealth" in block:
            counted += len(results)
            deaths += lost
        damage = " ".join(f"{walk['damage']:>4}" for walk in results)
        print(f"{level:>3} {block:<30} blind deaths {lost}/{len(results)}  damage {damage}")
    print(f"blind deaths in stealth levels: {deaths} of {counted}, {deaths / max(counted, 1):.0%}")

    for seed, attempts, failure in campaigns:
        losses = [attempt["level"] for attempt in attempts if attempt["result"] == "lost"]
        bought = {attempt["level"] for attempt in attempts if attempt["bought"]}
        dry = [level for level in range(2, 46) if not {level - 1, level} & bought]
        damage = sum(attempt["damage"] for attempt in attempts) / max(len(attempts), 1)
        print(f"campaign 45, seed {seed}: {failure or 'passed'}; losses at {losses}; "
              f"two levels in a row without a purchase, ending at {dry}; mean damage {damage:.0f}")
