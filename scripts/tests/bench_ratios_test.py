#!/usr/bin/env python3
"""The benchmark ratios' script on reports shaped as Google Benchmark writes them."""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "bench-ratios.py")
SPEC = importlib.util.spec_from_file_location("bench_ratios", SCRIPT)
bench_ratios = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(bench_ratios)


def run(name, real_time, unit="ns", **fields):
    """One iteration run as the JSON report lists it."""
    record = {"name": name, "run_name": name, "run_type": "iteration", "real_time": real_time, "time_unit": unit}
    record.update(fields)
    return record


def repeated(name, times, median, unit="ns"):
    """A benchmark with repetitions: its runs, then its aggregates (the median among them)."""
    records = [run(name, time, unit, repetitions=len(times), repetition_index=i) for i, time in enumerate(times)]
    for aggregate, value in (("mean", sum(times) / len(times)), ("median", median), ("stddev", 1.0)):
        records.append({"name": name + "_" + aggregate, "run_name": name, "run_type": "aggregate",
                        "aggregate_name": aggregate, "real_time": value, "time_unit": unit})
    return records


class PlainNames(unittest.TestCase):
    def test_run_options_leave_the_name_and_the_arguments_stay(self):
        cases = [
            ("GetObject100_Ours/iterations:2000/repeats:5/manual_time", "GetObject100_Ours"),
            ("WorkQueueThroughput_Baseline/iterations:6/repeats:5/manual_time", "WorkQueueThroughput_Baseline"),
            ("RenderOneFrame_Ours/10000/min_time:0.500/real_time", "RenderOneFrame_Ours/10000"),
            ("SceneTreeBuildGrowth_Ours/50000/iterations:6/repeats:5/manual_time", "SceneTreeBuildGrowth_Ours/50000"),
            ("EditorStart_Ours/iterations:10", "EditorStart_Ours"),
            ("Load_Ours/process_time/min_warmup_time:1", "Load_Ours"),
            ("Save_Ours", "Save_Ours"),
            ("Pairs_Ours/size:64/threads:2", "Pairs_Ours/size:64/threads:2"),
        ]
        for name, plain in cases:
            with self.subTest(name=name):
                self.assertEqual(bench_ratios.plain_name(name), plain)


class Ratios(unittest.TestCase):
    def test_pairs_are_printed_under_their_plain_names(self):
        benchmarks = (repeated("GetObject100_Ours/iterations:2000/repeats:5/manual_time", [3, 4, 5, 6, 7], 4.0)
                      + repeated("GetObject100_Baseline/iterations:2000/repeats:5/manual_time", [2, 2, 2, 2, 2], 2.0)
                      + [run("LoadScene_Ours/10000", 150.0, "ms"), run("LoadScene_Baseline/10000", 100.0, "ms"),
                         run("LoadScene_Ours/1000", 12.0, "ms"), run("LoadScene_Baseline/1000", 12.0, "ms")])
        lines, warnings = bench_ratios.ratios(benchmarks)
        self.assertEqual(lines, [("GetObject100", 2.0), ("LoadScene/1000", 1.0), ("LoadScene/10000", 1.5)])
        self.assertEqual(warnings, [])

    def test_a_repeated_benchmark_counts_with_its_median_not_its_last_run(self):
        benchmarks = repeated("Frame_Ours/repeats:3", [1.0, 9.0, 3.0], 3.0) + repeated("Frame_Baseline/repeats:3",
                                                                                       [2.0, 2.0, 2.0], 2.0)
        self.assertEqual(bench_ratios.ratios(benchmarks)[0], [("Frame", 1.5)])

    def test_the_two_sides_compare_in_one_unit(self):
        benchmarks = [run("Startup_Ours", 60.0, "ms"), run("Startup_Baseline", 30000.0, "us")]
        self.assertEqual(bench_ratios.ratios(benchmarks)[0], [("Startup", 2.0)])

    def test_a_failed_run_or_a_side_alone_prints_nothing(self):
        benchmarks = [run("Save_Ours", 5.0), run("Save_Baseline", 1.0, error_occurred=True, error_message="no disk"),
                      run("Lonely_Ours", 1.0), run("Alone", 1.0)]
        self.assertEqual(bench_ratios.ratios(benchmarks)[0], [])

    def test_runs_that_differ_only_in_their_options_keep_their_full_names(self):
        benchmarks = [run("Grow_Ours/iterations:5", 2.0), run("Grow_Baseline/iterations:5", 1.0),
                      run("Grow_Ours/iterations:50", 3.0), run("Grow_Baseline/iterations:50", 1.0)]
        lines, warnings = bench_ratios.ratios(benchmarks)
        self.assertEqual(lines, [("Grow/iterations:5", 2.0), ("Grow/iterations:50", 3.0)])
        self.assertEqual(len(warnings), 2)
        self.assertIn("Grow_Ours", warnings[0] + warnings[1])


class Program(unittest.TestCase):
    def test_the_script_prints_ratio_lines_with_three_digits(self):
        report = {"context": {}, "benchmarks": [run("WorkQueueThroughput_Ours/iterations:6/manual_time", 1.0),
                                                run("WorkQueueThroughput_Baseline/iterations:6/manual_time", 3.0)]}
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as file:
            json.dump(report, file)
        try:
            output = subprocess.run([sys.executable, SCRIPT, file.name], capture_output=True, text=True, check=True)
        finally:
            os.unlink(file.name)
        self.assertEqual(output.stdout, "RATIO WorkQueueThroughput 0.333\n")


if __name__ == "__main__":
    unittest.main()
