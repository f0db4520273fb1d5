#!/usr/bin/env python3
"""Runs the test programs on two cores that busy loops share, to find the tests that depend
on the machine's speed (docs/HACKING.md, "Time on two busy cores").

    python3 scripts/busy_cores.py [--builds plain,asan,tsan] [--cores 4,5] [--loops 1,2]
                                  [--runs 3] [-R REGEX] [-E REGEX] [--make] [--quick]

For each build (plain: build/, asan: build-asan/ with .ci/run's sanitizer options, tsan:
the tests labelled tsan in build-tsan/, as .ci/run runs them), each
load (one or two busy loops per core, pinned to the test cores) and each run, ctest runs the
chosen tests two at a time pinned to the cores. Each failure is listed with QtTest's
function(row) and its first lines (or, for a crash, the sanitizer's or the last lines). The
busy loops are the script's own children and end with it, however it ends. --make builds a
missing or stale build first (the ASan build configured as .ci/run does); --quick is one
run of each build with two loops per core. The logs and junit files of every run stay in
--out (default: <build>/Testing/busy-cores/).
"""
import argparse
import ctypes
import os
import re
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The two builds, as .ci/run makes and runs them: the build arguments, the environment of
# the tests, ctest's time-out.
BUILDS = {
    "plain": {
        "dir": os.path.join(ROOT, "build"),
        "args": [],
        "env": {},
        "timeout": 600,
    },
    "asan": {
        "dir": os.path.join(ROOT, "build-asan"),
        "args": [
            "-DCMAKE_C_COMPILER=clang",
            "-DCMAKE_CXX_COMPILER=clang++",
            "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1",
            "-DVESTO_SANITIZE=address",
            "-DVESTO_BENCH_AND_SHOTS=OFF",
        ],
        "env": {
            "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1",
            "LSAN_OPTIONS": "suppressions=" + os.path.join(ROOT, ".ci", "lsan.supp") + ":print_suppressions=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        },
        "timeout": 1200,
    },
    "tsan": {
        "dir": os.path.join(ROOT, "build-tsan"),
        "args": [
            "-DCMAKE_C_COMPILER=clang",
            "-DCMAKE_CXX_COMPILER=clang++",
            "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1",
            "-DVESTO_SANITIZE=thread",
            "-DVESTO_BENCH_AND_SHOTS=OFF",
        ],
        "env": {"TSAN_OPTIONS": "halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"},
        "timeout": 1200,
        "label": "tsan",
    },
}

PR_SET_PDEATHSIG = 1


def die_with_parent():
    # A busy loop left behind would skew every later measurement on its cores: it gets
    # SIGKILL when the script ends, even by SIGKILL.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class BusyLoops:
    """count busy loops pinned to each of the cores, killed on leaving."""

    def __init__(self, cores, per_core):
        self.cores = cores
        self.per_core = per_core
        self.processes = []

    def __enter__(self):
        for core in self.cores:
            for _ in range(self.per_core):

                def pin(core=core):
                    die_with_parent()
                    os.sched_setaffinity(0, {core})

                self.processes.append(
                    subprocess.Popen(["sh", "-c", "while :; do :; done"], preexec_fn=pin, start_new_session=True)
                )
        return self

    def __exit__(self, *exc):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
        for process in self.processes:
            process.wait()
        self.processes = []
        return False


def raise_on_term(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


FAIL_LINE = re.compile(r"^FAIL!\s*:\s*(?:\w+::)?(\w+)\((.*?)\)\s*(.*)$")
CRASH_MARKS = (
    "ERROR: AddressSanitizer",
    "WARNING: ThreadSanitizer",
    "Direct leak of",
    "ERROR: LeakSanitizer",
    "runtime error:",
    "SUMMARY:",
    "QFATAL",
    "Test function timed out",
    "Received signal",
)


def failures_of(case):
    """(where, why) pairs for one failed ctest test: QtTest's function(row) and message, or
    what ended the program otherwise."""
    out = case.findtext("system-out") or ""
    lines = out.splitlines()
    found = []
    for i, line in enumerate(lines):
        match = FAIL_LINE.match(line)
        if not match:
            continue
        function, row, message = match.groups()
        where = f"{function}({row})" if row else f"{function}()"
        detail = [message.strip()]
        for extra in lines[i + 1 : i + 5]:
            if extra.startswith(("PASS ", "FAIL!", "QDEBUG", "QWARN", "SKIP ", "XFAIL", "Totals")):
                break
            detail.append(extra.strip())
        found.append((where, " | ".join(" ".join(d.split()) for d in detail if d)))
    marks = [i for i, line in enumerate(lines) if any(mark in line for mark in CRASH_MARKS)]
    if marks:
        # The function running when the program ended (the last one QtTest named), or the
        # program's end when QtTest had given its totals (a leak report).
        running = ""
        for line in lines[: marks[0]]:
            started = re.match(r"^(?:PASS|FAIL!|SKIP|QDEBUG|QWARN|QINFO)\s*:\s*\w+::(\w+)\((.*?)\)", line)
            if started:
                running = f"{started.group(1)}({started.group(2)})"
            if line.startswith("Totals:"):
                running = "(program end)"
        found.append((running or "(program)", " | ".join(lines[i].strip() for i in marks[:4])))
    if not found:
        status = case.get("status")
        tail = " | ".join(line.strip() for line in lines[-4:] if line.strip())
        found.append(("(program)", f"{status}: {tail}" if tail else str(status)))
    return found


def run_once(build, cores, jobs, regex, exclude, log_dir, tag):
    junit = os.path.join(log_dir, f"{tag}.xml")
    log = os.path.join(log_dir, f"{tag}.log")
    command = [
        "ctest",
        "-j",
        str(jobs),
        "--timeout",
        str(build["timeout"]),
        "--output-on-failure",
        "--test-output-size-failed",
        "2000000",
        "--output-junit",
        junit,
    ]
    if build.get("label"):
        command += ["-L", build["label"]]
    if regex:
        command += ["-R", regex]
    if exclude:
        command += ["-E", exclude]
    env = dict(os.environ, **build["env"])
    started = time.monotonic()
    with open(log, "w") as out:
        # A group of its own, so that a stopped script ends the test programs with ctest.
        ctest = subprocess.Popen(
            command,
            cwd=build["dir"],
            env=env,
            stdout=out,
            stderr=subprocess.STDOUT,
            preexec_fn=lambda: (die_with_parent(), os.sched_setaffinity(0, set(cores))),
            start_new_session=True,
        )
        try:
            ctest.wait()
        except BaseException:
            os.killpg(ctest.pid, signal.SIGKILL)
            ctest.wait()
            raise
    minutes = (time.monotonic() - started) / 60
    if not os.path.exists(junit):
        return 0, [("(ctest)", "(no junit)", f"ctest wrote no results; see {log}")], minutes
    cases = list(ElementTree.parse(junit).getroot().iter("testcase"))
    failed = []
    for case in cases:
        if case.get("status") == "fail":
            for where, why in failures_of(case):
                failed.append((case.get("name"), where, why))
    return len(cases), failed, minutes


def make(name, build):
    stale = subprocess.run(
        ["ninja", "-C", build["dir"], "-n"], capture_output=True, text=True
    ) if os.path.exists(os.path.join(build["dir"], "build.ninja")) else None
    if stale is not None and "no work to do" in stale.stdout:
        return
    print(f"== building {name} ({build['dir']})", flush=True)
    if not build.get("label"):
        subprocess.run(["bash", os.path.join(ROOT, "scripts", "build.sh"), build["dir"], *build["args"]], check=True)
        return
    # Only the programs of the labelled tests, as .ci/run builds them.
    subprocess.run(["cmake", "-S", ROOT, "-B", build["dir"], "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug", *build["args"]],
                   check=True, stdout=subprocess.DEVNULL)
    listed = subprocess.run(["ctest", "-N", "-L", build["label"]], cwd=build["dir"], capture_output=True, text=True,
                            check=True).stdout
    programs = sorted(set(re.findall(r"^\s*Test\s*#\d+:\s*([^.\s]+)", listed, re.M)))
    subprocess.run(["cmake", "--build", build["dir"], "--target", *programs], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--builds", default="plain,asan", help="plain, asan, tsan, comma-separated (default plain,asan)")
    parser.add_argument("--cores", default="0,1", help="the two cores the tests and the loops share (default 0,1)")
    parser.add_argument("--loops", default="1,2", help="busy loops per core, one run set per value (default 1,2)")
    parser.add_argument("--runs", type=int, default=3, help="runs per build and load (default 3)")
    parser.add_argument("-j", "--jobs", type=int, default=2, help="tests at a time (default 2)")
    parser.add_argument("-R", dest="regex", help="ctest -R: only the tests matching")
    parser.add_argument("-E", dest="exclude", help="ctest -E: not the tests matching")
    parser.add_argument("--make", action="store_true", help="build each build first (as .ci/run configures it)")
    parser.add_argument("--quick", action="store_true", help="one run, two busy loops per core")
    parser.add_argument("--out", help="folder for the logs and junit files (default <build>/Testing/busy-cores)")
    args = parser.parse_args()
    if args.quick:
        args.runs, args.loops = 1, "2"
    cores = [int(core) for core in args.cores.split(",")]
    loads = [int(count) for count in args.loops.split(",")]
    names = [name for name in args.builds.split(",") if name]
    for name in names:
        if name not in BUILDS:
            parser.error(f"unknown build {name} (plain, asan, tsan)")
    signal.signal(signal.SIGTERM, raise_on_term)
    signal.signal(signal.SIGHUP, raise_on_term)

    summary = []
    stamp = time.strftime("%Y%m%d-%H%M%S")
    try:
        for name in names:
            build = BUILDS[name]
            if args.make:
                make(name, build)
            if not os.path.exists(os.path.join(build["dir"], "CTestTestfile.cmake")):
                print(f"{name}: no build in {build['dir']} (--make builds it)", file=sys.stderr)
                return 2
            log_dir = args.out or os.path.join(build["dir"], "Testing", "busy-cores")
            os.makedirs(log_dir, exist_ok=True)
            for per_core in loads:
                for run in range(1, args.runs + 1):
                    tag = f"{stamp}-{name}-{per_core}x-{run}"
                    print(f"== {name}, {per_core} busy loop(s) per core on {args.cores}, run {run}/{args.runs}",
                          flush=True)
                    with BusyLoops(cores, per_core):
                        count, failed, minutes = run_once(build, cores, args.jobs, args.regex, args.exclude,
                                                          log_dir, tag)
                    print(f"   {count} tests, {len({f[0] for f in failed})} failed, {minutes:.1f} min "
                          f"({os.path.join(log_dir, tag)}.log)", flush=True)
                    for test, where, why in failed:
                        print(f"   FAIL {test}: {where}: {why[:300]}", flush=True)
                    summary.append((name, per_core, run, count, failed, minutes))
    except KeyboardInterrupt:
        print("stopped; the busy loops are ended", file=sys.stderr)
        return 130
    finally:
        if summary:
            print("\n== summary (build, busy loops per core, run: tests, failures, minutes)")
            for name, per_core, run, count, failed, minutes in summary:
                print(f"{name} {per_core}x run {run}: {count} tests, {len(failed)} failure(s), {minutes:.1f} min")
                for test, where, why in failed:
                    print(f"    {test}: {where}: {why[:300]}")
    return 1 if any(entry[4] for entry in summary) else 0


if __name__ == "__main__":
    sys.exit(main())
