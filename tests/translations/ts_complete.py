#!/usr/bin/env python3
"""Fails when a translation source is not complete: an entry unfinished, empty, obsolete or
vanished, or a text of the sources that lupdate would add (or one it would drop) because the .ts
file is not up to date. lupdate runs on copies, so the sources are never touched.

Usage: ts_complete.py LUPDATE SOURCES_LIST TS_FILE... -- LUPDATE_OPTION...
"""
import difflib
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def unfinished(ts_file):
    """Each entry of a .ts file that is not a finished translation, as context: source."""
    faults = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind is not None or not (translation.text or "").strip():
                faults.append(f"{kind or 'empty'}: {name}: {message.findtext('source')!r}")
    return faults


def out_of_date(lupdate, sources_list, ts_file, options):
    """How the .ts file differs from what lupdate makes of it and the sources: empty when it is
    up to date."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / ts_file.name
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, *options, f"@{sources_list}", "-ts", str(copy)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        ours = ts_file.read_text(encoding="utf-8").splitlines()
        theirs = copy.read_text(encoding="utf-8").splitlines()
    return [line for line in difflib.unified_diff(ours, theirs, "in the repository", "lupdate",
                                                  lineterm="", n=1)]


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--")
    lupdate, sources_list, *ts_files = arguments[:split]
    options = arguments[split + 1:]
    failed = False
    for ts_file in map(pathlib.Path, ts_files):
        faults = unfinished(ts_file) + out_of_date(lupdate, sources_list, ts_file, options)
        for fault in faults:
            print(f"{ts_file.name}: {fault}")
        failed = failed or bool(faults)
        if not faults:
            print(f"ok: {ts_file.name} is complete and up to date")
    if failed:
        print("Run the target update_translations and translate what it marks unfinished.")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
