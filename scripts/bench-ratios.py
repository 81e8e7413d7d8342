#!/usr/bin/env python3
"""Prints one line "RATIO <name> <ours/baseline>" for each benchmark pair of a Google
Benchmark JSON report: "<Name>_Ours..." against "<Name>_Baseline...".

The time is the real time per iteration, or the median where a benchmark repeats;
below 1 means ours is faster. A pair is printed under its plain name: the function's
name and the arguments that size the work ("GetObject100", "RenderOneFrame/10000"),
without the options that only say how the benchmark runs (iterations:, repeats:,
min_time:, manual_time...), so that one pair keeps one name from run to run while
its options change.

Usage: scripts/bench-ratios.py <report.json>
"""
import json
import re
import sys

# Parts of a benchmark's name that Google Benchmark appends for its run options.
RUN_OPTION = re.compile(r"^(?:(?:iterations|repeats|min_time|min_warmup_time):.*|manual_time|real_time|process_time)$")

# Times in nanoseconds: the two sides of a pair may report in different units.
NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def plain_name(name):
    """The name without the run options: "A_Ours/10000/iterations:6/manual_time" gives "A_Ours/10000"."""
    return "/".join(part for part in name.split("/") if not RUN_OPTION.match(part))


def time_of(benchmark):
    return benchmark["real_time"] * NANOSECONDS[benchmark.get("time_unit", "ns")]


def run_times(benchmarks):
    """Each run's time under its full name, a repeated benchmark's median taking its place."""
    runs = {}
    for benchmark in benchmarks:
        if benchmark.get("error_occurred"):
            continue
        if benchmark.get("run_type", "iteration") == "iteration":
            runs.setdefault(benchmark.get("run_name", benchmark["name"]), time_of(benchmark))
    for benchmark in benchmarks:
        if benchmark.get("aggregate_name") == "median" and not benchmark.get("error_occurred"):
            runs[benchmark["run_name"]] = time_of(benchmark)
    return runs


def ratios(benchmarks):
    """(name, ours / baseline) for every pair, sorted by name; also the warnings."""
    runs = run_times(benchmarks)
    full_names = {}
    for name in runs:
        full_names.setdefault(plain_name(name), []).append(name)
    warnings = []
    named = {}
    for plain, names in full_names.items():
        if len(names) == 1:
            named[plain] = runs[names[0]]
            continue
        # Two runs that differ only in their options: the plain name cannot tell them apart.
        warnings.append("runs %s share the plain name %s: printed under their full names"
                        % (", ".join(sorted(names)), plain))
        named.update((name, runs[name]) for name in names)
    lines = []
    for name, ours in sorted(named.items()):
        head, sep, tail = name.partition("_Ours")
        if not sep:
            continue
        baseline = named.get(head + "_Baseline" + tail)
        if baseline:
            lines.append((head + tail, ours / baseline))
    return lines, warnings


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    with open(argv[1]) as report:
        benchmarks = json.load(report)["benchmarks"]
    lines, warnings = ratios(benchmarks)
    for warning in warnings:
        print("bench-ratios: " + warning, file=sys.stderr)
    for name, ratio in lines:
        print("RATIO %s %.3g" % (name, ratio))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
