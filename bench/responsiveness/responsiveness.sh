#!/usr/bin/env bash
# The real program on Xvfb with a window manager: how soon it answers after megabyte pastes into
# its boxes (responsiveness.py). Prints the table; exits 0 unless the session cannot start.
# Usage: responsiveness.sh PROGRAM [responsiveness.py options...]
set -euo pipefail
program=$(realpath "$1")
shift
here=$(dirname "$0")
# shellcheck source=../../scripts/x11-session.sh
source "$here/../../scripts/x11-session.sh"
trap x11_cleanup EXIT

x11_start_xvfb || { echo "responsiveness: skipped, Xvfb cannot start here"; exit 0; }
x11_start_wm || { echo "responsiveness: the window manager did not start" >&2; exit 1; }
x11_start_brelvane "$program"
/usr/bin/python3 "$here/responsiveness.py" --positions "$here/../../scripts/design-positions.txt" \
    --pid "${x11_pids[-1]}" "$@"
