#!/usr/bin/env python3
"""Counts the instructions of one run each of the start-up probe and the floor program under
callgrind and prints the ratio of probe to floor.

Usage: startupinstructions.py PROBE FLOOR
Unlike wall time, the count hardly moves with the machine's load, so one run of each will do.
The caller sets QT_QPA_PLATFORM and the scratch folders (XDG_CONFIG_HOME, XDG_RUNTIME_DIR), as
for the timed runs.
"""
import os
import re
import subprocess
import sys
import tempfile

GOAL = 1.04
TOTAL = re.compile(r"^summary: (\d+)$", re.MULTILINE)


def instructions(program, folder):
    """Instructions executed by one run of program, in all of its threads."""
    output = os.path.join(folder, "callgrind.out")
    run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={output}",
                          program], timeout=600, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(f"{program} failed under callgrind with exit code {run.returncode}:\n{run.stderr}")
    with open(output, encoding="utf-8") as f:
        match = TOTAL.search(f.read())
    if not match:
        sys.exit(f"no instruction count in callgrind's output for {program}")
    return int(match.group(1))


def main():
    probe, floor = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        probe_count = instructions(probe, folder)
        floor_count = instructions(floor, folder)
    ratio = probe_count / floor_count
    verdict = "met" if ratio <= GOAL else "NOT met"
    print("instructions, one run each under callgrind:")
    print(f"  probe: {probe_count:,}")
    print(f"  floor: {floor_count:,}")
    print(f"  instruction ratio probe / floor = {ratio:.4f}  goal <= {GOAL:.2f}: {verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
