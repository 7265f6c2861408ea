#!/usr/bin/env python3
"""Prints the diary's ratios to the sqlite3 shell from kelvado_diary_bench's JSON output.

The times are wall-clock times: a commit waits for the disk, not for the processor. A shell run
does many statements; its counter "statements" says how many to divide its time by.
"""
import json
import sys

RATIOS = [
    ("storing one set", "BM_DiaryStoreSet", "BM_ShellStoreSet"),
    ("one exercise's history", "BM_DiaryHistory", "BM_ShellHistory"),
]

UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def per_statement(report):
    """Nanoseconds per statement by benchmark name: the median when repeated."""
    single, median = {}, {}
    for run in report["benchmarks"]:
        if run.get("error_occurred"):
            continue
        # "BM_DiaryHistory/real_time": the benchmark's name without how it was timed.
        name = run.get("run_name", run["name"]).split("/")[0]
        aggregate = run.get("run_type") == "aggregate"
        if aggregate and run.get("aggregate_name") != "median":
            continue
        value = run["real_time"] * UNIT[run.get("time_unit", "ns")] / run.get("statements", 1)
        if aggregate:
            median[name] = value
        else:
            single.setdefault(name, value)
    return {**single, **median}


def main():
    measured = {}
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            measured.update(per_statement(json.load(f)))
    unmeasured = False
    print()
    print("Diary / sqlite3 shell (wall time per statement, median of the repetitions):")
    for what, ours, shell in RATIOS:
        if ours not in measured or shell not in measured:
            print(f"  {what}: not measured")
            unmeasured = True
            continue
        print(f"  {what}: {measured[ours] / 1e3:.1f} us / {measured[shell] / 1e3:.1f} us"
              f" = {measured[ours] / measured[shell]:.2f}")
    return 1 if unmeasured else 0


if __name__ == "__main__":
    sys.exit(main())
