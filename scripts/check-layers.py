#!/usr/bin/env python3
"""Checks that each folder of the program includes only from the folders its libraries link.

The libraries link only what they may use, but every folder's headers are on the include path:
this check makes a wrong include fail at once, even where the linker would not notice it (an
inline function, a header-only type). What a folder may include from is read from the one place
it is written, the links in its CMakeLists.txt: a target may include from its own folder, from
the folders of the libraries it links, and from those these link PUBLIC or INTERFACE in turn, as
CMake passes their include paths on. The build's own generated headers (brelvane/) are left to the
compiler: their folder is on the include path of the targets that link them alone.
Usage: scripts/check-layers.py [ROOT]
"""
import pathlib
import re
import sys

# The lister beside this script, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from source_files import ROOT, source_files

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
COMMAND = re.compile(r"\b(add_library|add_executable|qt_add_executable|target_link_libraries)"
                     r"\s*\(([^)]*)\)")
SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE"}
# A project library is named brelvane_*; anything else (Qt6::Widgets, ${CMAKE_DL_LIBS}) is not.
PROJECT_TARGET = re.compile(r"brelvane_\w+$")


class Target:
    def __init__(self, folder):
        self.folder = folder  # "" for the top-level CMakeLists.txt's interface libraries
        self.uses = set()  # linked PRIVATE or PUBLIC: what its own sources may include
        self.passes_on = set()  # linked PUBLIC or INTERFACE: what its users may include too


def read_targets(root, cmake_files):
    """Each target named literally in the CMakeLists.txt files, with its project links."""
    targets = {}
    links = []
    for name in cmake_files:
        folder = name.split("/")[0] if "/" in name else ""
        text = re.sub(r"#.*", "", (root / name).read_text(encoding="utf-8"))
        for command, arguments in COMMAND.findall(text):
            words = arguments.split()
            if not words or words[0].startswith("$"):
                continue  # a target named by a variable, as in a loop: not checked
            if command == "target_link_libraries":
                links.append((name, words[0], words[1:]))
            else:
                targets.setdefault(words[0], Target(folder))
    errors = []
    for name, target, libraries in links:
        scope = "PUBLIC"  # the plain signature passes its links on
        for library in libraries:
            if library in SCOPES:
                scope = library
            elif PROJECT_TARGET.match(library):
                if library not in targets:
                    errors.append(f"{name}: {target} links {library}, which no CMakeLists.txt "
                                  "adds")
                    continue
                if scope != "INTERFACE":
                    targets[target].uses.add(library)
                if scope != "PRIVATE":
                    targets[target].passes_on.add(library)
    return targets, errors


def folders_reached(targets, library, seen):
    """The folders of library and of everything it passes on, each library visited once."""
    if library in seen:
        return set()
    seen.add(library)
    reached = {targets[library].folder}
    for passed in targets[library].passes_on:
        reached |= folders_reached(targets, passed, seen)
    return reached


def allowed_folders(targets):
    """For each folder with targets of its own, the folders its sources may include from."""
    allowed = {}
    for target in targets.values():
        if not target.folder:
            continue
        folders = allowed.setdefault(target.folder, {target.folder})
        seen = set()
        for library in target.uses:
            folders |= folders_reached(targets, library, seen)
    for folders in allowed.values():
        folders.discard("")
    return allowed


def included_folder(root, name, bracket, path, known):
    """The project folder an include reaches, or None for a header from outside the project."""
    candidates = [pathlib.PurePosixPath(path)]
    if bracket == '"':
        # A quoted include is looked for beside the including file first.
        beside = (pathlib.Path(root, name).parent / path).resolve()
        if beside.exists() and beside.is_relative_to(root):
            candidates.insert(0, beside.relative_to(root))
    for candidate in candidates:
        folder = pathlib.PurePosixPath(candidate).parts[0]
        if folder in known:
            return folder
    return None


def wrong_includes(root):
    root = pathlib.Path(root).resolve()
    # The top-level folders' own CMakeLists.txt files: each that adds targets makes its folder a
    # layer. The tests' deeper ones add theirs through functions and are not read.
    cmake_files = [name for name in source_files(root, ["CMakeLists.txt", "*/CMakeLists.txt"])
                   if name.count("/") <= 1]
    targets, errors = read_targets(root, cmake_files)
    allowed = allowed_folders(targets)
    for name in source_files(root, ["*.h", "*.cpp"]):
        folder = name.split("/")[0]
        if "/" not in name or folder not in allowed:
            continue
        for number, line in enumerate((root / name).read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            reached = included_folder(root, name, match.group(1), match.group(2), allowed)
            if reached and reached not in allowed[folder]:
                errors.append(f"{name}:{number}: {folder}/ may not include {reached}/ (no link "
                              f"in {folder}/CMakeLists.txt reaches it)")
    return errors


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT
    errors = wrong_includes(root)
    for line in errors:
        print(line)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
