"""Plays into a few levels and puts a picture of each side by side."""

import subprocess
import sys
import tempfile
from pathlib import Path

from playtest import Playtest

# The level, the creature's health, and what happens before the picture is taken.
MOMENTS = [
    (12, 130, ["wait 1"]),
    (23, 190, ["resume", "play 5"]),
    (34, 260, ["resume", "play 7"]),
    (20, 400, ["resume", "play 6"]),
]
UNLOCKED = {"AttackDatas": [{"Id": number, "IsUnlocked": True} for number in range(5)]}

with tempfile.TemporaryDirectory() as folder:
    shots = [Path(folder) / f"{level}.png" for level, _, _ in MOMENTS]
    for (level, health, commands), shot in zip(MOMENTS, shots):
        record = {"PlayerData": {"Health": health, "Coins": 1250}, "AttacksData": UNLOCKED}
        with Playtest(level=level, record=record) as game:
            game.do(*commands, f"shot {shot}")
    Path(sys.argv[1]).parent.mkdir(exist_ok=True)
    subprocess.run(["montage", *shots, "-tile", "x1", "-geometry", "405x720+4+0", "-strip", "-depth", "8", sys.argv[1]],
                   check=True)
