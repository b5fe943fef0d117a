#!/usr/bin/env python3
"""Lists the project's files that match the patterns given, for the format, lint and layer checks.

In a git work tree: the files git tracks or would add. Elsewhere, such as a source archive, which
has no .git: every file of the tree that the top-level .gitignore does not exclude, so that both
list the same files. Prints the paths relative to the top of the tree, each ended by a NUL.
Git is GIT when set, as CTest sets it to the one CMake found.
Usage: scripts/source_files.py [--from git|tree] [--root DIR] PATTERN...
"""
import argparse
import fnmatch
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GIT = os.environ.get("GIT", "git")


class UnsupportedPattern(ValueError):
    """A .gitignore, or a pattern of one, that the tree walk cannot apply as git would."""


class IgnoreRule:
    """One line of a .gitignore, in the subset of its syntax the tree walk follows."""

    def __init__(self, line):
        pattern = line.rstrip()
        if pattern.startswith("!") or "**" in pattern or pattern.startswith("\\"):
            raise UnsupportedPattern(f".gitignore pattern {line!r}: the tree walk cannot apply it")
        self.directories_only = pattern.endswith("/")
        pattern = pattern.rstrip("/")
        # A slash at the start or in the middle anchors the pattern at the top of the tree.
        self.anchored = "/" in pattern
        self.parts = pattern.lstrip("/").split("/")

    def matches(self, path, is_directory):
        if self.directories_only and not is_directory:
            return False
        parts = path.split("/")
        if not self.anchored:
            return fnmatch.fnmatchcase(parts[-1], self.parts[0])
        # Like git, each wildcard stays within one name.
        return len(parts) == len(self.parts) and all(
            fnmatch.fnmatchcase(part, pattern) for part, pattern in zip(parts, self.parts))


def ignore_rules(root):
    gitignore = pathlib.Path(root) / ".gitignore"
    if not gitignore.exists():
        return []
    lines = gitignore.read_text(encoding="utf-8").splitlines()
    return [IgnoreRule(line) for line in lines if line.strip() and not line.startswith("#")]


def matches_any(path, patterns):
    # As git's pathspecs do, a wildcard here matches across slashes: '*.h' finds headers anywhere.
    return any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns)


def from_tree(root, patterns):
    """The files under root that match, less what .gitignore excludes; sorted."""
    rules = ignore_rules(root)

    def ignored(path, is_directory):
        return any(rule.matches(path, is_directory) for rule in rules)

    found = []
    for folder, directories, files in os.walk(root):
        relative = pathlib.Path(folder).relative_to(root).as_posix()
        prefix = "" if relative == "." else relative + "/"
        if prefix and ".gitignore" in files:
            raise UnsupportedPattern(f"{prefix}.gitignore: the tree walk reads the top one alone")
        # An ignored folder is not entered, as git does not look into it. A .git is a folder, or
        # in a linked work tree a file; git never lists either.
        directories[:] = [name for name in directories
                          if name != ".git" and not ignored(prefix + name, True)]
        found += [prefix + name for name in files if name != ".git"
                  and not ignored(prefix + name, False) and matches_any(prefix + name, patterns)]
    return sorted(found)


def from_git(root, patterns):
    """The files git tracks or would add that match, less those deleted from the tree; sorted."""
    listed = subprocess.run([GIT, "ls-files", "-z", "--cached", "--others", "--exclude-standard",
                             "--", *patterns], cwd=root, capture_output=True, check=True).stdout
    paths = [path for path in os.fsdecode(listed).split("\0") if path]
    return sorted(path for path in paths if (pathlib.Path(root) / path).exists())


def is_git_top(root):
    """Whether root is the top of a git work tree, not merely a folder inside another one."""
    try:
        shown = subprocess.run([GIT, "rev-parse", "--show-toplevel"], cwd=root,
                               capture_output=True, text=True)
    except FileNotFoundError:  # no git installed: the tree is walked as an archive's is
        return False
    return shown.returncode == 0 and pathlib.Path(shown.stdout.strip()) == pathlib.Path(root)


def source_files(root, patterns):
    root = pathlib.Path(root).resolve()
    return from_git(root, patterns) if is_git_top(root) else from_tree(root, patterns)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--from", dest="source", choices=["git", "tree"],
                        help="list from git or from the tree, whichever the tree has otherwise")
    parser.add_argument("--root", type=pathlib.Path, default=ROOT)
    parser.add_argument("patterns", nargs="+", metavar="PATTERN")
    arguments = parser.parse_args()
    listing = {"git": from_git, "tree": from_tree}.get(arguments.source, source_files)
    try:
        paths = listing(arguments.root.resolve(), arguments.patterns)
    except UnsupportedPattern as error:
        sys.exit(f"source_files.py: {error}")
    sys.stdout.write("".join(path + "\0" for path in paths))


if __name__ == "__main__":
    main()
