#!/usr/bin/env python3
"""Writes every character the program can show, for the faces the browser build carries.

What the program draws is its own texts and Qt's few (the text boxes' menu and the keys it
names), in English and in every translation, and what a user types into a box: a box keeps
every character typed. For those this keeps the characters the keyboards of the program's
languages type, and those of Western and Central Europe and Turkey besides: printable ASCII,
Latin-1 and Latin Extended-A, the quotation marks and dashes of those languages, the bullet,
the ellipsis and the euro; the direction marks Qt sets itself, the thin and hair spaces, and
the arrows that name keys.
Anything else typed is drawn by Qt's own faces where they have it.
With --translations-only, writes only the characters of the translations given, for a face
that only one language's texts are drawn in; with --sources-only, those of the English texts and
the box repertoire, which every language shows.
Usage: scripts/shown_characters.py [--translations-only|--sources-only] OUTPUT TRANSLATION.ts...
"""
import pathlib
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

BOX_CHARACTERS = "".join(
    [chr(code) for code in range(0x20, 0x7F)]
    + [chr(code) for code in range(0xA0, 0x180)]
    + list("\u2013\u2014\u2018\u2019\u201a\u201c\u201d\u201e\u2022\u2026\u2039\u203a\u20ac"))


# The direction marks Qt sets itself around a run that reads the other way (a menu's key names,
# Ctrl+Z, in a menu of Hebrew): a face without them draws a box in their place.
DIRECTION_MARKS = "\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069"
# The thin and the hair space, with which many translations set a caption's gaps to the pixel.
FINE_SPACES = "\u2009\u200a"
# The arrows some of Qt's translations name keys by (Italian's ↑ for Up).
KEY_ARROWS = "".join(chr(code) for code in range(0x2190, 0x219a))


def texts(ts_file, tags=("source", "translation", "numerusform")):
    """Every English text of a translation file and every translation of it."""
    root = ElementTree.parse(ts_file).getroot()
    for message in root.iter("message"):
        for element in message.iter():
            if element.tag in tags and element.text:
                yield element.text


def shown_characters(ts_files, translations_only=False, sources_only=False):
    every_language = BOX_CHARACTERS + DIRECTION_MARKS + FINE_SPACES + KEY_ARROWS
    shown = set() if translations_only else set(every_language)
    tags = (("translation", "numerusform") if translations_only
            else ("source",) if sources_only else None)
    for ts_file in ts_files:
        for text in texts(ts_file, *([tags] if tags else [])):
            # Line breaks and tabs are laid out, not drawn.
            shown.update(character for character in text
                         if unicodedata.category(character) != "Cc")
    return "".join(sorted(shown))


if __name__ == "__main__":
    arguments = sys.argv[1:]
    modes = ("--translations-only", "--sources-only")
    mode = arguments.pop(0) if arguments and arguments[0] in modes else ""
    if len(arguments) < 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    pathlib.Path(arguments[0]).write_text(
        shown_characters(arguments[1:], translations_only=mode == "--translations-only",
                         sources_only=mode == "--sources-only"), encoding="utf-8")
