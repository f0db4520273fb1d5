#!/usr/bin/env python3
"""Prints, for each failed test of a ctest run, only QtTest's failure lines (FAIL! with the
lines that follow it: Actual, Expected, Loc). ctest's full output of a failed sweep runs to
thousands of lines, and a log cut short in the middle loses the one line that says which
row failed; this short list comes last.

    failures.py <junit file from ctest --output-junit> [lines per failure]
"""
import os
import sys
import xml.etree.ElementTree as ElementTree


def main():
    junit = sys.argv[1]
    after = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    if not os.path.exists(junit):
        return 0
    failed = [case for case in ElementTree.parse(junit).getroot().iter("testcase") if case.get("status") == "fail"]
    if not failed:
        return 0
    print(f"failed tests ({len(failed)}), their failure lines:")
    for case in failed:
        print(f"== {case.get('name')}")
        out = case.findtext("system-out") or ""
        lines = out.splitlines()
        shown = 0
        for i, line in enumerate(lines):
            if line.startswith(("FAIL!", "QFATAL")) or "Test function timed out" in line:
                for extra in lines[i : i + after + 1]:
                    if extra.startswith(("QDEBUG", "PASS ")):
                        break
                    print("   " + extra[:400])
                shown += 1
        if not shown:
            # Ended without a QtTest failure line (a crash, a time-out of the whole program).
            for extra in lines[-after:]:
                print("   " + extra[:400])
    return 0


if __name__ == "__main__":
    sys.exit(main())
