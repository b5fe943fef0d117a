#!/usr/bin/env python3
"""Writes the browser page's texts in each language the program speaks, from the translations.

The page's texts are the WebPage context of translations/brelvane_*.ts, which lupdate reads from
web/page_texts.js. Writes translations.js, the table page.js looks a text up in, and one web app
manifest for each language, the manifest given with its description translated. The English texts that
index.html and the manifest show before the page's script runs must be texts of that context:
one that is not fails the build, so the page cannot drift from its translations.
Usage: scripts/page_texts.py OUTPUT_DIR INDEX_HTML MANIFEST TS_FILE...
"""
import html.parser
import json
import pathlib
import sys

import ts_texts

CONTEXT = "WebPage"


class ShownTexts(html.parser.HTMLParser):
    """The title and the description a page shows before its script runs."""

    def __init__(self):
        super().__init__()
        self.texts = []
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        self._in_title = tag == "title"
        if tag == "meta" and attributes.get("name") == "description":
            self.texts.append(attributes["content"])

    def handle_data(self, data):
        if self._in_title:
            self.texts.append(data)
            self._in_title = False


def main(output, index_html, manifest_file, ts_files):
    output = pathlib.Path(output)
    sources = set()
    translations = {}
    for ts_file in sorted(ts_files):
        texts = ts_texts.read(ts_file, CONTEXT)
        translations[texts.language] = texts.translated
        sources |= texts.sources.keys()

    page = ShownTexts()
    page.feed(pathlib.Path(index_html).read_text(encoding="utf-8"))
    manifest = json.loads(pathlib.Path(manifest_file).read_text(encoding="utf-8"))
    for shown in page.texts + [manifest["description"]]:
        if shown not in sources:
            sys.exit(f"page_texts.py: {shown!r} is shown by the page but is no text of page_texts.js")

    table = json.dumps(translations, ensure_ascii=False, indent=2, sort_keys=True)
    (output / "translations.js").write_text(
        "// The page's texts in each language the program speaks besides English, by their\n"
        "// English text (scripts/page_texts.py, from translations/brelvane_*.ts).\n"
        f"const brelvaneTranslations = {table};\n", encoding="utf-8")
    for language, texts in translations.items():
        translated = dict(manifest, lang=language.replace("_", "-"),
                          description=texts.get(manifest["description"], manifest["description"]))
        (output / f"manifest-{language}.webmanifest").write_text(
            json.dumps(translated, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
