#!/usr/bin/env python3
"""Moves translation work in and out of Qt .ts files as JSON lines.

  tsfill.py pending <Lang.ts> [--all]      one line per text still to translate
                                           ({"c": context, "s": source, "d": disambiguation})
  tsfill.py apply <Lang.ts> <work.jsonl>   writes each line's "t" as the finished translation

Lines are matched on context, source and disambiguation, so a file written for one
refresh of the sources still applies after lupdate moved things around. Run
`cmake --build <dir> --target lupdate` first so the .ts files hold every source text.
"""
import json
import sys
import xml.etree.ElementTree as ET


def load(path):
    return ET.parse(path)


def save(tree, path):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(body)
        out.write("\n")


def messages(tree):
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name", "")
        for msg in ctx.iter("message"):
            yield name, msg


def key(ctx, msg):
    return (ctx, msg.findtext("source", ""), msg.findtext("comment", ""))


def pending(path, everything):
    for ctx, msg in messages(load(path)):
        tr = msg.find("translation")
        if tr is None or tr.get("type") in ("vanished", "obsolete"):
            continue
        if everything or tr.get("type") == "unfinished" or not (tr.text or ""):
            c, s, d = key(ctx, msg)
            row = {"c": c, "s": s}
            if d:
                row["d"] = d
            if everything and tr.text:
                row["t"] = tr.text
            print(json.dumps(row, ensure_ascii=False))


def apply(path, work):
    wanted = {}
    with open(work, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line:
                continue
            try:
                row = json.loads(line)
                wanted[(row["c"], row["s"], row.get("d", ""))] = row["t"]
            except (ValueError, KeyError) as err:
                sys.exit(f"{work}:{number}: {err}")
    tree = load(path)
    used = set()
    for ctx, msg in messages(tree):
        k = key(ctx, msg)
        if k not in wanted:
            continue
        tr = msg.find("translation")
        if tr is None:
            tr = ET.SubElement(msg, "translation")
        tr.text = wanted[k]
        tr.attrib.pop("type", None)
        used.add(k)
    save(tree, path)
    unused = len(wanted) - len(used)
    print(f"{path}: {len(used)} translations written, {unused} lines matched no source text")


def main(argv):
    if len(argv) >= 3 and argv[1] == "pending":
        pending(argv[2], "--all" in argv[3:])
    elif len(argv) == 4 and argv[1] == "apply":
        apply(argv[2], argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
