#!/usr/bin/env python3
"""Moves translation work in and out of Qt .ts files as JSON lines.

  tsfill.py pending <Lang.ts> [--all]      one line per text still to translate
                                           ({"c": context, "s": source, "d": disambiguation})
  tsfill.py apply <Lang.ts> <work.jsonl>   writes each line's "t" as the finished translation
  tsfill.py merge <base> <ours> <theirs>   three-way merge of one .ts file into <ours>
                                           (a git merge driver: see translations/README.md)

Lines are matched on context, source and disambiguation, so a file written for one
refresh of the sources still applies after lupdate moved things around. Run
`cmake --build <dir> --target lupdate` first so the .ts files hold every source text.
"""
import json
import sys
import xml.etree.ElementTree as ET


def load(path):
    return ET.parse(path)


def escape(text):
    # lupdate escapes all five, so a file this tool writes diffs only where a text changed.
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def write_element(elem, depth, out):
    pad = "    " * depth
    attrs = "".join(f' {k}="{escape(v)}"' for k, v in elem.attrib.items())
    children = list(elem)
    if not children:
        out.append(f"{pad}<{elem.tag}{attrs}>{escape(elem.text or '')}</{elem.tag}>")
        return
    out.append(f"{pad}<{elem.tag}{attrs}>")
    for child in children:
        write_element(child, depth + 1, out)
    out.append(f"{pad}</{elem.tag}>")


def save(tree, path):
    # The layout lupdate writes: contexts at the margin, four spaces a level below.
    root = tree.getroot()
    attrs = "".join(f' {k}="{escape(v)}"' for k, v in root.attrib.items())
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", f"<TS{attrs}>"]
    for ctx in root:
        write_element(ctx, 0, out)
    out.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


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


def same(a, b):
    """Equal as lupdate reads them: layout white space aside."""
    def shape(e):
        text = e.text if list(e) == [] else None
        return (e.tag, sorted(e.attrib.items()), text or "", [shape(c) for c in e])
    return shape(a) == shape(b)


def table(tree):
    """(context, source, comment) -> message element, in file order."""
    return {key(ctx, msg): msg for ctx, msg in messages(tree)}


def merge(base_path, ours_path, theirs_path):
    """Applies what <theirs> changed against <base> to <ours>: added and removed texts,
    changed translations. Both sides changing one translation differently is a conflict:
    <ours> keeps its own and the exit status is 1, as git expects of a merge driver."""
    base, ours, theirs = table(load(base_path)), load(ours_path), table(load(theirs_path))
    ours_table = table(ours)
    root = ours.getroot()
    contexts = {ctx.findtext("name", ""): ctx for ctx in root.iter("context")}
    conflicts = 0
    for k, msg in theirs.items():
        mine = ours_table.get(k)
        if mine is None:
            if k in base:
                continue  # we removed it
            ctx = contexts.get(k[0])
            if ctx is None:
                # Contexts stand in name order, as lupdate keeps them.
                ctx = ET.Element("context")
                ET.SubElement(ctx, "name").text = k[0]
                later = [i for i, c in enumerate(root) if c.findtext("name", "") > k[0]]
                root.insert(later[0] if later else len(root), ctx)
                contexts[k[0]] = ctx
            ctx.append(msg)
            continue
        old = base.get(k)
        if old is None or same(old, msg):
            continue
        if not same(old, mine) and not same(mine, msg):
            conflicts += 1
            print(f"{ours_path}: both sides changed {k[0]}: {k[1]!r}", file=sys.stderr)
            continue
        mine.clear()
        mine.attrib.update(msg.attrib)
        mine.text, mine.tail = msg.text, msg.tail
        mine.extend(list(msg))
    for k in base:
        if k not in theirs and k in ours_table:
            for ctx in root.iter("context"):
                if ours_table[k] in list(ctx):
                    ctx.remove(ours_table[k])
    for ctx in list(root.iter("context")):
        if ctx.find("message") is None:
            root.remove(ctx)
    save(ours, ours_path)
    return 1 if conflicts else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "pending":
        pending(argv[2], "--all" in argv[3:])
    elif len(argv) == 4 and argv[1] == "apply":
        apply(argv[2], argv[3])
    elif len(argv) == 5 and argv[1] == "merge":
        sys.exit(merge(argv[2], argv[3], argv[4]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
