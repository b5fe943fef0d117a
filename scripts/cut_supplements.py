#!/usr/bin/env python3
"""Cuts, for one language, what the browser build's carried faces lack of its texts.

The program carries each stand-in face cut to the characters every language shows (the English
texts and the box repertoire). A language whose texts hold more of a face's characters (Russian's
Cyrillic in Liberation Sans, Hebrew's letters) fetches them with its files: the face cut to just
those, under a family name of its own, as the file given (in a folder named for the family it
supplements, which the program lists right after it: design/faces.cpp). A face with none of them
gets no supplement. Writes DONE_FILE last. Run by Debian's python3, which has fonttools.
Usage: scripts/cut_supplements.py OUTPUT_DIR DONE_FILE COMMON_CHARACTERS TRANSLATION.ts... --
       FACE=FILE=FAMILY...
"""
import pathlib
import sys

from fontTools.ttLib import TTFont

import cut_face
import shown_characters


def main(output, done, common_file, ts_files, faces):
    common = set(pathlib.Path(common_file).read_text(encoding="utf-8"))
    wanted = set(shown_characters.shown_characters(ts_files, translations_only=True)) - common
    for entry in faces:
        face, name, family = entry.split("=")
        whole = TTFont(face)
        lacking = "".join(sorted(c for c in wanted if ord(c) in whole.getBestCmap()))
        if not lacking:
            continue
        font = cut_face.cut(face, lacking)
        cut_face.rename(font, family)
        target = pathlib.Path(output) / name
        target.parent.mkdir(parents=True, exist_ok=True)
        font.save(target)
    pathlib.Path(done).write_text("", encoding="utf-8")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if "--" not in arguments or len(arguments) < 6:
        sys.exit(__doc__.strip().splitlines()[-2] + "\n" + __doc__.strip().splitlines()[-1])
    split = arguments.index("--")
    main(arguments[0], arguments[1], arguments[2], arguments[3:split], arguments[split + 1:])
