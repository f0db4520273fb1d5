#!/usr/bin/env python3
"""Prints the slowest tests of a ctest run with their share of their time-out, so that a
test creeping toward its limit shows before it fails.

    slowest.py <build dir> <junit file from ctest --output-junit> <default time-out> [count]

The time-outs come from the tests' TIMEOUT property (ctest --show-only=json-v1); a test
without one has the run's default (ctest --timeout).
"""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def main():
    build, junit, default = sys.argv[1], sys.argv[2], float(sys.argv[3])
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 12
    if not os.path.exists(junit):
        print(f"slowest tests: no {junit} (no tests ran)")
        return 0
    shown = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True)
    timeouts = {}
    for test in json.loads(shown.stdout).get("tests", []):
        timeout = default
        for prop in test.get("properties", []):
            if prop.get("name") == "TIMEOUT":
                timeout = float(prop["value"])
        timeouts[test["name"]] = timeout
    runs = []
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        name = case.get("name", "")
        seconds = float(case.get("time") or 0)
        runs.append((seconds / timeouts.get(name, default), seconds, timeouts.get(name, default), name))
    runs.sort(reverse=True)
    print(f"slowest tests (share of their time-out), {len(runs)} run:")
    for share, seconds, timeout, name in runs[:count]:
        print(f"  {share * 100:5.1f}%  {seconds:7.1f} s of {timeout:5.0f} s  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
