#!/usr/bin/env python3
"""Whole-process start-up, for the program and for a bare Qt window, each RUNS
times: from launching the process until its window is on screen (the child
prints "shown") and until every screen is built and the event loop turns
("ready"). Prints the medians and the peak RSS."""
import os
import resource
import statistics
import subprocess
import sys
import time

RUNS = 20


def measure(binary, what):
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    shown, ready, rss = [], [], []
    for _ in range(RUNS):
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        start = time.perf_counter()
        child = subprocess.Popen([binary, f"--once={what}"], env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for word, times in (("shown", shown), ("ready", ready)):
            if child.stdout.readline().strip() != word:
                sys.exit(f"{binary} --once={what} did not say {word}")
            times.append((time.perf_counter() - start) * 1000)
        child.wait()
        rss.append(max(before, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))
    return statistics.median(shown), statistics.median(ready), max(rss) / 1024


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/bench/tesmaryn_bench"
    bare = measure(binary, "bare")
    program = measure(binary, "tesmaryn")
    print("medians of %d runs    on screen   all built   peak RSS" % RUNS)
    print(f"bare window            {bare[0]:6.1f} ms   {bare[1]:6.1f} ms   {bare[2]:5.1f} MiB")
    print(f"tesmaryn main menu     {program[0]:6.1f} ms   {program[1]:6.1f} ms   {program[2]:5.1f} MiB")
    print(f"ratio on screen        {program[0] / bare[0]:6.2f}")


if __name__ == "__main__":
    main()
