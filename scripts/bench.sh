#!/usr/bin/env bash
# Builds the benchmarks optimised (build-bench/), runs the pairs "<Name>_Ours" /
# "<Name>_Baseline", and prints for every pair one line: RATIO <Name> <ours/baseline>
# (time per iteration, the median where a benchmark repeats; below 1 means ours is
# faster), the pair named without its run options (scripts/bench-ratios.py).
# Usage: scripts/bench.sh [benchmark program name ...]   (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh
# The libraries that allow it and the benchmark programs are compiled in batches of
# files (unity build), as scripts/test.sh compiles them: a fresh build parses the
# outside headers (Qt, OGRE) once per batch instead of once per file.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTANE_UNITY_LIBRARIES=ON -DVELTANE_UNITY_TESTS=ON >/dev/null
cmake --build build-bench -j "$JOBS" --target benchmarks

programs=("$@")
if [ "${#programs[@]}" -eq 0 ]; then
  mapfile -t programs < <(find build-bench/bench -maxdepth 1 -type f -executable -printf '%f\n' | sort)
fi
# Programs that draw need an X display; without one they get a virtual one.
display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
fi
# Only the pairs run here; the benchmarks that stand alone (the light-map bake times,
# the kd-tree build, frames without the copy and the like) run when a program is
# started by hand. Each pair's benchmarks run for at least 0.1 s of measured time
# rather than Google Benchmark's 0.5 s: enough iterations for the ratios, in a fifth
# of the time. Those whose goals need longer runs or medians say so themselves
# (MinTime, Iterations, Repetitions), which this does not override. A program run by
# hand gets the default.
stamp() { printf -- '-- %s (at %d min %02d s)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)) >&2; }
stamp "built"
for program in "${programs[@]}"; do
  stamp "$program"
  out=$(mktemp)
  (cd build-bench/bench && "${display[@]}" "./$program" --benchmark_filter='_Ours|_Baseline' --benchmark_min_time=0.1 \
    --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >&2)
  python3 scripts/bench-ratios.py "$out"
  rm -f "$out"
done
stamp "done"
