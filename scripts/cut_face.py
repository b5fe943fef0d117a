#!/usr/bin/env python3
"""Cuts a face down to the characters the program can show, for the browser build to carry.

Keeps every glyph those characters need (with the ones their shaping reaches), every layout
feature, the hinting (so the cut face draws exactly as the whole one) and every name record,
the copyright and the licence among them. A face whose licence reserves its name for the
original (the SIL Open Font License's Reserved Font Name) is given the family name given, in
every record that presents the face's name. Run by Debian's python3, which has fonttools.
A collection's face is named by its index after a #: NotoSansCJK-Regular.ttc#2.
Usage: scripts/cut_face.py FACE[#INDEX] CHARACTERS_FILE OUTPUT [FAMILY]
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The letters by which FreeType's auto-hinter (which hints these faces in a browser) measures a
# Latin face's heights, for its letters, its subscripts and its superscripts: a cut face
# without them would hint its "ª", "º", "¹", "²" and "³" otherwise. As FreeType's afblue.dat
# lists them.
MEASURED_BY = "".join((
    "THEZOCQS", "HEZLOCUS", "fijkdbh", "uvxzoesc", "nrxzoesc", "pqgjy",
    "₀₃₅₇₈", "₀₁₂₃₈", "ᵢⱼₕₖₗ", "ₐₑₒₓₙₛᵥᵤᵣ", "ᵦᵧᵨᵩₚ",
    "⁰³⁵⁷ᵀᴴᴱᴼ", "⁰¹²³ᴱᴸᴼᵁ", "ᵇᵈᵏʰʲᶠⁱ", "ᵉᵒʳˢˣᶜᶻ", "ᵖʸᵍ",
))

# The name records that present the face's name: family, unique identifier, full name,
# PostScript name, typographic family, compatible full name and WWS family.
NAME_RECORDS = (1, 3, 4, 6, 16, 18, 21)


def cut(face, characters):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = True
    options.legacy_kern = True
    # The glyphs keep the bounds they were drawn with: FreeType places an outline by them.
    path, _, index = face.partition("#")
    font = TTFont(path, recalcBBoxes=False, fontNumber=int(index or 0))
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(character) for character in characters + MEASURED_BY])
    subsetter.subset(font)
    return font


def rename(font, family):
    """Names the face FAMILY wherever it presented its own family's name."""
    names = font["name"]
    old_family = names.getDebugName(16) or names.getDebugName(1)
    old_postscript = old_family.replace(" ", "")
    for record in names.names:
        if record.nameID in NAME_RECORDS:
            record.string = (record.toUnicode().replace(old_family, family)
                             .replace(old_postscript, family.replace(" ", "")))
    left = sorted({record.nameID for record in names.names
                   if record.nameID in NAME_RECORDS and old_postscript in
                   record.toUnicode().replace(" ", "")})
    if left:
        sys.exit(f"cut_face.py: {old_family!r} is still named in records {left}")


def main(face, characters_file, output, family=None):
    characters = pathlib.Path(characters_file).read_text(encoding="utf-8")
    font = cut(face, characters)
    if family:
        rename(font, family)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__.strip().splitlines()[-1])
    main(*sys.argv[1:])
