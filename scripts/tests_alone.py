#!/usr/bin/env python3
"""Checks that every test program passes when built alone.

    python3 scripts/tests_alone.py build [-j4] [-R regex]

A test program built on its own (`cmake --build build --target test_x`) gets only what its
target depends on; a program that reads a run-time file (translations, skins, the device
fixture, another program) without a dependency on the target that makes it fails then, with
no hint. Rebuilding the tree per program would take hours, so this runs each program in a
complete build (build it first) with every run-time file its own target does not make moved
aside: the files under bin/, tests/bin/ and tools/bin/ that the build makes, and the skin
folder (made with tools/skingen/skins.stamp). Programs that miss the same files run side by
side (ctest -j). The build folder is restored afterwards, also on Ctrl+C. Prints the
programs that failed and exits 1 if there are any.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

RUNTIME_FOLDERS = ("bin/", "tests/bin/", "tools/bin/")
SKIN_STAMP = "tools/skingen/skins.stamp"


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", build, *args], check=True, capture_output=True, text=True).stdout


def runtime_files(build):
    """Run-time files the build makes: {what a test must depend on: path to hide}."""
    files = {}
    for line in ninja(build, "-t", "targets", "all").splitlines():
        out = line.rsplit(":", 1)[0]
        if out.startswith(RUNTIME_FOLDERS) and os.path.isfile(os.path.join(build, out)):
            files[out] = out
    if os.path.isdir(os.path.join(build, "bin/skin")):
        files[SKIN_STAMP] = "bin/skin"
    return files


class Graph:
    """Everything a node of the build graph is made from, read through `ninja -t query`."""

    def __init__(self, build):
        self.build = build
        self.inputs = {}

    def relative(self, node):
        prefix = self.build + "/"
        return node[len(prefix) :] if node.startswith(prefix) else node

    def _query(self, nodes):
        text = ninja(self.build, "-t", "query", *nodes)
        node = None
        section = None
        for line in text.splitlines():
            if not line.startswith(" "):
                node = line.rstrip(":")
                self.inputs.setdefault(node, set())
                section = None
            elif line.strip() in ("outputs:",) or line.strip().startswith("input:"):
                section = "in" if line.strip().startswith("input:") else "out"
            elif section == "in":
                self.inputs[node].add(self.relative(line.strip().lstrip("|").strip()))

    def closure(self, target):
        seen = {target}
        pending = [target]
        while pending:
            unknown = [n for n in pending if n not in self.inputs]
            for i in range(0, len(unknown), 200):
                self._query(unknown[i : i + 200])
            nxt = []
            for n in pending:
                for i in self.inputs.get(n, ()):
                    if i not in seen and not i.startswith("/usr/"):
                        seen.add(i)
                        nxt.append(i)
            pending = nxt
        return seen


def test_programs(build, pattern):
    """{program: [ctest names]} of the registered tests run by a program in tests/bin."""
    listing = subprocess.run(["ctest", "-N"], cwd=build, check=True, capture_output=True, text=True).stdout
    programs = {}
    for name in re.findall(r"Test\s+#\d+: (\S+)", listing):
        program = name.split(".")[0]
        if not os.path.isfile(os.path.join(build, "tests/bin", program)):
            continue  # a script or cmake test, not a program
        if pattern and not re.search(pattern, name):
            continue
        programs.setdefault(program, []).append(name)
    return programs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=4, help="programs at a time (default 4)")
    parser.add_argument("-R", dest="pattern", help="only tests whose name matches")
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    files = runtime_files(build)
    graph = Graph(build)
    programs = test_programs(build, args.pattern)
    # No test runs another test program: they stay, so that programs can share a run.
    for program in test_programs(build, None):
        files.pop("tests/bin/" + program, None)
    groups = {}
    for program in sorted(programs):
        made = graph.closure("tests/bin/" + program)
        missing = tuple(sorted(path for node, path in files.items() if node not in made))
        groups.setdefault(missing, []).append(program)

    aside = tempfile.mkdtemp(prefix="tests-alone-")
    failed = []
    try:
        for missing, members in groups.items():
            moved = []
            try:
                for path in missing:
                    target = os.path.join(aside, path)
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.move(os.path.join(build, path), target)
                    moved.append(path)
                names = [n for p in members for n in programs[p]]
                regex = "^(" + "|".join(re.escape(n) for n in names) + ")$"
                run = subprocess.run(["ctest", "-j", str(args.j), "-R", regex], cwd=build, capture_output=True, text=True)
                bad = re.findall(r"^\s*\d+ - (\S+) \(", run.stdout, re.M)
                for name in bad:
                    program = name.split(".")[0]
                    if program not in failed:
                        failed.append(program)
                print(f"{len(members)} program(s) without {len(missing)} run-time file(s): {len(bad)} test(s) failed",
                      flush=True)
            finally:
                for path in reversed(moved):
                    shutil.move(os.path.join(aside, path), os.path.join(build, path))
    finally:
        shutil.rmtree(aside, ignore_errors=True)

    print(f"{len(programs)} program(s) checked, {len(failed)} failed alone")
    for program in sorted(failed):
        print("  " + program)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
