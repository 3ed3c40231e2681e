#!/usr/bin/env python3
"""Kills the program (SIGKILL) at random moments while it saves pictures, and checks after
each kill that the album lists every picture the store holds, and at least all those saved
before the run that was killed.

usage: tools/save_kill.py [KILLS] [SEED] [BUILD_FOLDER]   (600 kills, seed 29, build/)

Each run starts on a store that already holds two saved pictures, takes two more photos
from the menu, and is killed at a moment drawn between its start and its usual end. The
program is then started on what the kill left: its album must show one preview for each
record from the counter down, with no hole and no record lost, and the store must pass
SQLite's integrity check. Prints the count of kills, how many pictures the album held after
them (2: killed before the first photo was kept, 3: between the two, 4: after both), and any
failure; exits 1 on a failure.
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

HAT, PHOTO = "-7.9 -4.2", "-7.9 -0.8"  # at 1280x720, where the menu's photo button opens
EARLIER = 2  # pictures the store holds before the run that is killed


def script(saves):
    lines = ["seed 11", "skip-intro", "wait 3.5", "press -8.14 -2.38", "frames 10",
             "move -5 1", "frames 10", "move -3 2", "frames 10", "release", "wait 1"]
    for i in range(saves):
        if i:
            lines += [f"press {HAT}", "release", "wait 1"]  # the strip goes
        lines += [f"press {HAT}", "release", "wait 1", f"press {PHOTO}", "release", "wait 3.5"]
    return "\n".join(lines) + "\n"


def run(program, data, text, env, timeout=120):
    path = os.path.join(data, "..", "script.txt")
    with open(path, "w") as f:
        f.write(text)
    return subprocess.run([program, "--headless", "--data-dir", data, "--script", path,
                           "--dump", os.path.join(data, "..", "dump.json")],
                          env=env, capture_output=True, timeout=timeout)


def store(data):
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    try:
        ok = db.execute("pragma integrity_check").fetchone()[0] == "ok"
        rows = dict(db.execute("select * from prefs").fetchall())
    finally:
        db.close()
    return ok, rows


def previews(dump_path):
    dump = json.load(open(dump_path))
    return sum(1 for o in dump["objects"]
               if o["path"].startswith("Fenetres/FenetreOuvrir/Apercu_")
               and o["path"].count("/") == 2)


def one_kill(program, base, env, moment, index):
    work = tempfile.mkdtemp(prefix="save-kill-")
    try:
        data = os.path.join(work, "data")
        shutil.copytree(base, data)
        path = os.path.join(work, "script.txt")
        with open(path, "w") as f:
            f.write(script(2))
        p = subprocess.Popen([program, "--headless", "--data-dir", data, "--script", path],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(moment)
        p.send_signal(signal.SIGKILL)
        p.wait()
        # The program itself opens what the kill left first, as the child's next start does.
        r = run(program, data, "wait 3.5\ncall Fenetres album\nwait 2.5\n", env)
        if r.returncode != 0:
            return f"kill {index}: the start after the kill failed: {r.stderr.decode()[-300:]}"
        shown = previews(os.path.join(work, "dump.json"))
        ok, rows = store(data)
        counter = int(rows.get("dessinEnregistrer", 0))
        held = [k for k in range(1, counter + 1) if f"dessin_{k}" in rows]
        if not ok:
            return f"kill {index}: the store fails its integrity check"
        if len(held) != counter:
            return f"kill {index}: the counter says {counter}, the store holds {len(held)}"
        if counter < EARLIER or shown != counter:
            return f"kill {index}: {shown} previews for {counter} pictures ({EARLIER} earlier)"
        return counter
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 600
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 29
    build = sys.argv[3] if len(sys.argv) > 3 else "build"
    program = os.path.abspath(os.path.join(build, "pavo"))
    scratch = tempfile.mkdtemp(prefix="save-kill-home-")
    env = dict(os.environ, HOME=scratch, XDG_DATA_HOME=f"{scratch}/data",
               XDG_CACHE_HOME=f"{scratch}/cache", SDL_VIDEODRIVER="dummy",
               SDL_AUDIODRIVER="dummy")
    try:
        base = os.path.join(scratch, "base", "data")
        os.makedirs(base)
        start = time.monotonic()
        r = run(program, base, script(EARLIER), env)
        length = time.monotonic() - start
        if r.returncode != 0 or int(store(base)[1].get("dessinEnregistrer", 0)) != EARLIER:
            print("the run that saves the earlier pictures failed")
            return 1
        shutil.rmtree(os.path.join(base, "Pictures"), ignore_errors=True)
        rng = random.Random(seed)
        moments = [rng.uniform(0.05, 1.2 * length) for _ in range(kills)]
        with ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(lambda a: one_kill(program, base, env, *a),
                                    [(m, i) for i, m in enumerate(moments)]))
        failures = [r for r in results if isinstance(r, str)]
        for f in failures:
            print(f)
        kept = {n: sum(1 for r in results if r == n) for n in range(EARLIER, EARLIER + 3)}
        print(f"{kills} kills (seed {seed}, a run {length:.2f} s), {len(failures)} failures; "
              "the album after them: " + ", ".join(f"{n} pictures {c} times"
                                                   for n, c in kept.items()))
        return 1 if failures else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
