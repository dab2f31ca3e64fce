#!/usr/bin/env python3
"""Whole-process start-up, for the program, a bare Qt window and a bare window
that draws one line of text, measured in turn RUNS times each: from launching
the process until its window is on screen (the child prints "shown"), until it
answers a click (the event loop turns with the window shown: "answers") and
until every screen is built ("ready"). Prints the medians, the peak RSS and
the first opening of each section screen."""
import os
import statistics
import subprocess
import sys
import time

RUNS = int(os.environ.get("RUNS", "20"))


ENV = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))


def once(binary, what, into):
    start = time.perf_counter()
    child = subprocess.Popen([binary, f"--once={what}"], env=ENV,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for word in ("shown", "answers", "ready"):
        if child.stdout.readline().strip() != word:
            sys.exit(f"{binary} --once={what} did not say {word}")
        into.setdefault(word, []).append((time.perf_counter() - start) * 1000)
    _, _, usage = os.wait4(child.pid, 0)
    into.setdefault("rss", []).append(usage.ru_maxrss / 1024)


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/bench/tesmaryn_bench"
    bare, text, program = {}, {}, {}
    for _ in range(RUNS):  # side by side: one of each in turn
        once(binary, "bare", bare)
        once(binary, "text", text)
        once(binary, "tesmaryn", program)
    print("medians of %d runs    on screen   answers   all built   peak RSS" % RUNS)
    for name, runs in (("bare window", bare), ("bare window, one text", text), ("tesmaryn main menu", program)):
        med = {k: statistics.median(v) for k, v in runs.items()}
        print(f"{name:22} {med['shown']:6.1f} ms {med['answers']:6.1f} ms {med['ready']:6.1f} ms"
              f"   {statistics.median(runs['rss']):5.1f} MiB")
    shown = {name: statistics.median(runs["shown"]) for name, runs in (("bare", bare), ("text", text),
                                                                     ("program", program))}
    print(f"ratio on screen        {shown['program'] / shown['bare']:6.2f} (goal 1.5); the first text costs "
          f"{shown['text'] - shown['bare']:.1f} of the {shown['program'] - shown['bare']:.1f} ms gap")
    print(f"ratio of peak RSS      {statistics.median(program['rss']) / statistics.median(bare['rss']):6.2f} (goal 2)")
    print(subprocess.run([binary, "--openings"], env=ENV, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True).stdout, end="")


if __name__ == "__main__":
    main()
