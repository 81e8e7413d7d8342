#!/usr/bin/env python3
"""Compiles each C++ source and header of the repository on its own, and fails naming
every file that does not compile so.

A unity build compiles files in batches: a file that uses a name it does not include
then compiles as long as an earlier file of its batch brings the name in, and breaks
in any build that batches it otherwise or not at all. This check gives every file a
translation unit of its own, with the flags its target uses in a configured build
(the build's compile_commands.json; a unity batch stands for each file it includes),
and only checks the syntax (-fsyntax-only): nothing is generated.

A header is compiled as a unit that includes nothing but it, with the flags of the
targets whose files include it (the build's dependency records tell which): it must
compile with those of one of them. Headers and sources that no target of the build
compiles (the editor's in an engine-only build) are left out and counted.

Usage: scripts/check-self-contained.py <build folder> [-j N] [file ...]
  Without files, every tracked .cpp and .h of the repository; with files, those.
  The build must have been built: the generated headers (Qt's) must exist, and
  ninja's records of the headers each object read.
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
# A header that does not compile with the flags of its first users is tried with at
# most this many of them: a header of a library built twice compiles in each build.
USERS_TRIED = 3


class Unit:
    """The compiler's arguments of one target, without output and input."""

    def __init__(self, directory, arguments):
        self.directory = directory
        self.arguments = arguments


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
    """Each source the build compiles with the unit of its target, and each header its
    objects read with the units of the targets that read it."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    sources, by_object = {}, {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        unit = Unit(entry["directory"], strip_input_and_output(arguments, file))
        if "-o" in arguments:
            by_object[os.path.normpath(arguments[arguments.index("-o") + 1])] = unit
        batch = [file]
        if "/Unity/unity_" in file:
            with open(file, encoding="utf-8") as unity:
                batch = [os.path.normpath(name) for name in UNITY_INCLUDE.findall(unity.read())]
        for source in batch:
            sources.setdefault(source, [unit])
    headers = {}
    records = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                             text=True).stdout
    unit = None
    for line in records.splitlines():
        if not line.startswith(" "):
            unit = by_object.get(os.path.normpath(line.split(":", 1)[0]))
        elif unit is not None and line.strip().endswith(".h"):
            users = headers.setdefault(os.path.normpath(os.path.join(build, line.strip())), [])
            # Only the first few are ever tried.
            if len(users) < USERS_TRIED and unit not in users:
                users.append(unit)
    return sources, headers


def tracked_files():
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "*.cpp", "*.h"], check=True, capture_output=True,
                            text=True).stdout.split()
    return [os.path.join(ROOT, name) for name in listed]


def check(file, units):
    """None when file compiles on its own with the flags of one of the units, else
    what the compiler said with the first."""
    said = None
    for unit in units[:USERS_TRIED]:
        if file.endswith(".h"):
            command, text = unit.arguments + ["-fsyntax-only", "-x", "c++", "-"], '#include "%s"\n' % file
        else:
            command, text = unit.arguments + ["-fsyntax-only", file], None
        done = subprocess.run(command, cwd=unit.directory, input=text, capture_output=True, text=True)
        if done.returncode == 0:
            return None
        said = said or done.stderr
    return said


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=os.cpu_count())
    parser.add_argument("files", nargs="*")
    options = parser.parse_intermixed_args()

    sources, headers = read_units(os.path.abspath(options.build))
    files = [os.path.abspath(f) for f in options.files] or tracked_files()
    work = [(file, sources.get(file) or headers.get(file)) for file in files]
    skipped = sum(1 for _, units in work if not units)
    work = [(file, units) for file, units in work if units]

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
