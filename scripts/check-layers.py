#!/usr/bin/env python3
"""Checks that each folder of the program includes only from the folders it may use.

The libraries link only what they may use, but every folder's headers are on the include path:
this check makes a wrong include fail at once, even where the linker would not notice it (an
inline function, a header-only type). Usage: scripts/check-layers.py
"""
import pathlib
import re
import sys

# The lister beside this script, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from source_files import ROOT, source_files

# Each folder, and the folders of the project it may include from besides itself.
ALLOWED = {
    "logic": set(),
    "platform": {"logic", "brelvane"},
    "textbox": set(),
    "design": set(),
    "widgets": {"design"},
    "windows": {"widgets", "design", "textbox", "platform", "logic"},
    "app": {"windows", "widgets", "design", "textbox", "platform", "logic", "brelvane"},
    "tools": {"widgets", "design", "brelvane"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')

root = ROOT
files = source_files(root, ["*.h", "*.cpp"])
wrong = []
for name in files:
    folder = name.split("/", 1)[0]
    if folder not in ALLOWED:
        continue
    for number, line in enumerate((root / name).read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match and match.group(1) != folder and match.group(1) not in ALLOWED[folder]:
            wrong.append(f"{name}:{number}: {folder}/ may not include {match.group(1)}/")
for line in wrong:
    print(line)
sys.exit(1 if wrong else 0)
