#!/usr/bin/python3
"""The copies the program carries of the faces its languages add, against the faces they are cut
from (design/language_faces.cmake makes them).

Each copy must keep every character of its languages' texts that its whole face has; keep the
copyright and the licence; present its own name, never the whole face's (whose licence may
reserve it, and which an installed original must not be mistaken for); and have a line as tall
as the characters it draws need and no taller than the whole face's, so that what it draws
stays inside the design's labels.
Usage: language_faces_test.py WHOLE#INDEX=CUT=CHARACTERS...
"""
import pathlib
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

PRESENTED = (1, 4, 6, 16)
KEPT = (0, 13, 14)

failures = []


def records(font, ids):
    names = font["name"]
    return {(r.platformID, r.langID, r.nameID): r.toUnicode() for r in names.names
            if r.nameID in ids}


def check(whole_spec, cut_file, characters_file):
    path, _, index = whole_spec.partition("#")
    whole = TTFont(path, fontNumber=int(index or 0))
    cut = TTFont(cut_file)
    label = pathlib.Path(cut_file).name
    whole_cmap, cut_cmap = whole.getBestCmap(), cut.getBestCmap()
    characters = pathlib.Path(characters_file).read_text(encoding="utf-8")
    lost = sorted({c for c in characters if ord(c) in whole_cmap and ord(c) not in cut_cmap})
    if lost:
        failures.append(f"{label} lost {''.join(lost)!r}")
    if records(whole, KEPT) != records(cut, KEPT):
        failures.append(f"{label} does not keep the copyright and the licence as they were")
    family = whole["name"].getDebugName(16) or whole["name"].getDebugName(1)
    for key, text in records(cut, PRESENTED).items():
        if family.lower() in text.lower() or not text.startswith("Brelvane"):
            failures.append(f"{label} presents the name {text!r} (record {key[2]})")
    glyphs = cut.getGlyphSet()
    top, foot = cut["hhea"].ascent, cut["hhea"].descent
    for character in set(characters):
        code = ord(character)
        if code < 0x100 or code not in cut_cmap:
            continue
        pen = BoundsPen(glyphs)
        glyphs[cut_cmap[code]].draw(pen)
        if pen.bounds and (pen.bounds[3] > top or pen.bounds[1] < foot):
            failures.append(f"{label} draws {character!r} outside its line")
    whole_line = whole["hhea"].ascent - whole["hhea"].descent + whole["hhea"].lineGap
    if (top - foot) / cut["head"].unitsPerEm > whole_line / whole["head"].unitsPerEm:
        failures.append(f"{label}'s line is taller than the whole face's")
    print(f"{label}: {len(cut_cmap)} characters, line {top}/{foot} of "
          f"{cut['head'].unitsPerEm}, {pathlib.Path(cut_file).stat().st_size} bytes")


def main(entries):
    if not entries:
        sys.exit(__doc__.strip().splitlines()[-1])
    for entry in entries:
        check(*entry.split("="))
    if failures:
        sys.exit("FAILED: " + "; ".join(failures))
    print(f"ok: {len(entries)} carried faces keep their languages' characters and names of "
          "their own, and fit their lines")


if __name__ == "__main__":
    main(sys.argv[1:])
