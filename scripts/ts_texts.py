"""Reads one context of the program's translations, for the scripts that write its texts elsewhere.

A text counts as translated only when its translation is finished: the completeness test fails on
any other, so what ships is always whole.
"""
import dataclasses
import pathlib
import re
import xml.etree.ElementTree as ElementTree


@dataclasses.dataclass
class Texts:
    """A context's texts in one .ts file."""

    language: str
    # Every English text, with the fields (lupdate's //~ NAME VALUE) each one carries.
    sources: dict
    # Each finished translation, by its English text.
    translated: dict


def language_of(ts_file):
    """brelvane_pt_BR.ts: pt_BR, as the program names its translations."""
    return re.fullmatch(r"brelvane_(.+)\.ts", pathlib.Path(ts_file).name).group(1)


def read(ts_file, context_name):
    root = ElementTree.parse(ts_file).getroot()
    texts = Texts(language_of(ts_file), {}, {})
    for context in root.iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            texts.sources[source] = {
                field.tag.removeprefix("extra-"): field.text
                for field in message
                if field.tag.startswith("extra-")
            }
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                texts.translated[source] = translation.text
    return texts
