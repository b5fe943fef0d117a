#!/usr/bin/env bash
# Without a display the program says so in one line a person can act on and fails plainly:
# exit 1, no crash dump, no list of Qt's plugins unless QT_DEBUG_PLUGINS asks for it.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# Runs the program without a display, with the environment given, and checks its exit status
# and the whole of its standard error.
expect() {
    local expected=$1 status
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS XDG_SESSION_TYPE= \
        "$@" "$program" 2>"$errors"
    status=$?
    [[ $status -eq 1 ]] || fail "$*: expected exit status 1, got $status"
    [[ $(cat "$errors") == "$expected" ]] || fail "$*: standard error was: $(cat "$errors")"
}

advice="or use --draw or --odds in a terminal"
expect "brelvane: cannot open a window: no display; set DISPLAY or WAYLAND_DISPLAY, $advice"
expect "brelvane: cannot open a window: cannot reach the display (DISPLAY=:987), $advice" \
    DISPLAY=:987

# Asked for, Qt's own account of the plugins it tried is all there.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE= QT_DEBUG_PLUGINS=1 \
    "$program" 2>"$errors"
grep -q "Available platform plugins are" "$errors" || fail "QT_DEBUG_PLUGINS shows no plugins"

((failed == 0)) && echo "PASSED"
exit "$failed"
