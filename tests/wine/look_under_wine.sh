#!/usr/bin/env bash
# Runs the look tests as Windows draws the windows: the Windows build's test program under wine,
# on Windows' own platform plugin, on Xvfb with a window manager.
# Usage: look_under_wine.sh TEST_PROGRAM [TEST_FUNCTION...]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../../scripts/x11-session.sh
source "$here/../../scripts/x11-session.sh"
# shellcheck source=../../scripts/require-tools.sh
source "$here/../../scripts/require-tools.sh"
require_tools Xvfb openbox wine wineserver
# wine's server only once the test's own prefix is set, never another's.
trap '[[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true; x11_cleanup' EXIT

x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: openbox cannot start" >&2; exit 1; }
# A prefix of the test's own: wine's settings from another run cannot change what it draws.
export WINEPREFIX=$x11_tmp/wine
# The test chooses each language itself; wine's own is English.
export LC_ALL=C.UTF-8 LANGUAGE=
# Qt Test writes to a file: a Windows program's standard output does not always reach a pipe.
status=0
bash "$here/../../scripts/windows-wine.sh" "$@" -o "Z:${x11_tmp//\//\\}\\log.txt,txt" || status=$?
cat "$x11_tmp/log.txt" 2>/dev/null || echo "FAILED: the test wrote no log" >&2
exit "$status"
