#!/usr/bin/env python3
"""Writes the texts a desktop shows about the program in every language it speaks.

The texts are the Metadata context of translations/brelvane_*.ts, which lupdate reads from
data/metadata_texts.js. Each English text of the desktop entry (GenericName, Comment, Keywords)
and of the AppStream metadata (summary, paragraphs, list items, captions) is followed by its
translations; an English text there that is not one of the context's fails the build, so the
files cannot drift from their translations. For the Windows installer, writes an NSIS include
that adds each language to the installer's pages, by the name translations/languages.tsv gives
it, and defines, as LangStrings, the texts whose "nsis" field names them.
Usage: scripts/metadata_texts.py desktop|metainfo TEMPLATE OUTPUT TS_FILE...
       scripts/metadata_texts.py nsis OUTPUT TS_FILE...
"""
import html
import pathlib
import re
import sys

import languages
import ts_texts

CONTEXT = "Metadata"
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")
METAINFO_ELEMENTS = ("summary", "p", "li", "caption")


def nsis_names(ts_file):
    """NSIS's name of each language, from the table of languages beside the translations."""
    table = pathlib.Path(ts_file).parent / "languages.tsv"
    return {row["code"]: row["windows"] for row in languages.rows(table)}


def fail(message):
    sys.exit(f"metadata_texts.py: {message}")


def translated_in_each(all_texts, english):
    if english not in all_texts[0].sources:
        fail(f"{english!r} is no text of data/metadata_texts.js")
    return [(texts.language, texts.translated.get(english)) for texts in all_texts]


def desktop(template, all_texts):
    lines = []
    for line in template.splitlines():
        lines.append(line)
        key, _, english = line.partition("=")
        if key in DESKTOP_KEYS:
            for language, translation in translated_in_each(all_texts, english):
                if translation is not None:
                    lines.append(f"{key}[{language}]={translation}")
    return "\n".join(lines) + "\n"


def metainfo(template, all_texts):
    element = re.compile(
        r"^(?P<indent>[ ]*)<(?P<tag>%s)>(?P<text>.*?)</(?P=tag)>$" % "|".join(METAINFO_ELEMENTS),
        re.M | re.S)

    def with_translations(match):
        english = " ".join(html.unescape(match["text"]).split())
        added = [match[0]]
        for language, translation in translated_in_each(all_texts, english):
            if translation is not None:
                added.append(f'{match["indent"]}<{match["tag"]} xml:lang="{language}">'
                             f'{html.escape(translation, quote=False)}</{match["tag"]}>')
        return "\n".join(added)

    return element.sub(with_translations, template)


def nsis_quoted(text):
    return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'


def nsis(all_texts, names):
    lines = ['!insertmacro MUI_LANGUAGE "English"']
    for texts in all_texts:
        if texts.language not in names:
            fail(f"translations/languages.tsv names no language {texts.language}")
        lines.append(f'!insertmacro MUI_LANGUAGE "{names[texts.language]}"')
    for english, fields in sorted(all_texts[0].sources.items()):
        name = fields.get("nsis")
        if name is None:
            continue
        lines.append(f"LangString {name} ${{LANG_ENGLISH}} {nsis_quoted(english)}")
        for texts in all_texts:
            translation = texts.translated.get(english, english)
            language = names[texts.language].upper()
            lines.append(f"LangString {name} ${{LANG_{language}}} {nsis_quoted(translation)}")
    # With a byte order mark NSIS reads the file as UTF-8.
    return "\ufeff" + "\n".join(lines) + "\n"


def main(arguments):
    if len(arguments) < 3 or arguments[0] not in ("desktop", "metainfo", "nsis"):
        sys.exit(__doc__.strip().split("Usage: ")[-1])
    kind = arguments[0]
    if kind == "nsis":
        output, ts_files = arguments[1], arguments[2:]
    else:
        template, output, ts_files = arguments[1], arguments[2], arguments[3:]
    all_texts = [ts_texts.read(ts_file, CONTEXT) for ts_file in sorted(ts_files)]
    if not all_texts:
        fail("no translations given")
    if kind == "nsis":
        written = nsis(all_texts, nsis_names(ts_files[0]))
    else:
        text = pathlib.Path(template).read_text(encoding="utf-8")
        written = desktop(text, all_texts) if kind == "desktop" else metainfo(text, all_texts)
    pathlib.Path(output).write_text(written, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
