#!/usr/bin/env python3
"""Cuts a face down to the characters the program can show, for the browser build to carry.

Keeps every glyph those characters need (with the ones their shaping reaches), every layout
feature, the hinting (so the cut face draws exactly as the whole one) and every name record,
the copyright and the licence among them. A face whose licence reserves its name for the
original (the SIL Open Font License's Reserved Font Name) is given the family name given, in
every record that presents the face's name. Run by Debian's python3, which has fonttools.
A collection's face is named by its index after a #: NotoSansCJK-Regular.ttc#2. With
--fit-line SCALE[,LOWERED], the face keeps only the layout features a shaper applies to
horizontal text, every glyph is drawn SCALE times as large and LOWERED ems lower, and the face's
line is made exactly as tall as the glyphs it keeps (but ASCII's and Latin-1's, which the
design's faces draw): its ascent the top of the highest, its descent the foot of the lowest, no
gap between lines, in every table a system reads them from.
Usage: scripts/cut_face.py [--fit-line SCALE[,LOWERED]] FACE[#INDEX] CHARACTERS OUTPUT [FAMILY]
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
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


# The layout features of vertical text, which the program never sets.
VERTICAL = {"vert", "vrt2", "vrtr", "vkna", "vhal", "vpal", "valt", "vkrn"}


def layout_features(horizontal_only):
    """Every layout feature of the face; or those a shaper applies to horizontal text by itself
    (fontTools' default list, less vertical text's), without the alternates a user would have to
    pick, which the program never does."""
    if not horizontal_only:
        return ["*"]
    return sorted(set(subset.Options().layout_features) - VERTICAL)


def cut(face, characters, horizontal_only=False):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = True
    options.legacy_kern = True
    # The glyphs keep the bounds they were drawn with: FreeType places an outline by them.
    path, _, index = face.partition("#")
    font = TTFont(path, recalcBBoxes=False, fontNumber=int(index or 0))
    options.layout_features = layout_features(horizontal_only)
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
            renamed = re.sub(re.escape(old_family), family, record.toUnicode(), flags=re.I)
            record.string = re.sub(re.escape(old_postscript), family.replace(" ", ""), renamed,
                                   flags=re.I)
    left = sorted({record.nameID for record in names.names
                   if record.nameID in NAME_RECORDS and old_postscript.lower() in
                   record.toUnicode().replace(" ", "").lower()})
    if left:
        sys.exit(f"cut_face.py: {old_family!r} is still named in records {left}")


def scale(font, factor, lowered=0.0):
    """Draws every glyph the factor as large about its origin, its advance with it, and lowered
    by a fraction of the em."""
    drop = -lowered * font["head"].unitsPerEm
    glyphs = font.getGlyphSet()
    metrics = font["hmtx"].metrics
    if "CFF " in font:
        cff = font["CFF "].cff
        top = cff.topDictIndex[0]
        strings = top.CharStrings
        drawn = {}
        for name in font.getGlyphOrder():
            width = round(metrics[name][0] * factor)
            pen = T2CharStringPen(width, glyphs)
            glyphs[name].draw(TransformPen(pen, (factor, 0, 0, factor, 0, drop)))
            drawn[name] = pen.getCharString(strings[name].private, strings[name].globalSubrs)
        for name, charstring in drawn.items():
            strings[name] = charstring
        # Hints drawn for the old outlines would now misplace them.
        for private in {id(strings[name].private): strings[name].private
                        for name in drawn}.values():
            for key in ("BlueValues", "OtherBlues", "StdHW", "StdVW", "StemSnapH", "StemSnapV"):
                if hasattr(private, key):
                    delattr(private, key)
    else:
        drawn = {}
        for name in font.getGlyphOrder():
            pen = TTGlyphPen(glyphs)
            glyphs[name].draw(TransformPen(pen, (factor, 0, 0, factor, 0, drop)))
            drawn[name] = pen.glyph()
        for name, glyph in drawn.items():
            font["glyf"][name] = glyph
        # Hinting drawn for the old outlines would now misplace them.
        for table in ("fpgm", "prep", "cvt "):
            if table in font:
                del font[table]
    # Each advance with its outline, each left side bearing where the outline now begins.
    glyphs = font.getGlyphSet()
    for name in font.getGlyphOrder():
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        metrics[name] = (round(metrics[name][0] * factor), int(pen.bounds[0]) if pen.bounds else 0)
    if "glyf" in font:
        for name in font.getGlyphOrder():
            font["glyf"][name].recalcBounds(font["glyf"])


def fit_line(font):
    """Sets the face's ascent and descent to the ink of the characters it keeps, but those of
    ASCII and Latin-1, which the design's faces draw before it, and those kept only to be
    measured."""
    glyphs = font.getGlyphSet()
    drawn = {name for code, name in font.getBestCmap().items()
             if code >= 0x100 and chr(code) not in MEASURED_BY}
    top, foot = 0, 0
    for name in sorted(drawn):
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        if pen.bounds:
            top, foot = max(top, pen.bounds[3]), min(foot, pen.bounds[1])
    top, foot = int(round(top)), int(round(foot))
    font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = top, foot, 0
    metrics = font["OS/2"]
    metrics.sTypoAscender, metrics.sTypoDescender, metrics.sTypoLineGap = top, foot, 0
    metrics.usWinAscent, metrics.usWinDescent = top, -foot


def main(face, characters_file, output, family=None, fit=None):
    characters = pathlib.Path(characters_file).read_text(encoding="utf-8")
    # A copy fitted to the design's lines draws only the horizontal lines of its windows.
    font = cut(face, characters, horizontal_only=fit is not None)
    if fit is not None:
        if fit != (1, 0):
            scale(font, *fit)
        fit_line(font)
    if family:
        rename(font, family)
    font.save(output)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    fit = None
    if arguments[:1] == ["--fit-line"]:
        fit = tuple(float(part) for part in (arguments[1] + ",0").split(",")[:2])
        arguments = arguments[2:]
    if len(arguments) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[-1])
    main(*arguments, fit=fit)
