#!/usr/bin/env python3
"""The house naming check (docs/HACKING.md, "Names").

    python3 scripts/naming.py [build dir]          # check; exit 1 on a name off the rule
    python3 scripts/naming.py [build dir] --fix    # let clang-tidy rename what it can

clang-tidy's readability-identifier-naming judges case (the rules are in .clang-tidy): classes
UpperCamel, methods and free functions lowerCamel, private and protected members `m_` + lowerCamel. Two rules it cannot
express are checked here: no type prefix after `m_` (`m_nCount`, `m_strName`, `m_bDone`) and
a header is named after a class, struct, enum or namespace it declares. Names listed in
docs/historical-names.txt keep their spelling. device/ stands in for the vendor library and
keeps the vendor's interface style, so it is not judged.
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JUDGED = ("core", "engine", "widgets", "pagekit", "onekey", "erase", "results", "help", "shell", "tests",
          "tools")
# QtTest's data functions are named after their test; `__tsan_*` hooks are the runtime's names;
# constants are `kName`.
ALWAYS = [r".*_data", r"__\w+", r"main", r"k[A-Z]\w*"]


def historical_names():
    names = []
    with open(os.path.join(ROOT, "docs", "historical-names.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                names.append(line)
    return names


def allowed_name(name, names):
    return name in names or any(re.fullmatch(p, name) for p in ALWAYS)


# The case rules themselves are in the repository's .clang-tidy. clang-tidy reads that file for
# the folder of each declaration, so names in Qt's headers (outside the repository) get no rule
# and are passed over at once; given the rules on the command line instead, it judged every Qt
# name in every source and then dropped the reports, a third of the check's time.
CHECKS = "-*,readability-identifier-naming"


def header_filter():
    return "^" + re.escape(ROOT) + "/(" + "|".join(JUDGED) + ")/"


def translation_units(entries):
    units = []
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        rel = os.path.relpath(path, ROOT)
        if rel.startswith("device/") or "/device/" in rel or "_autogen" in rel or "/qrc_" in rel:
            continue
        units.append(path)
    return sorted(set(units))


def clang_commands(build, folder):
    """The build's compile commands for clang: GCC's precompiled headers (.gch) are unreadable
    to clang, so each is replaced by its plain header text. Returns them as they are, and with
    clang's own precompiled headers where several sources share one: parsing the Qt headers
    was most of each test source's time. A header is built once per set of flags it is used
    with (clang refuses it under other macros); include folders may differ."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    copies = {}

    def plain(m):
        header = m[1]
        if header not in copies:
            copies[header] = os.path.join(folder, f"pch{len(copies)}.h")
            with open(header, encoding="utf-8") as src, open(copies[header], "w", encoding="utf-8") as dst:
                dst.write(src.read())
        return "-include " + copies[header]

    users = {}
    for entry in entries:
        entry["command"] = re.sub(r"-include (\S+cmake_pch\.hxx)\b", plain, entry["command"])
        args = shlex.split(entry["command"])
        if "-include" in args and args[args.index("-include") + 1] in copies.values():
            key = tuple(pch_flags(args))
            users.setdefault(key, []).append(entry)
    pchs = {}
    for number, (key, sharing) in enumerate(users.items()):
        if len(sharing) >= 3:
            args = shlex.split(sharing[0]["command"])
            pchs[key] = (sharing[0]["directory"], [a for a in args if a not in ("-Werror", "-Winvalid-pch")],
                         os.path.join(folder, f"clang{number}.pch"))
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        built = dict(zip(pchs, pool.map(lambda p: build_pch(*p), pchs.values())))
    fast = []
    for entry in entries:
        args = shlex.split(entry["command"])
        pch = built.get(tuple(pch_flags(args))) if "-include" in args else None
        if pch:
            at = args.index("-include")
            args[at:at + 2] = ["-include-pch", pch]
        fast.append(dict(entry, command=shlex.join(args)))
    for name, db in (("plain", entries), ("fast", fast)):
        os.mkdir(os.path.join(folder, name))
        with open(os.path.join(folder, name, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump(db, f)
    return entries


def pch_flags(args):
    """What a precompiled header must match: the flags without the source, the output and the
    include folders."""
    flags = []
    i = 1
    while i < len(args):
        if args[i] in ("-o", "-c"):
            i += 2
            continue
        if not args[i].startswith("-I"):
            flags.append(args[i])
        i += 1
    return flags


def build_pch(directory, args, pch):
    """clang's precompiled form of the `-include` header of one compile command; None if it
    cannot be built (its sources then read the plain header)."""
    at = args.index("-include")
    header = args[at + 1]
    flags = [a for a in pch_flags(args[:at] + args[at + 2:])]
    cmd = ["clang++"] + flags + ["-Wno-pragma-system-header-outside-header", "-x", "c++-header", header, "-o", pch]
    done = subprocess.run(cmd, cwd=directory, capture_output=True, text=True)
    return pch if done.returncode == 0 else None


def run_tidy(build, fix, allowed):
    if not os.path.exists(os.path.join(ROOT, ".clang-tidy")):
        sys.exit("naming: no .clang-tidy in " + ROOT)
    with tempfile.TemporaryDirectory() as tmp:
        units = translation_units(clang_commands(build, tmp))

        def one(index_unit):
            index, unit = index_unit
            out = ""
            # A source its precompiled header does not fit is read again with the plain one.
            for db in ("fast", "plain"):
                cmd = ["clang-tidy", "-p", os.path.join(tmp, db), f"--checks={CHECKS}", f"--header-filter={header_filter()}",
                       "--quiet", unit]
                if fix:
                    cmd.insert(1, f"--export-fixes={tmp}/fix{index}.yaml")
                out = subprocess.run(cmd, capture_output=True, text=True).stdout
                if "[clang-diagnostic-error]" not in out:
                    break
            return out

        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            outputs = list(pool.map(one, enumerate(units)))
        if fix:
            renames = qt_style_fixes(tmp, allowed)
            subprocess.run(["clang-apply-replacements", tmp], check=True)
            with open(os.path.join(build, "renames.txt"), "w", encoding="utf-8") as f:
                f.writelines(f"{old} {new}\n" for old, new in sorted(renames.items()))
    found = {}
    for out in outputs:
        for line in out.splitlines():
            # A file clang cannot read would be judged on half its names: fail instead.
            m = re.match(r"(\S+?):(\d+):\d+: error: (.*) \[clang-diagnostic-error\]", line)
            if m:
                found[(m[1], int(m[2]), "clang cannot read this: " + m[3])] = True
            m = re.match(r"(/\S+?):(\d+):\d+: (?:warning|error): (invalid case style for .*?'(\w+)') \[", line)
            if m and not allowed_name(m[4], allowed):
                found[(m[1], int(m[2]), m[3])] = True
    return [f"{os.path.relpath(p, ROOT)}:{n}: {msg}" for p, n, msg in sorted(found)]


def lower_camel(name):
    """Qt's spelling: a leading acronym is lowered whole (`SMSCount` -> `smsCount`,
    `ITunesWatcher` -> `iTunesWatcher`), the rest of the name is kept."""
    run = re.match(r"[A-Z]*", name).group(0)
    if len(run) <= 1:
        return name[:1].lower() + name[1:]
    if len(run) == len(name) or not name[len(run)].islower():
        return run.lower() + name[len(run):]
    return run[:-1].lower() + name[len(run) - 1:]


def qt_style_fixes(folder, allowed):
    """clang-tidy's own case fix splits acronyms (`SMS` -> `Sms`); keep them whole instead."""
    import yaml  # only the fixing developer needs PyYAML

    renames = {}
    for name in os.listdir(folder):
        if not name.startswith("fix"):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            doc = yaml.safe_load(f)
        doc = doc or {}
        kept = []
        for diag in doc.get("Diagnostics", []):
            m = re.search(r"invalid case style for .*'(\w+)'", diag["DiagnosticMessage"]["Message"])
            if m and not allowed_name(m[1], allowed):
                kept.append(diag)
        doc["Diagnostics"] = kept
        for diag in doc["Diagnostics"]:
            for rep in diag.get("DiagnosticMessage", {}).get("Replacements", []):
                with open(rep["FilePath"], "rb") as src:
                    src.seek(rep["Offset"])
                    old = src.read(rep["Length"]).decode()
                if re.fullmatch(r"[A-Za-z_]\w*", old):
                    rep["ReplacementText"] = renames.setdefault(old, lower_camel(old))
        with open(path, "w", encoding="utf-8") as f:
            yaml.safe_dump(doc, f)
    return renames


def source_files():
    out = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], cwd=ROOT, capture_output=True, text=True,
                         check=True).stdout
    return [p for p in out.split() if p.split("/", 1)[0] in JUDGED]


def type_prefixes(allowed):
    problems = []
    for path in source_files():
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                for name in re.findall(r"\bm_(?:n|str|b|sz|dw|lp)[A-Z]\w*", line):
                    if name not in allowed:
                        problems.append(f"{path}:{number}: member '{name}' carries a type prefix")
    return problems


def header_names(allowed):
    """A header that holds one class (or enum, or namespace) is named after it, the engine's
    historical `C` prefix aside. Headers of free functions, or of a family of small types, are
    named for what they hold."""
    problems = []
    for path in source_files():
        if not path.endswith(".h"):
            continue
        stem = os.path.basename(path)[:-2]
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            text = f.read()
        classes = set(re.findall(r"^(?:template\s*<[^>]*>\s*)?(?:class|struct|enum class|enum|namespace)\s+"
                                 r"(?:\w+_EXPORT\s+)?(\w+)\b(?!;)", text, re.M))
        functions = re.search(r"^(?:template\s*<[^>]*>\s*)?[A-Za-z][\w:<>,*& ]*[\s*&]\w+\(", text, re.M)
        if len(classes) == 1 and not functions and stem not in allowed:
            name = classes.pop()
            if stem not in (name, name[1:] if name.startswith("C") else name):
                problems.append(f"{path}: holds class {name}; name the file {name}.h")
    return problems


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    fix = "--fix" in sys.argv
    build = os.path.abspath(args[0] if args else os.path.join(ROOT, "build"))
    allowed = set(historical_names())
    problems = run_tidy(build, fix, allowed) + type_prefixes(allowed) + header_names(allowed)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} names off the house rule (docs/HACKING.md, \"Names\")", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
