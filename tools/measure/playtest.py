"""Drives karvel-playtest from Python."""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PROGRAM = Path(os.environ.get("KARVEL_PLAYTEST", ROOT / "build/release/karvel-playtest"))
# How the game's error output starts a line that tells of a fault.
FAULT = "karvel: "


class Playtest:
    """One run of the game, from a level or a whole record, from a save file, or without level from a fresh start. Use
    it in a `with` block; with `keep`, the save as the run leaves it is copied there."""

    def __init__(self, *options, level=1, record=None, kit="", save=None, keep=None):
        self._scratch = tempfile.TemporaryDirectory()
        folder = Path(self._scratch.name)
        if save is not None:
            (folder / "save.json").write_text(Path(save).read_text())
        elif level is not None:
            (folder / "save.json").write_text(json.dumps({"SKPD": {"ProgressData": {"Level": level}, **(record or {})}}))
        (folder / "kit.yaml").write_text(kit)
        self.started_at = time.monotonic()
        self._keep = keep
        self._failed_commands = 0
        self._errors = open(folder / "errors.txt", "w+")
        self._process = subprocess.Popen(
            [PROGRAM, "--save-dir", folder, "--kit", folder / "kit.yaml", *map(str, options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._errors, text=True, bufsize=1)

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        self._process.communicate()
        self._errors.seek(0)
        errors = self._errors.read()
        self._errors.close()
        sys.stderr.write(errors)
        if self._keep:
            Path(self._keep).write_text((Path(self._scratch.name) / "save.json").read_text())
        self._scratch.cleanup()
        # Status 1 also follows a command that failed, which the caller has heard of already; a fault or a crash has
        # not been.
        faults = [line for line in errors.splitlines() if line.startswith(FAULT)]
        status = self._process.returncode
        if not error and (faults or status not in (0, 1) or (status == 1 and not self._failed_commands)):
            raise RuntimeError(f"{PROGRAM.name} ended with status {status}" + "".join(f"; {fault}" for fault in faults))

    def do(self, *commands):
        """Gives the last command's answer, which is also kept in `answer`, even when the command failed."""
        for command in commands:
            print(command, file=self._process.stdin)
            answer = json.loads(self._process.stdout.readline() or '{"ok": false, "error": "no answer"}')
            self.answer = answer
            if not answer["ok"]:
                self._failed_commands += 1
                raise RuntimeError(f"{command}: {answer['error']}")
        return answer
