#!/usr/bin/env python3
"""Measures how soon `tavolario-cli watch` shows a result after the settle
time (one second after the newest file's last write): a played evening's
OUT files are put back into a folder one result at a time, a second and a
half apart, and each line `watch` prints is timed against the write it
follows. Prints the delays after the settle time, the share within 100 ms
and how many readings each change brought (one is the goal).
With --windows the folder is followed by the windows' LiveWatch instead
(build/bench/tavolario-live-probe, which prints a line per reading put in
place, built with the benchmarks).
Usage: scripts/measure-live.py [--windows] [CHANGES] (default 20)."""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SETTLE = 1.0
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
cli = os.path.join(root, "build", "tavolario-cli")
arguments = sys.argv[1:]
windows = "--windows" in arguments
if windows:
    arguments.remove("--windows")
changes = int(arguments[0]) if arguments else 20

scratch = tempfile.mkdtemp()
try:
    played, live = os.path.join(scratch, "giocata"), os.path.join(scratch, "serata")
    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    subprocess.run([cli, "generate", "--kind", "Mitchell", "--tables", "12", "--boards-per-round", "2",
                    "--per-table", "--folder", played], **quiet)
    subprocess.run([cli, "play", "--folder", played, "--per-table", "--seed", "3"], **quiet)
    os.makedirs(live)
    for name in os.listdir(played):
        if name.startswith("IN_"):
            shutil.copy(os.path.join(played, name), live)
    results = {}
    for name in sorted(os.listdir(played)):
        if name.startswith("OUT_T"):
            with open(os.path.join(played, name), "rb") as f:
                results[name] = f.read().split(b"\r\n")
    # The first line of every file, so that the first change is a result too.
    for name, lines in results.items():
        with open(os.path.join(live, name), "wb") as f:
            f.write(lines[0] + b"\r\n")
    shown = []
    follower = ([os.path.join(root, "build", "bench", "tavolario-live-probe"), live, "--per-table"] if windows
                else [cli, "watch", "--folder", live, "--per-table"])
    watch = subprocess.Popen(follower, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def follow():
        for _ in watch.stdout:
            shown.append(time.monotonic())

    threading.Thread(target=follow, daemon=True).start()
    time.sleep(2.5)
    shown.clear()
    delays, readings, names, kept = [], [], sorted(results), {name: 1 for name in results}
    for k in range(changes):
        name = names[k % len(names)]
        kept[name] += 1
        before = len(shown)
        with open(os.path.join(live, name), "wb") as f:
            f.write(b"\r\n".join(results[name][:kept[name]]) + b"\r\n")
        written = time.monotonic()
        deadline = written + SETTLE + 3.0
        while len(shown) == before and time.monotonic() < deadline:
            time.sleep(0.005)
        if len(shown) > before:
            delays.append((shown[before] - written - SETTLE) * 1000)
        # Quiet until a second after the settle time, so that no late line
        # of this change is taken for the next one's.
        time.sleep(max(0.0, written + SETTLE + 1.0 - time.monotonic()))
        readings.append(len(shown) - before)
    watch.terminate()
    delays.sort()
    print("changes: %d, shown: %d" % (changes, len(delays)))
    if delays:
        print("after the settle time (ms): min %.0f, median %.0f, max %.0f" %
              (delays[0], delays[len(delays) // 2], delays[-1]))
    early = [d for d in delays if d < -50]
    within = sum(1 for d in delays if -50 <= d <= 100)
    print("within 100 ms: %d of %d (%.0f %%)" % (within, changes, 100.0 * within / changes))
    if early:
        print("shown before the settle time: %d (%s ms)" % (len(early), ", ".join("%.0f" % d for d in early)))
    print("readings per change: %s" % ", ".join("%d: %d changes" % (n, readings.count(n))
                                                 for n in sorted(set(readings))))
finally:
    shutil.rmtree(scratch)
