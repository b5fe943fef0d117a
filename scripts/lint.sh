#!/usr/bin/env bash
# Lints every shell script with shellcheck, every Python file with pyflakes, checks every
# JavaScript file's syntax with node, or every Markdown file's prose for lines past 100 columns
# (code blocks and tables aside), among the project's files (scripts/source_files.py: what
# git tracks or would add, or in a tree without git, such as a source archive, the same files
# from the tree). Fails on any finding.
# The tools are SHELLCHECK, PYFLAKES, NODE and PYTHON when set, as CTest sets them to those CMake
# found.
# Usage: scripts/lint.sh shell|python|javascript|markdown
set -euo pipefail
cd "$(dirname "$0")/.."
files() { "${PYTHON:-python3}" scripts/source_files.py "$@"; }
case ${1:-} in
shell)
    # -x follows the scripts each one sources.
    files '*.sh' | xargs -0 --no-run-if-empty "${SHELLCHECK:-shellcheck}" -x --source-path=SCRIPTDIR
    ;;
python)
    files '*.py' | xargs -0 --no-run-if-empty "${PYFLAKES:-pyflakes3}"
    ;;
javascript)
    files '*.js' | xargs -0 --no-run-if-empty -n1 "${NODE:-node}" --check
    ;;
markdown)
    files '*.md' | xargs -0 --no-run-if-empty awk '
        FNR == 1 { code = 0 }
        /^```/ { code = !code; next }
        !code && !/^[|]/ && length > 100 { print FILENAME ":" FNR ": " length " columns"; long = 1 }
        END { exit long }'
    ;;
*)
    echo "usage: scripts/lint.sh shell|python|javascript|markdown" >&2
    exit 2
    ;;
esac
