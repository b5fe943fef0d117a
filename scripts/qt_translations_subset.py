#!/usr/bin/env python3
"""Writes one of Qt's translation files with only the contexts given.

The browser build downloads every file it carries, and of Qt's own words it shows only a few:
the text boxes' context menu (QLineEdit) and the keys its items name (QShortcut). This keeps
those and drops the rest, through lconvert, which reads and writes .qm files, and keeps what it
kept as a .ts file beside the output too, for the faces to be cut to its characters.
Usage: scripts/qt_translations_subset.py LCONVERT INPUT.qm OUTPUT.qm CONTEXT...
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def main(lconvert, source, target, contexts):
    kept = pathlib.Path(target).with_suffix(".ts")
    with tempfile.TemporaryDirectory() as work:
        whole = pathlib.Path(work) / "whole.ts"
        subprocess.run([lconvert, "-i", source, "-o", whole], check=True)
        tree = ElementTree.parse(whole)
        root = tree.getroot()
        for context in list(root.findall("context")):
            if context.findtext("name") not in contexts:
                root.remove(context)
        if not root.findall("context"):
            sys.exit(f"qt_translations_subset.py: {source} has none of {', '.join(contexts)}")
        tree.write(kept, encoding="utf-8", xml_declaration=True)
        subprocess.run([lconvert, "-i", kept, "-o", target], check=True)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3], set(sys.argv[4:]))
