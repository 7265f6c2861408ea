#!/usr/bin/env python3
"""Prints the ratios of benchmark runs from Google Benchmark's JSON output files."""
import json
import sys

# (numerator, denominator, goal): the ratio must stay at or below the goal; None means no goal.
RATIOS = [
    ("BM_ReadWorkbook", "BM_PugixmlSameOutput", 0.4),
    ("BM_ReadWorkbook", "BM_QXmlStreamReaderSameOutput", 0.06),
    ("BM_ReadWorkbook", "BM_Memcpy", None),
    ("BM_RenderDrawingCold", "BM_DecodePngOfTheSameSize", None),
    ("BM_RenderDrawingCached", "BM_DecodePngOfTheSameSize", None),
]


def times(report):
    """CPU time per iteration in nanoseconds, by benchmark name; the median when repeated."""
    unit = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    single, median = {}, {}
    for run in report["benchmarks"]:
        if run.get("error_occurred"):
            continue
        name = run.get("run_name", run["name"])
        value = run["cpu_time"] * unit[run.get("time_unit", "ns")]
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                median[name] = value
        else:
            single.setdefault(name, value)
    return {**single, **median}


def main():
    measured = {}
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            measured.update(times(json.load(f)))
    unmeasured = False
    print()
    print("Ratios (CPU time per iteration, median of the repetitions):")
    for numerator, denominator, goal in RATIOS:
        if numerator not in measured or denominator not in measured:
            print(f"  {numerator} / {denominator}: not measured")
            unmeasured = True
            continue
        ratio = measured[numerator] / measured[denominator]
        verdict = ""
        if goal is not None:
            verdict = f"  goal <= {goal}: " + ("met" if ratio <= goal else "NOT met")
        print(f"  {numerator} / {denominator} = {ratio:.3f}{verdict}")
    return 1 if unmeasured else 0


if __name__ == "__main__":
    sys.exit(main())
