#!/usr/bin/env bash
# Formats every C++ file of the project (scripts/source_files.py: what git tracks or would add,
# or in a tree without git, such as a source archive, the same files from the tree) with the
# project's .clang-format; with --check, changes nothing and fails when a file is not formatted.
# The tools are CLANG_FORMAT and PYTHON when set, as CTest sets them to those CMake found.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [[ ${1:-} == --check ]]; then
    mode=(--dry-run -Werror)
fi
"${PYTHON:-python3}" scripts/source_files.py '*.cpp' '*.h' |
    xargs -0 --no-run-if-empty "${CLANG_FORMAT:-clang-format}" "${mode[@]}"
