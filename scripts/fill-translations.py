#!/usr/bin/env python3
"""Fills the translations of Corvane's .ts files from a table.

usage: fill-translations.py <table.tsv> <file.ts>...

The table is UTF-8, tab-separated, one text per line: context, source text,
then one column per language in the order of the header line (the column
names are the .ts file names without ".ts"). A context of "*" applies to
every context that has no line of its own. In the texts, \\n, \\t and \\\\
stand for a line break, a tab and a backslash. Lines starting with "#" are
comments.

A message whose text is in the table gets that translation and is marked
finished; every other message is left as it was. What is still unfinished
is listed at the end, per file and context.
"""

import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_table(path):
    languages = None
    table = {}
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if languages is None:
            if fields[:2] != ["context", "source"]:
                sys.exit(f"{path}:{number}: the first line names the columns")
            languages = fields[2:]
            continue
        if len(fields) != 2 + len(languages):
            sys.exit(f"{path}:{number}: {len(fields)} columns, expected {2 + len(languages)}")
        context, source = fields[0], unescape(fields[1])
        key = (context, source)
        if key in table:
            sys.exit(f"{path}:{number}: {context} / {source!r} is listed twice")
        table[key] = dict(zip(languages, (unescape(f) for f in fields[2:])))
    return table


def fill(ts_path, table):
    language = Path(ts_path).stem
    tree = ET.parse(ts_path)
    filled = 0
    missing = Counter()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            source = message.findtext("source") or ""
            row = table.get((name, source)) or table.get(("*", source))
            text = row.get(language, "") if row else ""
            if text:
                translation.text = text
                translation.attrib.pop("type", None)
                filled += 1
            elif translation.get("type") == "unfinished":
                missing[name] += 1
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    print(f"{Path(ts_path).name}: {filled} filled from the table")
    for name, count in sorted(missing.items()):
        print(f"    unfinished: {name}: {count}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    table = read_table(sys.argv[1])
    for ts_path in sys.argv[2:]:
        fill(ts_path, table)


if __name__ == "__main__":
    main()
