#!/usr/bin/env python3
"""Writes the browser page's texts in each language the program speaks, from the translations.

The page's texts are the WebPage context of translations/brelvane_*.ts, which lupdate reads from
web/page_texts.js, the one place they are written. Writes translations.js, the table page.js looks
a text up in; languages.js, the table of languages (translations/languages.tsv) the page chooses
its language from; index.html, with the title and the description a page shows before its script runs,
from page_texts.js; and a web app manifest for English and one for each other language, with the
description in that language.
Usage: scripts/page_texts.py OUTPUT_DIR LANGUAGES_TSV PAGE_TEXTS_JS INDEX_HTML MANIFEST TS_FILE...
"""
import html
import json
import pathlib
import re
import sys

import languages
import ts_texts

CONTEXT = "WebPage"
# A text of page_texts.js: its name, and its English in single quotes.
PAGE_TEXT = re.compile(r"(\w+): qsTranslate\('" + CONTEXT + r"', '((?:[^'\\]|\\.)*)'\)")


def page_texts(page_texts_js):
    """Each English text of page_texts.js by its name (title, description, ...)."""
    source = pathlib.Path(page_texts_js).read_text(encoding="utf-8")
    return {name: re.sub(r"\\(.)", r"\1", text) for name, text in PAGE_TEXT.findall(source)}


def shown_before_the_script(index_html, english):
    """The page with its title and description in English."""
    page = pathlib.Path(index_html).read_text(encoding="utf-8")
    page, titles = re.subn(r"<title></title>", f"<title>{html.escape(english['title'])}</title>", page)
    page, descriptions = re.subn(r'<meta name="description" content="">',
                                 f'<meta name="description" content="{html.escape(english["description"])}">',
                                 page)
    if titles != 1 or descriptions != 1:
        sys.exit("page_texts.py: index.html has no empty title and description to fill")
    return page


def languages_of(table):
    """The rows of languages.tsv as the page reads them: code, the tags that choose it, and the
    direction its text runs."""
    return [{"code": row["code"], "chosenFor": row["chosen-for"].split(" "),
             "direction": row["direction"]} for row in languages.rows(table)]


def main(output, languages_table, page_texts_js, index_html, manifest_file, ts_files):
    output = pathlib.Path(output)
    spoken = json.dumps(languages_of(languages_table), ensure_ascii=False, indent=2)
    (output / "languages.js").write_text(
        "// The languages the page speaks besides English and the tags that choose each, written\n"
        "// by the build from translations/languages.tsv (scripts/page_texts.py).\n"
        f"const brelvaneLanguages = {spoken};\n", encoding="utf-8")
    english = page_texts(page_texts_js)
    translations = {}
    for ts_file in sorted(ts_files):
        texts = ts_texts.read(ts_file, CONTEXT)
        translations[texts.language] = texts.translated
        missing = set(english.values()) - texts.sources.keys()
        if missing:
            sys.exit(f"page_texts.py: {ts_file} lacks {sorted(missing)}: update the translations")

    (output / "index.html").write_text(shown_before_the_script(index_html, english),
                                       encoding="utf-8")
    table = json.dumps(translations, ensure_ascii=False, indent=2, sort_keys=True)
    (output / "translations.js").write_text(
        "// The page's texts in each language the program speaks besides English, by their\n"
        "// English text (scripts/page_texts.py, from translations/brelvane_*.ts).\n"
        f"const brelvaneTranslations = {table};\n", encoding="utf-8")
    manifest = json.loads(pathlib.Path(manifest_file).read_text(encoding="utf-8"))
    for language, texts in [("en", {}), *translations.items()]:
        name = "manifest.webmanifest" if language == "en" else f"manifest-{language}.webmanifest"
        translated = dict(manifest, lang=language.replace("_", "-"),
                          description=texts.get(english["description"], english["description"]))
        (output / name).write_text(json.dumps(translated, ensure_ascii=False, indent=2) + "\n",
                                   encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 7:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
