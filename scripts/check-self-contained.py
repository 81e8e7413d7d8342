#!/usr/bin/env python3
"""Compiles each C++ source and header of the repository on its own, and fails naming
every file that does not compile so.

A unity build compiles files in batches: a file that uses a name it does not include
then compiles as long as an earlier file of its batch brings the name in, and breaks
in any build that batches it otherwise or not at all. This check gives every file a
translation unit of its own, with the flags its target uses in a configured build
(the build's compile_commands.json; a unity batch stands for each file it includes),
and only checks the syntax (-fsyntax-only): nothing is generated.

A header is compiled as a unit that includes nothing but it, with the flags of a
target that compiles a source of the header's folder, else of one whose include path
holds the header. Headers and sources that no target of the build compiles (the
editor's in an engine-only build) are left out and counted.

Usage: scripts/check-self-contained.py <build folder> [-j N] [file ...]
  Without files, every tracked .cpp and .h of the repository; with files, those.
  The build must have been built (the generated headers, such as Qt's, must exist).
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNITY_INCLUDE = re.compile(r'#include\s+"([^"]+)"')
# Options that name the output of a compile, with the value that follows them.
OUTPUT_OPTIONS = {"-o", "-c", "-MF", "-MT", "-MQ"}


class Unit:
    """The compiler's arguments of one target, without output and input."""

    def __init__(self, directory, arguments):
        self.directory = directory
        self.arguments = arguments
        self.include_folders = [os.path.normpath(a[2:]) for a in arguments if a.startswith("-I") and len(a) > 2]


def strip_input_and_output(arguments, source):
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in OUTPUT_OPTIONS:
            skip = True
        elif argument not in ("-MD", "-MMD") and os.path.normpath(argument) != source:
            kept.append(argument)
    return kept


def read_units(build):
    """Each source the build compiles, with the unit of its target."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    sources = {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        unit = Unit(entry["directory"], strip_input_and_output(arguments, file))
        batch = [file]
        if "/Unity/unity_" in file:
            with open(file, encoding="utf-8") as unity:
                batch = [os.path.normpath(name) for name in UNITY_INCLUDE.findall(unity.read())]
        for source in batch:
            sources.setdefault(source, unit)
    return sources


def unit_for_header(header, sources):
    folder = os.path.dirname(header)
    for source, unit in sources.items():
        if os.path.dirname(source) == folder:
            return unit
    best, best_length = None, -1
    for unit in sources.values():
        for include in unit.include_folders:
            if (folder == include or folder.startswith(include + os.sep)) and len(include) > best_length:
                best, best_length = unit, len(include)
    return best


def tracked_files():
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "*.cpp", "*.h"], check=True, capture_output=True,
                            text=True).stdout.split()
    return [os.path.join(ROOT, name) for name in listed]


def check(file, unit):
    """None when file compiles on its own, else what the compiler said."""
    if file.endswith(".h"):
        command = unit.arguments + ["-fsyntax-only", "-x", "c++", "-"]
        text = '#include "%s"\n' % file
    else:
        command = unit.arguments + ["-fsyntax-only", file]
        text = None
    done = subprocess.run(command, cwd=unit.directory, input=text, capture_output=True, text=True)
    return None if done.returncode == 0 else done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=os.cpu_count())
    parser.add_argument("files", nargs="*")
    options = parser.parse_intermixed_args()

    sources = read_units(os.path.abspath(options.build))
    files = [os.path.abspath(f) for f in options.files] or tracked_files()
    work, skipped = [], 0
    for file in files:
        unit = sources.get(file) if file.endswith(".cpp") else unit_for_header(file, sources)
        if unit is None:
            skipped += 1
        else:
            work.append((file, unit))

    with ThreadPoolExecutor(max_workers=options.j) as pool:
        results = list(pool.map(lambda item: (item[0], check(*item)), work))
    failed = [(file, said) for file, said in results if said is not None]
    for file, said in failed:
        print("== %s does not compile on its own:\n%s" % (os.path.relpath(file, ROOT), said))
    print("self-contained check: %d files compiled on their own, %d failed, %d not built here" %
          (len(work), len(failed), skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
