#!/usr/bin/env bash
# End to end: the real program on a real X server. Types into the boxes and clicks with
# xdotool, copies, and reads the real clipboard with xclip. It runs without a D-Bus session but
# asked for accessibility, as on a bare window manager: the program works and says nothing.
# Usage: clipboard_e2e.sh PROGRAM.
set -euo pipefail
program=$(realpath "$1")
# shellcheck source=../../scripts/desktop-session.sh
source "$(dirname "$0")/../../scripts/desktop-session.sh"
trap x11_cleanup EXIT

# shellcheck source=../../scripts/require-tools.sh
source "$(dirname "$0")/../../scripts/require-tools.sh"
require_tools Xvfb xdotool xclip
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
session_prepare
unset DBUS_SESSION_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$x11_tmp"
x11_start_brelvane "$program"

fail() { echo "FAILED: $*" >&2; exit 1; }

# Focus starts in the Number of Games box.
xdotool type --delay 30 "5"
xdotool key Tab && xdotool type --delay 30 "6"
xdotool key Tab && xdotool type --delay 30 "45"
x11_click Form1.Option4
x11_click Form1.Command1
x11_click Form1.Command3
x11_wait_idle || fail "the program did not answer after Copy"

clip="$x11_tmp/clipboard"
xclip -selection clipboard -o >"$clip" || fail "nothing on the clipboard after Copy"
od -c "$clip" | head -n 20

carriage_returns=$(tr -cd '\r' <"$clip" | wc -c)
line_feeds=$(tr -cd '\n' <"$clip" | wc -c)
[[ $carriage_returns -eq 5 ]] || fail "expected 5 carriage returns, found $carriage_returns"
[[ $line_feeds -eq 0 ]] || fail "expected no line feed, found $line_feeds"
[[ $(tail -c1 "$clip" | od -An -c | tr -d ' ') == '\r' ]] || fail "the text must end with a carriage return"

game=0
while IFS= read -r -d $'\r' line; do
    game=$((game + 1))
    [[ $line =~ ^Game\ \ ${game}:\ \ \ (\ [0-9]{1,2},){5}\ [0-9]{1,2}$ ]] ||
        fail "line $game is not a game of six numbers: '$line'"
    numbers=$(tr -d ' ' <<<"${line#*:}" | tr ',' '\n')
    [[ $(sort -u <<<"$numbers" | wc -l) -eq 6 ]] || fail "line $game repeats a number: '$line'"
    while read -r number; do
        ((number >= 1 && number <= 45)) || fail "line $game has $number outside 1 to 45"
    done <<<"$numbers"
done <"$clip"
[[ $game -eq 5 ]] || fail "expected 5 games, read $game"

# Twenty games are drawn as fifteen, but the copy takes the box as typed: it clears the
# clipboard and places nothing.
x11_click Form1.Text1
xdotool key ctrl+a && xdotool type --delay 30 "20"
x11_click Form1.Command1
x11_click Form1.Command3
x11_wait_idle || fail "the program did not answer after Copy"
if after=$(xclip -selection clipboard -o 2>/dev/null) && [[ -n $after ]]; then
    fail "the clipboard should be empty, it holds '$after'"
fi

if [[ -s "$x11_tmp/brelvane.log" ]]; then
    cat "$x11_tmp/brelvane.log" >&2
    fail "the program wrote to stderr"
fi

echo "PASSED: the clipboard held five games with carriage returns alone, then nothing"
