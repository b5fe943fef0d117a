#!/usr/bin/python3
"""The faces the browser build carries, cut, against the whole faces they were cut from.

Each cut face must keep every character of the English texts (the program's and Qt's words it
shows) that its whole face has, and what a box keeps of the keyboards of Europe and Turkey; with
the supplement a language fetches of it, every character of that language's texts too. Each cut
and each supplement must draw each kept character exactly as the whole face does (the outline,
its hinting, its advance) with the same metrics, keep the copyright and the licence, and present
no name its licence reserves for the whole face.
Usage: carried_faces_test.py --translations TS... --licences COPYRIGHT...
       --faces WHOLE=CUT=SUPPLEMENT... --languages TS=SUPPLEMENTS_DIR...
"""
import argparse
import pathlib
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

# Typed into a box by the keyboards of German, French, Spanish, Italian, Portuguese, Polish,
# Czech and Turkish users, among others.
TYPED = "äöüÄÖÜß éèêëàâçîïôûùÿœæ ñ¿¡ áíóúãõ ąćęłńśźżĄĆĘŁŃŚŹŻ čďěňřšťůž ğışİĞŞ €£¥ – — “”„‘’‚ «» …"

# The name records that present a face's name, and those that must come through a cut as they
# were: its copyright notice, its licence and the licence's address.
PRESENTED = (1, 3, 4, 6, 16, 18, 21)
KEPT = (0, 13, 14)

failures = []


def fail(message):
    failures.append(message)


def translated_texts(ts_files, tags=("source", "translation", "numerusform")):
    """Every text of the translation files (the English, the translations or both), with where it
    comes from."""
    for ts_file in ts_files:
        root = ElementTree.parse(ts_file).getroot()
        for message in root.iter("message"):
            for element in message.iter():
                if element.tag in tags and element.text:
                    yield ts_file, element.text


def reserved_names(licence_files):
    """The names the faces' licences reserve: "with Reserved Font Name Liberation."."""
    names = set()
    for licence in licence_files:
        with open(licence, encoding="utf-8") as text:
            for declared in re.findall(r"with Reserved Font (?:Names? )?([^.]+)\.", text.read()):
                names.update(name.strip() for name in re.split(r",| and ", declared))
    return {name for name in names if name}


def outline(font, glyph):
    """A glyph's outline, its parts drawn in: a cut face numbers its glyphs anew."""
    glyphs = font.getGlyphSet()
    pen = DecomposingRecordingPen(glyphs)
    glyphs[glyph].draw(pen)
    return pen.value


def check_characters(whole, cut, name, texts, supplement=None):
    whole_map = whole.getBestCmap()
    cut_map = dict(cut.getBestCmap())
    if supplement is not None:
        cut_map.update(supplement.getBestCmap())
    missing = {}
    for where, text in texts:
        for character in text:
            if (unicodedata.category(character) != "Cc" and ord(character) in whole_map
                    and ord(character) not in cut_map):
                missing.setdefault(character, where)
    for character in TYPED.replace(" ", ""):
        if ord(character) in whole_map and ord(character) not in cut_map:
            missing.setdefault(character, "the characters a box keeps")
    for character, where in sorted(missing.items()):
        fail(f"{name} lacks {character!r} (U+{ord(character):04X}), shown by {where}")


def check_drawing(whole, cut, name):
    whole_map = whole.getBestCmap()
    for code, glyph in cut.getBestCmap().items():
        whole_glyph = whole_map.get(code)
        if whole_glyph is None:
            fail(f"{name} has U+{code:04X}, which its whole face has not")
            continue
        if outline(cut, glyph) != outline(whole, whole_glyph):
            fail(f"{name} draws U+{code:04X} otherwise than its whole face")
        if cut["hmtx"][glyph] != whole["hmtx"][whole_glyph]:
            fail(f"{name} advances U+{code:04X} otherwise than its whole face")
        if "glyf" in cut:
            cut_program = getattr(cut["glyf"][glyph], "program", None)
            whole_program = getattr(whole["glyf"][whole_glyph], "program", None)
            if (cut_program and cut_program.getBytecode()) != (
                    whole_program and whole_program.getBytecode()):
                fail(f"{name} hints U+{code:04X} otherwise than its whole face")
    for table, fields in (("head", ("unitsPerEm",)),
                          ("hhea", ("ascent", "descent", "lineGap")),
                          ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap",
                                    "usWinAscent", "usWinDescent", "usWeightClass"))):
        for field in fields:
            if getattr(cut[table], field) != getattr(whole[table], field):
                fail(f"{name}'s {table} {field} is not its whole face's")
    for table in ("fpgm", "prep", "cvt "):
        if table in whole and (table not in cut or cut[table].compile(cut)
                               != whole[table].compile(whole)):
            fail(f"{name}'s {table.strip()} table is not its whole face's")


def check_names(whole, cut, name, reserved):
    for record in cut["name"].names:
        text = record.toUnicode()
        if record.nameID in PRESENTED:
            for reserved_name in reserved:
                if reserved_name.replace(" ", "").lower() in text.replace(" ", "").lower():
                    fail(f"{name} presents the reserved name {reserved_name!r}: {text!r}")
    for name_id in KEPT:
        if cut["name"].getDebugName(name_id) != whole["name"].getDebugName(name_id):
            fail(f"{name} does not keep its whole face's name record {name_id}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--translations", nargs="+", required=True)
    parser.add_argument("--licences", nargs="+", required=True)
    parser.add_argument("--faces", nargs="+", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    arguments = parser.parse_args()
    english = list(translated_texts(arguments.translations, ("source",)))
    reserved = reserved_names(arguments.licences)
    if "Liberation" not in reserved:
        fail(f"the licences reserve {sorted(reserved)}, and not Liberation, as Debian's says")
    for entry in arguments.faces:
        whole_file, cut_file, supplement_name = entry.split("=")
        whole, cut = TTFont(whole_file), TTFont(cut_file)
        check_characters(whole, cut, cut_file, english)
        check_drawing(whole, cut, cut_file)
        check_names(whole, cut, cut_file, reserved)
        for language in arguments.languages:
            ts_file, supplements = language.split("=")
            supplement_file = pathlib.Path(supplements) / supplement_name
            supplement = TTFont(supplement_file) if supplement_file.exists() else None
            check_characters(whole, cut, f"{cut_file} with {ts_file}'s supplement",
                             list(translated_texts([ts_file])), supplement)
            if supplement is not None:
                check_drawing(whole, supplement, str(supplement_file))
                check_names(whole, supplement, str(supplement_file), reserved)
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    if failures:
        return 1
    print(f"{len(arguments.faces)} cut faces keep what the program shows, and draw it as whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
