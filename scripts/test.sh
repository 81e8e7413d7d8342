#!/usr/bin/env bash
# Sets the machine up, checks the format of changed files, who includes whom
# (scripts/check-includes.py) and that the README and docs/ lead where they say
# (scripts/check-docs.py), builds everything and runs every test:
#   1. the whole tree (build/), all tests;
#   2. the engine libraries again with AddressSanitizer and UndefinedBehaviorSanitizer,
#      built by clang with the fuzz targets (build-asan/), tests labelled "engine" (the
#      fuzz targets replay their seed corpora), and each header it compiles, compiled
#      on its own (scripts/check-self-contained.py);
#   3. the concurrency tests with ThreadSanitizer (build-tsan/), label "concurrency".
# CTest runs each test program whole once ("<program>.WholeProgram", its cases
# shuffled with a printed seed) in all three builds. In build/ it runs each test case in
# a process of its own as well, except in the programs whose fixtures take seconds to
# start (the graphics root, the editor engine, OpenCL, Qt WebKit) and in the program
# tests, whose every case starts a whole program (WHOLE_PROGRAM_ONLY in
# cmake/VeltaneTesting.cmake).
# Any failure or sanitizer report makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh

# Each step's start is stamped with the time since the script began and the CPU time
# its commands have used so far (user + system), so that a CI log shows where the time
# went.
cpu_record=$(mktemp)
trap 'rm -f "$cpu_record"' EXIT
stamp() { # <what>
  local elapsed=$SECONDS cpu
  times >"$cpu_record" # in this shell: its second line is what the finished commands used
  cpu=$(awk 'NR == 2 { split($1, user, /[ms]/); split($2, sys, /[ms]/); printf "%d", user[1] * 60 + user[2] + sys[1] * 60 + sys[2] }' "$cpu_record")
  printf -- '-- %s (at %d min %02d s; CPU so far %d min %02d s)\n' "$1" $((elapsed / 60)) $((elapsed % 60)) $((cpu / 60)) $((cpu % 60))
}
stamp "machine set up"

# The players confine themselves with Landlock where the kernel has it; the tests that
# need it skip without it. Say which it was, so that a log shows what was tested.
landlock_abi=$(python3 -c 'import ctypes; libc = ctypes.CDLL(None); print(max(libc.syscall(444, None, 0, 1), 0))' 2>/dev/null || echo 0)
if [ "${landlock_abi:-0}" -gt 0 ]; then landlock="Landlock ABI $landlock_abi"; else landlock="no Landlock (its tests skip)"; fi
kernel_line="kernel $(uname -sr) $(uname -m): $landlock"
echo "-- $kernel_line"

# The test programs and the libraries that allow it are compiled in batches of files
# (unity build): a fresh build parses the outside headers they share once per batch,
# not once per file. The debug information is line tables only (-g1): a backtrace or
# a sanitizer's report still names file and line, at a fraction of full -g's compile
# and link time; a build of your own keeps full -g for the debugger.
configure_and_build() { # <folder> <target> <cmake options...>
  local folder=$1 target=$2; shift 2
  stamp "configure $folder"
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DVELTANE_UNITY_TESTS=ON -DVELTANE_UNITY_LIBRARIES=ON "$@" >/dev/null
  stamp "build $folder"
  cmake --build "$folder" -j "$JOBS" --target "$target"
}

failures=()      # one line per failed stage, repeated at the end where a log's tail shows it
failed_output=() # what the failed tests said, also repeated at the end

# The tests share one X server. "-noreset": an X server resets when its last client
# leaves, and a connection made during the reset is refused, so a test that connects
# just as another's program ends would fail for nothing.
run_tests() { # <folder> <ctest options...>
  local folder=$1; shift
  stamp "tests in $folder"
  if ! (cd "$folder" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j "$JOBS" "$@"); then
    failures+=("tests in $folder: $(tr '\n' ' ' <"$folder/Testing/Temporary/LastTestsFailed.log" 2>/dev/null)")
    failed_output+=("$(bash scripts/failed-output.sh "$folder")")
    return 1
  fi
}

status=0
echo "== format check (files changed since the style was set)"
bash scripts/format-check.sh || { status=1; failures+=("format check"); }

echo "== include rules (editor module layers, library floors)"
python3 scripts/check-includes.py || { status=1; failures+=("include rules"); }

echo "== README.md and docs/: links, anchors, and the paths, programs and targets they name"
python3 scripts/check-docs.py || { status=1; failures+=("docs check"); }

echo "== build and test (build/)"
configure_and_build build all
run_tests build || status=1

echo "== engine libraries and fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer, by clang (build-asan/)"
# A build folder keeps the compiler of its first configure: one made by another starts afresh.
grep -qs '^CMAKE_CXX_COMPILER:.*clang++' build-asan/CMakeCache.txt || rm -rf build-asan
CC=clang CXX=clang++ configure_and_build build-asan all -DVELTANE_ENGINE_ONLY=ON -DVELTANE_SANITIZE=address,undefined \
  -DVELTANE_FUZZ=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests build-asan -L engine || status=1

# The builds above compile in batches, where a header that lacks an include of its own
# compiles as long as a file before it brought the name in. Each header this build
# compiles is checked in a unit of its own (syntax only), as a build without batches
# would read it.
stamp "headers compiled on their own (build-asan/)"
python3 scripts/check-self-contained.py build-asan -j "$JOBS" $(git ls-files '*.h') ||
  { status=1; failures+=("headers that compile only inside their batch"); }

echo "== concurrency tests with ThreadSanitizer (build-tsan/)"
configure_and_build build-tsan concurrency_tests -DVELTANE_ENGINE_ONLY=ON -DVELTANE_SANITIZE=thread
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 run_tests build-tsan -L concurrency || status=1

stamp "done"
echo "-- $kernel_line"
if [ "$status" -ne 0 ]; then
  [ ${#failed_output[@]} -eq 0 ] || printf '%s\n' "${failed_output[@]}"
  printf 'failed: %s\n' "${failures[@]}"
  echo "test.sh: FAILED"
else
  echo "test.sh: all passed"
fi
exit "$status"
