#!/usr/bin/env python3
"""scripts/check-layers.py allows a folder the includes its CMake links reach, and no other."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

# A small project: top links mid, which links low PUBLIC and hidden PRIVATE; side is linked by
# nothing but a comment in low's file, which must not count.
CMAKE_FILES = {
    "CMakeLists.txt": "add_library(brelvane_warnings INTERFACE)\n"
                      "add_subdirectory(low)\n",
    "low/CMakeLists.txt": "add_library(brelvane_low STATIC low.cpp)\n"
                          "# target_link_libraries(brelvane_low PUBLIC brelvane_side)\n"
                          "target_link_libraries(brelvane_low PRIVATE brelvane_warnings)\n",
    "hidden/CMakeLists.txt": "add_library(brelvane_hidden STATIC hidden.cpp)\n",
    "mid/CMakeLists.txt": "add_library(brelvane_mid STATIC\n    mid.cpp\n)\n"
                          "target_link_libraries(brelvane_mid\n"
                          "    PUBLIC brelvane_low Qt6::Widgets\n"
                          "    PRIVATE brelvane_hidden ${CMAKE_DL_LIBS} brelvane_warnings)\n",
    "top/CMakeLists.txt": "qt_add_executable(brelvane_top top.cpp)\n"
                          "target_link_libraries(brelvane_top PRIVATE brelvane_mid)\n",
    "side/CMakeLists.txt": "add_library(brelvane_side STATIC side.cpp)\n",
    # The tests' targets are added by functions, and their folder is no layer.
    "tests/CMakeLists.txt": "add_subdirectory(unit)\n",
    "tests/unit/CMakeLists.txt": "add_executable(tst_unit tst_unit.cpp)\n",
}
HEADERS = ["low/low.h", "hidden/hidden.h", "mid/mid.h", "side/side.h"]

# Each case: the file, the include it holds, and whether the check lets it through.
CASES = {
    "a linked folder": ("top/top.cpp", '#include "mid/mid.h"', True),
    "a folder its link links PUBLIC": ("top/top.cpp", '#include "low/low.h"', True),
    "a folder its link links PRIVATE": ("top/top.cpp", '#include "hidden/hidden.h"', False),
    "a folder linked PRIVATE by itself": ("mid/mid.cpp", '#include "hidden/hidden.h"', True),
    "a folder linked by nothing": ("top/top.cpp", '#include "side/side.h"', False),
    "its own header beside it": ("low/low.cpp", '#include "low.h"', True),
    "its own folder by name": ("low/low.cpp", "#include <low/low.h>", True),
    "a folder above it, quoted": ("low/low.cpp", '#include "mid/mid.h"', False),
    "a folder above it, in angle brackets": ("low/low.h", "#include <mid/mid.h>", False),
    "a folder above it, indented": ("low/low.cpp", '  #  include   <mid/mid.h>', False),
    "a folder above it, by a relative path": ("low/low.cpp", '#include "../mid/mid.h"', False),
    "a header with a folder from outside": ("low/low.cpp", "#include <QtWidgets/QWidget>", True),
    "the build's generated headers": ("low/low.cpp", '#include "brelvane/identity.h"', True),
    "a folder linked in a comment only": ("low/low.cpp", '#include "side/side.h"', False),
    "anything, from a folder that is no layer": ("tests/unit/tst_unit.cpp",
                                                 '#include "side/side.h"', True),
}


def make_project(root, extra_cmake=""):
    for name, text in CMAKE_FILES.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text + (extra_cmake if name == "top/CMakeLists.txt" else ""),
                        encoding="utf-8")
    for name in HEADERS:
        (root / name).write_text("#pragma once\n", encoding="utf-8")


def check(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True,
                          text=True)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()

    def test_the_project_without_wrong_includes_passes(self):
        make_project(self.root)
        result = check(self.root)
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_include(self):
        for case, (name, include, allowed) in CASES.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder).resolve()
                make_project(root)
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(f"// {case}\n{include}\n", encoding="utf-8")
                result = check(root)
                if allowed:
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertTrue(result.stdout.startswith(f"{name}:2: "), result.stdout)

    def test_a_link_to_a_library_no_file_adds_fails(self):
        make_project(self.root, "target_link_libraries(brelvane_top PRIVATE brelvane_gone)\n")
        result = check(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn("brelvane_top links brelvane_gone", result.stdout)


if __name__ == "__main__":
    unittest.main()
