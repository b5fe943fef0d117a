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

# Runs the program without a display, with the environment given, and then the arguments after
# a "--", and checks its exit status and that the whole of its standard error matches the
# pattern.
expect() {
    local expected=$1 status settings=()
    shift
    while (($# > 0)) && [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    # In the design's English unless the settings ask for a language.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS -u LANGUAGE \
        -u LC_ALL -u LC_MESSAGES XDG_SESSION_TYPE= LANG=C.UTF-8 \
        "${settings[@]}" "$program" "$@" 2>"$errors"
    status=$?
    [[ $status -eq 1 ]] || fail "${settings[*]} $*: expected exit status 1, got $status"
    # shellcheck disable=SC2053 # the expected text is a pattern
    [[ $(cat "$errors") == $expected ]] ||
        fail "${settings[*]} $*: standard error was: $(cat "$errors")"
}

advice="or use --draw or --odds in a terminal"
expect "brelvane: cannot open a window: no display; set DISPLAY or WAYLAND_DISPLAY, $advice"
expect "brelvane: cannot open a window: cannot reach the display (DISPLAY=:987), $advice" \
    DISPLAY=:987

# A window system Qt has no plugin for is the problem, display or not: it is named, with the
# ones Qt has.
missing="brelvane: cannot open a window: no Qt platform plugin 'nosuch'; choose one of *xcb*, $advice"
expect "$missing" -- -platform nosuch
expect "$missing" DISPLAY=:987 -- -platform nosuch
expect "$missing" QT_QPA_PLATFORM=nosuch
# A plugin Qt has, that cannot reach a display, is a display's problem.
expect "brelvane: cannot open a window: no display; set DISPLAY or WAYLAND_DISPLAY, $advice" \
    "QT_QPA_PLATFORM=nosuch;xcb"

# In the user's language, as everything the program says; the line is written while Qt's
# application is still being made.
expect "brelvane: Fenster kann nicht geöffnet werden: keine Anzeige; DISPLAY oder WAYLAND_DISPLAY \
setzen, oder im Terminal --draw oder --odds verwenden" LANGUAGE=de
nbsp=$'\xc2\xa0' # French sets a no-break space before its colons and inside its quotes
expect "brelvane: impossible d'ouvrir une fenêtre${nbsp}: aucun greffon de plateforme Qt \
«${nbsp}nosuch${nbsp}»${nbsp}; choisissez parmi *xcb*, ou utilisez --draw ou --odds dans un \
terminal" LC_ALL=fr_FR.UTF-8 -- -platform nosuch

# Asked for, Qt's own account of the plugins it tried is all there.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE= QT_DEBUG_PLUGINS=1 \
    "$program" 2>"$errors"
grep -q "Available platform plugins are" "$errors" || fail "QT_DEBUG_PLUGINS shows no plugins"

((failed == 0)) && echo "PASSED"
exit "$failed"
