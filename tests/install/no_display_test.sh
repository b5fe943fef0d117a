#!/usr/bin/env bash
# Without a display the program says so and fails plainly: exit 1, no crash dump.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE= "$1" 2>"$errors"
status=$?
cat "$errors"
if [[ $status -ne 1 ]]; then
    echo "FAILED: expected exit status 1, got $status" >&2
    exit 1
fi
grep -q "could not connect to display" "$errors" || { echo "FAILED: no message about the display" >&2; exit 1; }
echo "PASSED"
