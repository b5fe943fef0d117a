#!/usr/bin/env bash
# Formats every C++ file of the project with its .clang-format; with --check, changes nothing
# and fails when a file is not formatted.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(logic platform windows app tests bench fuzz data)
mode=(-i)
if [[ ${1:-} == --check ]]; then
    mode=(--dry-run -Werror)
fi
find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format "${mode[@]}"
