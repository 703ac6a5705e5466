"""Measures the game against its budgets. Exits 1 when one is missed."""

import shutil
import statistics
import sys
import tempfile
from pathlib import Path

from playtest import ROOT, Playtest

BONUS_LEVEL, BOSS_LEVEL = 5, 15
ORDINARY_LEVELS = [n for n in range(1, 46) if n % 15 != 5 and n not in (7, 14, 15)]
misses = []


def report(figure, value, budget, unit=""):
    if value > budget:
        misses.append(figure)
    print(f"{figure:<58}{value:>9.5g} {unit:<3} budget {budget:>6g} {unit:<3}{'MISSED' if value > budget else ''}",
          flush=True)


def play(level, *options):
    """The figures of one level, from the first step to its end."""
    with Playtest(*options, level=level) as game:
        return game.do("resume", "stats", "finish", "stats")


def frames(name, level, median, p99):
    bare, drawn = play(level), play(level, "--render")
    print(f"\n{name} (level {level})")
    report("  frame without drawing, median", bare["frameMs"]["median"], median, "ms")
    report("  frame without drawing, p99", bare["frameMs"]["p99"], p99, "ms")
    report("  frame with drawing at 540x960, median", drawn["frameMs"]["median"], 16.7, "ms")
    report("  draw calls", drawn["drawCalls"], 120)
    report("  triangles", drawn["triangles"], 60000)
    report("  heap allocations", max(bare["allocations"], drawn["allocations"]), 0)
    report("  memory with drawing", drawn["rssMb"], 180, "MB")
    report("  memory without drawing", bare["rssMb"], 50, "MB")


def level_changes():
    with Playtest() as game:
        game.do("stats")
        loads = [game.do(f"campaign {level}", "stats")["loadMs"] for level in range(1, 46)]
    report("changing level, median of the first 45", statistics.median(loads), 33, "ms")
    report("changing level, slowest", max(loads), 33, "ms")


def launch():
    def once():
        with Playtest("--render") as game:
            return (game.do("stats")["menuUpAt"] - game.started_at) * 1000

    report("launch to the first drawn menu, median of 5", statistics.median(once() for _ in range(5)), 400, "ms")


def leaks():
    """The bonus run is the one level that can be played again and again, won or lost. The driver keeps every sound
    and event the game asks for until it is asked for them, so each round takes them, lest they count as the game's."""
    with Playtest(level=BONUS_LEVEL) as game:
        after = [game.do("finish", "wait 1.5", "tap retryButton", "wait 4", "journal", "stats") for _ in range(200)]
    report("live objects after 200 level changes", after[-1]["liveObjects"], after[9]["liveObjects"])
    report("memory after 200 level changes", after[-1]["rssMb"], round(after[9]["rssMb"] * 1.05, 1), "MB")


def hall(factor):
    """A level with 6 guards and 12 crates for each step of the factor, all near enough to the start to be on show."""
    rows = ["###..........###"] + ["#..............#"] * 18 + ["###....*.....###"]
    plan = [list(row) for row in rows]
    places = [(row, column) for row in range(11, 18) for column in range(2, 14)]
    for index, (row, column) in enumerate(places[:: 4 // factor][: 18 * factor]):
        plan[row][column] = "g" if index % 3 == 0 else "B"
    drawing = "\n    ".join("".join(row) for row in plan)
    return (f"floorPlan:\n  kit: Levels/Location_1/Kit\n  plan: |\n    {drawing}\n"
            "  things: {g: {include: Markers/Guard, facing: north}}\n")


def scaling():
    medians = []
    with tempfile.TemporaryDirectory() as folder:
        content = shutil.copytree(ROOT / "content", Path(folder) / "content")
        for factor in (1, 4):
            (content / "resources/Levels/Location_1/Loc_1_Level_Tutorial_1.yaml").write_text(hall(factor))
            with Playtest("--content", content) as game:
                medians.append(game.do("resume", "drag 0 0", "stats", "wait 20", "stats")["frameMs"]["median"])
    report("frame with four times the guards and props", medians[1] / medians[0], 5, "x")


busiest = max(ORDINARY_LEVELS, key=lambda level: play(level)["frameMs"]["median"])
frames("The busiest ordinary level", busiest, 0.25, 1.5)
frames("A boss level", BOSS_LEVEL, 0.25, 1.5)
frames("The bonus run", BONUS_LEVEL, 1, 3)
print()
level_changes()
launch()
leaks()
scaling()
sys.exit(1 if misses else 0)
