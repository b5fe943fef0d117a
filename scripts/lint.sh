#!/usr/bin/env bash
# Lints every shell script with shellcheck, or every Python file with pyflakes, among the files
# git tracks or would add. Fails on any finding.
# Usage: scripts/lint.sh shell|python
set -euo pipefail
cd "$(dirname "$0")/.."
files() { git ls-files -z --cached --others --exclude-standard -- "$@"; }
case ${1:-} in
shell)
    # -x follows the scripts each one sources.
    files '*.sh' | xargs -0 --no-run-if-empty shellcheck -x --source-path=SCRIPTDIR
    ;;
python)
    files '*.py' | xargs -0 --no-run-if-empty pyflakes3
    ;;
*)
    echo "usage: scripts/lint.sh shell|python" >&2
    exit 2
    ;;
esac
