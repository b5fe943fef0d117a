#!/usr/bin/env bash
# Formats every C++ file that git tracks or would add with the project's .clang-format; with
# --check, changes nothing and fails when a file is not formatted.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [[ ${1:-} == --check ]]; then
    mode=(--dry-run -Werror)
fi
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
    xargs -0 --no-run-if-empty clang-format "${mode[@]}"
