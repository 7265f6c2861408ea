#!/usr/bin/env python3
"""Runs the start-up probe and the floor program alternately and prints the median ratios.

Usage: startuppairs.py PROBE FLOOR PAIRS
Wall time is taken around each run; peak memory is the maximum resident set size that
/usr/bin/time -v reports. The caller sets QT_QPA_PLATFORM and XDG_CONFIG_HOME.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

PEAK_RSS = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")


def measure(program, report):
    """Wall seconds and peak RSS in KiB of one run of program."""
    start = time.perf_counter()
    run = subprocess.run(["/usr/bin/time", "-v", "-o", report, program], timeout=60,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    wall = time.perf_counter() - start
    if run.returncode != 0:
        sys.exit(f"{program} failed with exit code {run.returncode}:\n{run.stderr}")
    with open(report, encoding="utf-8") as f:
        match = PEAK_RSS.search(f.read())
    if not match:
        sys.exit(f"no peak memory in /usr/bin/time's report for {program}")
    return wall, int(match.group(1))


def main():
    probe, floor, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "time.txt")
        # One unmeasured run of each, so that both start from warm caches.
        measure(probe, report)
        measure(floor, report)
        runs = {probe: [], floor: []}
        for pair in range(pairs):
            # Alternate which runs first, so that neither always follows the other.
            order = (probe, floor) if pair % 2 == 0 else (floor, probe)
            for program in order:
                runs[program].append(measure(program, report))

    def medians(program):
        walls, peaks = zip(*runs[program])
        return statistics.median(walls), statistics.median(peaks)

    probe_wall, probe_peak = medians(probe)
    floor_wall, floor_peak = medians(floor)
    wall_ratio = probe_wall / floor_wall
    peak_ratio = probe_peak / floor_peak
    print(f"{pairs} pairs, medians:")
    print(f"  probe: {probe_wall * 1000:.1f} ms, {probe_peak} KiB peak")
    print(f"  floor: {floor_wall * 1000:.1f} ms, {floor_peak} KiB peak")
    for what, ratio in (("wall time", wall_ratio), ("peak memory", peak_ratio)):
        verdict = "met" if ratio <= 1.10 else "NOT met"
        print(f"  {what} ratio probe / floor = {ratio:.3f}  goal <= 1.10: {verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
