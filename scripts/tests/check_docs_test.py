#!/usr/bin/env python3
"""The docs checker on small trees, each page with one line planted."""
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("check_docs", os.path.join(HERE, "..", "check-docs.py"))
check_docs = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(check_docs)

# A tree like the repository's: its CMake files make targets the ways the repository's
# do, and its pages have headings the links below lead to.
TREE = {
    "CMakeLists.txt": """
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# add_executable(CommentedOut main.cpp)
function(veltane_add_tests name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SOURCES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${CMAKE_BINARY_DIR}/tests/${name})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIR})
endfunction()
function(editor_test_program name)
  veltane_add_tests(${name} SOURCES a.cpp LABELS editor)
endfunction()
function(veltane_add_fuzz_target name)
  set(program ${name})
  add_executable(${program} a.cpp)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_test(NAME fuzz_replay_${name} COMMAND ${program})
  set_tests_properties(fuzz_replay_${name} PROPERTIES LABELS fuzz)
endfunction()
add_executable(Player main.cpp)
add_executable(SeedWriter seeds.cpp)
set_target_properties(SeedWriter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
add_custom_target(benchmarks)
veltane_add_tests(core_tests SOURCES a.cpp LABELS engine concurrency)
veltane_add_tests(log_tests SOURCES a.cpp OUTPUT_DIR ${CMAKE_BINARY_DIR}/logs LABELS engine)
editor_test_program(editor_tests)
foreach(build IN ITEMS "" "Runtime")
  add_library(Codecs${build} SHARED a.cpp)
endforeach()
foreach(target mesh_fuzz wav_fuzz)
  veltane_add_fuzz_target(${target})
endforeach()
foreach(build IN ITEMS "" "Runtime")
  string(TOLOWER "${build}" suffix)
  if(suffix)
    set(suffix "_${suffix}")
  endif()
  veltane_add_tests(codecs${suffix}_tests SOURCES a.cpp LABELS engine)
endforeach()
""",
    "scripts/test.sh": "",
    "samples/harbour/json/4.json": "{}",
    "fuzz/corpus/mesh_fuzz/seed": "",
    "docs/other.md": "# Other\n\n## scripts/run.sh\n\n## The confinement's cost\n\n## Twice\n\n## Twice\n",
}

PAGE = "docs/page.md"

# (a line of docs/page.md, a piece of the fault or None when it is right)
CASES = [
    # links and anchors
    ("See [other](other.md).", None),
    ("See [gone](gone.md).", "no file docs/gone.md"),
    ("See [the README](../README.md).", None),
    ("See [run.sh](other.md#scriptsrunsh).", None),
    ("See [its cost](other.md#the-confinements-cost).", None),
    ("See [the second](other.md#twice-1).", None),
    ("See [a third](other.md#twice-2).", "no heading \"#twice-2\""),
    ("See [a heading](other.md#the-confinement-cost).", "no heading \"#the-confinement-cost\""),
    ("See [above](#the-page).", None),
    ("See [above](#not-here).", "no heading \"#not-here\""),
    ("See [the site](https://example.org/gone.md#nowhere).", None),
    ("![A picture](images/gone.png)", "no file docs/images/gone.png"),
    ("| `x` | see [gone](gone.md) |", "no file docs/gone.md"),
    ("Code is not a link: `[gone](gone.md)`.", None),
    # paths of the tree
    ("Run `scripts/test.sh`.", None),
    ("Run `scripts/gone.sh`.", "scripts/gone.sh: no such file"),
    ("Open `samples/harbour/json/4.json`.", None),
    ("The seeds: `fuzz/corpus/<target>`.", None),
    ("The seeds: `fuzz/seeds/<target>`.", "fuzz/seeds/<target>: no such file"),
    # programs in build folders, and after a cd
    ("    build/bin/Player --help", None),
    ("    build/tests/core_tests/core_tests --gtest_filter=A*", None),
    ("    build/bin/core_tests", "core_tests is built into build/tests/core_tests, not build/bin"),
    ("    cd build && tests/core_tests/core_tests", None),
    ("    cd build && build/tests/core_tests/core_tests", "not build/build/tests/core_tests"),
    ("    build-fuzz/fuzz/mesh_fuzz -runs=1 /tmp/found fuzz/corpus/mesh_fuzz", None),
    ("    xvfb-run -a -s \"-screen 0 1280x1024x24\" build/fuzz/SeedWriter fuzz/corpus", None),
    ("    build/logs/log_tests", None),
    ("    build/bin/Gone", "no program target Gone"),
    ("    cd build/bin && ./Player", None),
    ("    ./Gone <data root>", "no program target Gone"),
    ("Run `cd build/bin && ./Player`.", None),
    ("Its pictures go to `build/screenshots/`.", None),
    ("    cp -r samples/harbour build/bin/ && mkdir -p build/bin/mesh", None),
    ("    no-such-program-anywhere --help", "no program target, script or installed program"),
    ("    Player <data root> [1]", None),
    ("    build/bin/Player <data root> >/tmp/player.out 2>&1", None),
    # names of targets and labels
    ("The program `editor_tests` runs them.", None),
    ("The program `gone_tests` runs them.", "gone_tests: no such target"),
    ("Fuzz `wav_fuzz` and `mesh_fuzz`.", None),
    ("Fuzz `gone_fuzz`.", "gone_fuzz: no such target"),
    # a name made from a variable that may be empty
    ("Both builds: `codecs_tests`, `codecs_runtime_tests`.", None),
    ("    build/tests/codecs_tests/codecs_tests", None),
    ("The program `codec_tests` runs them.", "codec_tests: no such target"),
    ("    cmake --build build --target benchmarks", None),
    ("    cmake --build build --target Gone", "Gone: no such target"),
    ("    cd build && ctest -L concurrency", None),
    ("    cd build && ctest -L fuzz", None),
    ("    cd build && ctest -L nothing", "no test has the label nothing"),
    ("| program | what |\n|---|---|\n| `Player`, `CodecsRuntime` | both |", None),
    ("| target | what |\n|---|---|\n| `Player`, `Gone` | one is gone |", "Gone: no such target"),
    ("| folder | what |\n|---|---|\n| `Gone` | not a table of targets |", None),
]


def write(root, name, text):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckDocsTest(unittest.TestCase):
    def check(self, line):
        with tempfile.TemporaryDirectory() as root:
            for name, text in TREE.items():
                write(root, name, text)
            write(root, "README.md", "# The tree\n\nSee [the page](docs/page.md#the-page).\n")
            write(root, PAGE, "# The page\n\nText.\n\n%s\n\nMore text.\n" % line)
            return check_docs.Checker(root).run()

    def test_each_planted_line(self):
        for line, fault in CASES:
            with self.subTest(line=line):
                faults = self.check(line)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])
                    self.assertTrue(faults[0].startswith(PAGE + ":"), faults[0])

    def test_the_fault_names_its_line(self):
        self.assertEqual(self.check("See [gone](gone.md).")[0].split(":")[1], "5")


if __name__ == "__main__":
    unittest.main()
