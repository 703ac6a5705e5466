"""The long tests: random play under ASan and UBSan, kills while saving, a full disk, and the save loader's fuzzer.

Each part prints its figures, and the script exits 1 if any part found a fault. What a failed run was given and what
it said are kept under build/soak/.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from playtest import ROOT

RELEASE = ROOT / "build/release/karvel-playtest"
SANITIZED = ROOT / "build/sanitize/karvel-playtest"
FUZZER = ROOT / "build/fuzz/save-fuzzer"
SANITIZERS = {"LSAN_OPTIONS": f"suppressions={ROOT / 'cmake/Leaks.supp'}"}
WORK = ROOT / "build/soak"
FLOWS = {"live": 50, "alternative": 25}
KITS = [f"rewarded: {rewarded}\nfill: {fill}\n" for rewarded in ("granted", "refused", "unavailable")
        for fill in ("true", "false")]
# Seconds from the first answer, within which the runs below are still saving.
KILL_WITHIN = 1.0
faults = []


def fault(part, what, folder=None):
    faults.append(f"{part}: {what}" + (f" (see {folder.relative_to(ROOT)})" if folder else ""))
    print(f"  FAULT {faults[-1]}", flush=True)


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def start_at(folder, level, kit=""):
    (folder / "save.json").write_text(json.dumps({"SKPD": {"ProgressData": {"Level": level}}}))
    (folder / "kit.yaml").write_text(kit)


def run(program, folder, commands, *options, timeout=3600):
    """Plays a whole script; gives the exit status, the answers and what went to standard error."""
    arguments = [program, "--save-dir", folder, "--kit", folder / "kit.yaml", *map(str, options)]
    (folder / "commands").write_text(" ".join(map(str, arguments)) + "\n" + "\n".join(commands) + "\n")
    try:
        done = subprocess.run(arguments, input="\n".join(commands) + "\n", capture_output=True, text=True,
                              timeout=timeout, env={**os.environ, **SANITIZERS})
    except subprocess.TimeoutExpired as expired:
        return None, [], f"no end after {timeout} s\n{expired.stderr or ''}"
    (folder / "errors").write_text(done.stderr)
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines()], done.stderr


def monkey(hours, jobs, seed):
    """Runs of ten game minutes, each from its own flow, level, kit answers and seed; after each half minute of the
    monkey the autopilot must find its way back into play."""
    print(f"Monkey under ASan and UBSan: {hours:g} game hours", flush=True)
    rounds, length = 20, 30
    count = max(1, round(hours * 3600 / (rounds * length)))
    # Another seed numbers the runs from elsewhere, so that they start from other levels with other seeds.
    first = (seed - 1) * 100_000

    def setup(index):
        flow = list(FLOWS)[index % 2]
        return flow, KITS[index // 2 % len(KITS)], 1 + index * 7 % FLOWS[flow]

    def one(index):
        flow, kit, level = setup(first + index)
        folder = fresh(WORK / f"monkey/{first + index}")
        start_at(folder, level, kit)
        commands = [command for _ in range(rounds) for command in (f"monkey {length}", "resume")] + ["state"]
        status, answers, errors = run(SANITIZED, folder, commands, "--flow", flow, "--seed", first + index + 1)
        failed = [f"{command}: {answer['error']}" for command, answer in zip(commands, answers) if not answer["ok"]]
        if status != 0 or failed or len(answers) != len(commands):
            last = errors.strip().splitlines()[-1:] or ["no error output"]
            fault("monkey", f"{flow} flow from level {level}, {kit.strip()}, seed {first + index + 1}: "
                  f"status {status}; {'; '.join(failed[:3]) or last[0]}", folder)
        else:
            shutil.rmtree(folder)
        return rounds * length

    started = time.monotonic()
    fresh(WORK / "monkey")
    with ThreadPoolExecutor(jobs) as pool:
        seconds = sum(pool.map(one, range(count)))
    print(f"  {count} runs, {seconds / 3600:.2f} game hours in {(time.monotonic() - started) / 60:.1f} minutes, "
          f"{len({setup(first + i) for i in range(count)})} setups over both flows, {len(KITS)} kit answers and levels "
          f"{sorted({setup(first + i)[2] for i in range(count)})}", flush=True)


def record_of(file):
    """The record under "SKPD", or None for a file that is missing or torn."""
    try:
        return json.loads(file.read_text())["SKPD"]
    except (OSError, ValueError, KeyError):
        return None


def kills(count, jobs, seed):
    """Each run plays a little between saves; it is killed at a random moment, and the save must then be the one
    before or one that the run saved. The next run starts from whatever the kill left."""
    print(f"Kills while saving: {count}", flush=True)
    # Going to the background may itself change the record, so each save's record is asked for after it.
    commands = "resume\n" + "play 0.2\nbackground\nstate\nforeground\n" * 400
    struck, newer, unseen = 0, 0, 0

    def play(folder, seed, delay=None):
        """The records that a run reports having saved, up to the kill if there is one."""
        game = subprocess.Popen([RELEASE, "--save-dir", folder, "--kit", folder / "kit.yaml", "--seed", str(seed)],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        game.stdin.write(commands)
        game.stdin.close()
        game.stdout.readline()
        # Read all along, or the game would stop at a full pipe and be killed while waiting there.
        with ThreadPoolExecutor(1) as reader:
            output = reader.submit(game.stdout.read)
            if delay is not None:
                time.sleep(delay)
                game.send_signal(signal.SIGKILL)
            # A kill may cut the last answer short.
            answers = [json.loads(line) for line in output.result().split("\n")[:-1]]
        game.wait()
        game.stdout.close()
        return [answer["record"] for answer in answers if "record" in answer]

    def one(index, folder):
        nonlocal struck, newer, unseen
        before = (folder / "save.json").read_text()
        started = time.time_ns()
        old = record_of(folder / "save.json")
        delay = random.Random(seed * 1_000_000 + index).uniform(0, KILL_WITHIN)
        held = [old] + play(folder, seed * 1_000_000 + index, delay)
        now = record_of(folder / "save.json")
        temporary = folder / "save.json.tmp"
        struck += temporary.exists() and temporary.stat().st_mtime_ns >= started
        newer += now != old
        if now is not None and now not in held:
            # Killed between a save and its report: the same run, played out, tells what it saved.
            unseen += 1
            again = fresh(WORK / f"kills/again-{index}")
            (again / "save.json").write_text(before)
            (again / "kit.yaml").write_text("")
            held += play(again, seed * 1_000_000 + index)
            shutil.rmtree(again)
        if now is None or now not in held:
            kept = shutil.copytree(folder, WORK / f"kills/torn-{index}")
            (kept / "held.json").write_text(json.dumps(held, indent=1))
            fault("kills", f"kill {index} left {'no readable save' if now is None else 'a record never saved'}", kept)
            start_at(folder, 1)

    def some(job):
        folder = fresh(WORK / f"kills/{job}")
        start_at(folder, 1 + job)
        for index in range(job, count, jobs):
            one(index, folder)

    started = time.monotonic()
    fresh(WORK / "kills")
    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(some, range(jobs)))
    print(f"  {count} kills in {time.monotonic() - started:.0f} s: {struck} struck while a save was being written, "
          f"{newer} left a newer record than the one before, {unseen} of them one saved but not yet reported",
          flush=True)


def disk():
    """A save that meets a full disk or a read-only folder is reported and changes nothing; once there is room
    again, the next save holds everything."""
    print("A full disk and a read-only folder", flush=True)
    if os.geteuid() != 0:
        print("  skipped: mounting a small disk needs root", flush=True)
        return
    folder = fresh(WORK / "disk")
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", folder], check=True)
    try:
        for case, block, mend in (
                ("full disk", lambda: fill(folder), lambda: (folder / "filler").unlink()),
                ("read-only folder", lambda: remount(folder, "ro"), lambda: remount(folder, "rw"))):
            start_at(folder, 3)
            old = record_of(folder / "save.json")
            game = subprocess.Popen([RELEASE, "--save-dir", folder, "--kit", folder / "kit.yaml"], text=True,
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

            def do(command):
                print(command, file=game.stdin, flush=True)
                return json.loads(game.stdout.readline())

            do("finish")
            block()
            do("background")
            blocked = record_of(folder / "save.json")
            mend()
            do("foreground")
            new = do("state")["record"]
            do("background")
            saved = record_of(folder / "save.json")
            game.stdin.close()
            errors = game.stderr.read()
            game.wait()
            reports = [line for line in errors.splitlines() if "cannot save" in line]
            leftovers = sorted(path.name for path in folder.iterdir() if path.name not in ("save.json", "kit.yaml"))
            if blocked != old or saved != new or new == old or len(reports) != 1 or leftovers:
                fault("disk", f"{case}: the blocked save {'kept' if blocked == old else 'changed'} the old record, "
                      f"the next one {'holds' if saved == new else 'lacks'} the new; reports {reports}; "
                      f"left {leftovers}")
            else:
                print(f"  {case}: reported as '{reports[0]}'; the old record stayed, and the next save held the new",
                      flush=True)
    finally:
        subprocess.run(["umount", folder], check=True)


def fill(folder):
    with open(folder / "filler", "wb", buffering=0) as filler:
        try:
            while True:
                filler.write(bytes(4096))
        except OSError:
            pass


def remount(folder, mode):
    subprocess.run(["mount", "-o", f"remount,{mode}", folder], check=True)


def fuzz(minutes, jobs, seed):
    """Starts from a fresh and a played save, then plays the game on a sample of what the loader accepted."""
    print(f"The save loader's fuzzer: {minutes:g} minutes on {jobs} processes", flush=True)
    folder = fresh(WORK / "fuzz")
    corpus = (folder / "corpus").resolve()
    corpus.mkdir()
    played = fresh(folder / "played")
    start_at(played, 1)
    run(RELEASE, played, ["campaign 6"])
    shutil.copy(played / "save.json", corpus / "played.json")
    (corpus / "level.json").write_text('{"SKPD": {"ProgressData": {"Level": 12}}}')
    keys = sorted(set(json.dumps(key) for key in walk(json.loads((played / "save.json").read_text()))))
    (folder / "keys.dict").write_text("\n".join(f"k{i}={json.dumps(key)}" for i, key in enumerate(keys)) + "\n")
    # Each process of the fuzzer writes its inputs into a folder of its own below TMPDIR.
    memory = Path("/dev/shm") if Path("/dev/shm").is_dir() else None
    with open(folder / "log", "w") as log, tempfile.TemporaryDirectory(dir=memory) as scratch:
        fuzzer = subprocess.run([FUZZER, f"-fork={jobs}", f"-max_total_time={round(minutes * 60)}", f"-seed={seed}",
                                 "-max_len=8192", f"-dict={folder / 'keys.dict'}", f"-artifact_prefix={folder}/",
                                 corpus],
                                cwd=folder, stdout=log, stderr=subprocess.STDOUT,
                                env={**os.environ, **SANITIZERS, "TMPDIR": scratch})
    lines = (folder / "log").read_text().splitlines()
    summary = next((line for line in reversed(lines) if line.startswith("#")), "no progress line")
    crashes = sorted(path.name for path in folder.glob("crash-*")) + sorted(path.name for path in folder.glob("leak-*"))
    print(f"  {summary}\n  {len(list(corpus.iterdir()))} inputs in the corpus", flush=True)
    if fuzzer.returncode != 0 or crashes:
        fault("fuzz", f"status {fuzzer.returncode}, {crashes or 'no crash file'}", folder)

    def play(file):
        game = fresh(folder / f"game-{file.name}")
        shutil.copy(file, game / "save.json")
        (game / "kit.yaml").write_text("")
        status, answers, errors = run(SANITIZED, game, ["wait 3", "state", "resume", "wait 2", "state"])
        accepted = "cannot read" not in errors
        failed = [answer["error"] for answer in answers if not answer["ok"]]
        if accepted and (status != 0 or failed):
            fault("fuzz", f"the game failed on {file.name}: status {status}; {failed or errors.strip()[-300:]}", game)
        else:
            shutil.rmtree(game)
        return accepted

    sample = random.Random(seed).sample(sorted(corpus.iterdir()), min(200, len(list(corpus.iterdir()))))
    with ThreadPoolExecutor(jobs) as pool:
        accepted = sum(pool.map(play, sample))
    print(f"  the game started and played on {accepted} accepted inputs of a sample of {len(sample)}", flush=True)


def walk(tree):
    if isinstance(tree, dict):
        for key, value in tree.items():
            yield key
            yield from walk(value)
    elif isinstance(tree, list):
        for value in tree:
            yield from walk(value)


parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--hours", type=float, default=10, help="game hours of the monkey in all (10)")
parser.add_argument("--kills", type=int, default=1000, help="kills while saving (1000)")
parser.add_argument("--fuzz-minutes", type=float, default=5, help="minutes of fuzzing (5)")
parser.add_argument("--seed", type=int, default=1, help="another seed gives other runs (1)")
parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="processes at once (all cores)")
parser.add_argument("parts", nargs="*", metavar="monkey|kills|disk|fuzz", help="the parts to run (all)")
options = parser.parse_args()
parts = options.parts or ["monkey", "kills", "disk", "fuzz"]
if set(parts) - {"monkey", "kills", "disk", "fuzz"}:
    parser.error(f"unknown parts: {' '.join(sorted(set(parts) - {'monkey', 'kills', 'disk', 'fuzz'}))}")
if "monkey" in parts:
    monkey(options.hours, options.jobs, options.seed)
if "kills" in parts:
    kills(options.kills, options.jobs, options.seed)
if "disk" in parts:
    disk()
if "fuzz" in parts:
    fuzz(options.fuzz_minutes, options.jobs, options.seed)
print(f"\n{len(faults)} faults" + "".join(f"\n  {line}" for line in faults))
sys.exit(1 if faults else 0)
