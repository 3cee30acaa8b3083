#!/usr/bin/env python3
"""Times the programs' start-up to the first menu: each program started RUNS times in a demo
office on an 80 x 25 pseudo-terminal, the clock stopped when the main menu's title has been
drawn; prints the median and the fastest run.
Usage: startup.py BUILD_DIR [RUNS]"""
import os
import pty
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
# The main menu's title as the terminal receives it (UTF-8); the menu is drawn when the
# title has come and the terminal has been quiet for 50 ms after the last bytes (not counted).
TITLE = "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α".encode("utf-8")


def first_menu(program, office):
    """Seconds from the start of `program` until its first menu is on the terminal."""
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(office)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   LINES="25", COLUMNS="80")
        os.execve(program, [program], env)
    seen = b""
    drawn = None
    while True:
        ready, _, _ = select.select([fd], [], [], 0.05 if drawn else 5)
        if not ready:
            break  # the menu is drawn and the program waits for a key
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
        if drawn is None and TITLE in seen:
            drawn = time.perf_counter()
        elif drawn is not None:
            drawn = time.perf_counter()  # still drawing
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(fd)
    if drawn is None:
        sys.exit("%s: no menu on the terminal" % program)
    return drawn - start


with tempfile.TemporaryDirectory() as work:
    for name in ("permpay", "subpay"):
        program = os.path.join(build, name)
        office = os.path.join(work, name)
        subprocess.run([program, "--init", office, "--demo"], check=True,
                       stdout=subprocess.DEVNULL)
        times = sorted(first_menu(program, office) for _ in range(runs))
        print("%-8s start-up to the first menu  median %5.1f ms  fastest %5.1f ms  (%d runs)"
              % (name, statistics.median(times) * 1000, times[0] * 1000, runs))
