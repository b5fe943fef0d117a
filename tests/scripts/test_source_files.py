#!/usr/bin/env python3
"""scripts/source_files.py lists from the tree exactly what git lists, and takes git's list only
at the top of a git work tree."""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest
import unittest.mock

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import source_files

# The user's own git configuration, such as a global excludes file, stays out of the fixtures.
GIT_ENVIRONMENT = {**os.environ, "GIT_CONFIG_GLOBAL": os.devnull, "GIT_CONFIG_NOSYSTEM": "1"}

GITIGNORE = """\
# Build trees and what tools leave behind.
/build/
__pycache__/
*.swp
compile_commands.json
/notes/*.cpp

"""

# Each file of the fixture, and whether git, and so the tree walk, lists it.
FILES = {
    ".gitignore": True,
    "main.cpp": True,
    "src/view.h": True,
    "build/moc_view.cpp": False,  # an anchored folder
    "build/deep/identity.h": False,
    "src/build/kept.cpp": True,  # anchored at the top only
    "src/__pycache__/lister.pyc": False,  # a folder at any depth
    "__pycache__/top.pyc": False,
    "src/__pycache__.h": True,
    "lib/__pycache__": True,  # a file, where the pattern names folders only
    "src/.view.h.swp": False,  # a wildcard in a name at any depth
    "compile_commands.json": False,
    "src/compile_commands.json": False,
    "notes/draft.cpp": False,
    "notes/old/draft.cpp": True,  # the wildcard of an anchored pattern stays within one name
    "notes/draft.h": True,
}


def git(root, *arguments):
    subprocess.run([source_files.GIT, *arguments], cwd=root, check=True, capture_output=True,
                   env=GIT_ENVIRONMENT)


def make_tree(root, gitignore=GITIGNORE):
    for name in FILES:
        path = pathlib.Path(root, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(gitignore if name == ".gitignore" else name, encoding="utf-8")


def listed(files):
    return sorted(name for name, shown in files.items() if shown)


class SourceFilesTest(unittest.TestCase):
    def setUp(self):
        self.enterContext(unittest.mock.patch.dict(os.environ, GIT_ENVIRONMENT))
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()

    def test_the_tree_walk_excludes_what_git_excludes(self):
        make_tree(self.root)
        expected = listed(FILES)
        self.assertEqual(source_files.from_tree(self.root, ["*"]), expected)
        git(self.root, "init", "-q")
        self.assertEqual(source_files.from_git(self.root, ["*"]), expected)

    def test_patterns_match_at_any_depth_in_both(self):
        make_tree(self.root)
        git(self.root, "init", "-q")
        for patterns in (["*.cpp"], ["*.h"], ["*.cpp", "*.h"], [".gitignore"]):
            with self.subTest(patterns=patterns):
                expected = [name for name in listed(FILES)
                            if any(name.endswith(pattern.lstrip("*")) for pattern in patterns)]
                self.assertEqual(source_files.from_tree(self.root, patterns), expected)
                self.assertEqual(source_files.from_git(self.root, patterns), expected)

    def test_a_pattern_the_walk_cannot_follow_fails(self):
        for pattern in ("!build/keep.cpp", "src/**/gen.cpp", "\\#notes"):
            with self.subTest(pattern=pattern):
                make_tree(self.root, gitignore=GITIGNORE + pattern + "\n")
                with self.assertRaises(source_files.UnsupportedPattern):
                    source_files.from_tree(self.root, ["*"])

    def test_a_linked_work_trees_git_file_is_not_listed(self):
        make_tree(self.root)
        (self.root / ".git").write_text("gitdir: /elsewhere\n", encoding="utf-8")
        self.assertEqual(source_files.from_tree(self.root, ["*"]), listed(FILES))

    def test_a_gitignore_below_the_top_fails(self):
        make_tree(self.root)
        (self.root / "src" / ".gitignore").write_text("view.h\n", encoding="utf-8")
        with self.assertRaises(source_files.UnsupportedPattern):
            source_files.from_tree(self.root, ["*"])

    def test_without_git_the_tree_is_walked(self):
        make_tree(self.root)
        self.assertEqual(source_files.source_files(self.root, ["*"]), listed(FILES))

    def test_at_the_top_of_a_work_tree_git_lists(self):
        make_tree(self.root)
        git(self.root, "init", "-q")
        # Added in spite of .gitignore: git lists it, the tree walk would not.
        git(self.root, "add", "-f", "build/moc_view.cpp")
        self.assertEqual(source_files.source_files(self.root, ["*"]),
                         sorted(listed(FILES) + ["build/moc_view.cpp"]))

    def test_a_file_deleted_but_still_in_the_index_is_not_listed(self):
        make_tree(self.root)
        git(self.root, "init", "-q")
        git(self.root, "add", "main.cpp")
        (self.root / "main.cpp").unlink()
        self.assertNotIn("main.cpp", source_files.from_git(self.root, ["*.cpp"]))

    def test_a_tree_inside_another_repository_is_walked(self):
        # An archive unpacked in another checkout, whose .gitignore hides the whole folder.
        git(self.root, "init", "-q")
        (self.root / ".gitignore").write_text("/unpacked/\n", encoding="utf-8")
        unpacked = self.root / "unpacked"
        make_tree(unpacked)
        self.assertEqual(source_files.source_files(unpacked, ["*"]), listed(FILES))


if __name__ == "__main__":
    unittest.main()
