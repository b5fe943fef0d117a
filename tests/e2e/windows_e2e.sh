#!/usr/bin/env bash
# End to end: the secondary windows of the real program on a real X server with a window
# manager. F1, F2 and F5 open the information windows, whose buttons close them; the menu bar
# opens the calculator, which computes 6 from 49, read back from its result box through the
# clipboard, and closes through its close box.
# Usage: windows_e2e.sh PROGRAM. Exits 77 (skipped) when Xvfb cannot start.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../../scripts/x11-session.sh"
trap x11_cleanup EXIT

for tool in xdotool xclip openbox wmctrl; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
x11_start_xvfb || { echo "SKIPPED: Xvfb cannot start here"; exit 77; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
x11_start_brelvane "$program"

fail() { echo "FAILED: $*" >&2; exit 1; }

gone() {
    local caption=$1 i
    for i in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Clicks the centre of a rectangle of a window's client area, in logical pixels.
click_in() {
    local window=$1 x=$2 y=$3 width=$4 height=$5
    xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) click 1
}

check_information_window() {
    local key=$1 caption=$2 button=("${@:3}")
    x11_focus_main
    xdotool key "$key"
    local window
    window=$(x11_wait_window "$caption") || fail "$key did not open $caption"
    [[ -n $window ]] || fail "$key did not open $caption"
    # Esc presses no button.
    xdotool key Escape
    sleep 0.2
    xdotool search --onlyvisible --name "^$caption\$" >/dev/null || fail "Esc closed $caption"
    click_in "$window" "${button[@]}"
    gone "$caption" || fail "$caption did not close through its button"
    echo "ok: $key opened and closed $caption"
}

check_information_window F1 "Quick Help" 208 376 257 25
check_information_window F2 "About" 152 224 65 33
check_information_window F5 "Disclaimer" 136 160 89 25

# The calculator is a command on the menu bar itself.
x11_focus_main
menu_bar_height=$(( $(xdotool getwindowgeometry --shell "$x11_window" | sed -n 's/^HEIGHT=//p') - 391 ))
xdotool mousemove --window "$x11_window" 200 $((menu_bar_height / 2)) click 1
calculator=$(x11_wait_window "Probability Calculator") || fail "the calculator did not open"
[[ -n $calculator ]] || fail "the calculator did not open"

# Replace k and n, calculate, then select the result and copy it.
click_in "$calculator" 248 16 25 29      # Text1
xdotool key ctrl+a && xdotool type --delay 30 "6"
click_in "$calculator" 240 48 25 29      # Text2
xdotool key ctrl+a && xdotool type --delay 30 "49"
click_in "$calculator" 8 88 105 25       # Command1, Calculate
click_in "$calculator" 232 88 209 31     # Text3
xdotool key ctrl+a ctrl+c
sleep 0.3
result=$(xclip -selection clipboard -o) || fail "nothing copied from the result box"
[[ $result == " 13983816 to one" ]] || fail "the calculator showed '$result'"
echo "ok: 6 from 49 is '$result'"

wmctrl -c "Probability Calculator"
gone "Probability Calculator" || fail "the calculator did not close through its close box"
echo "ok: the calculator closed"

# Keyboard alone: the menus' access letters open the windows, Space presses the focused button.
x11_focus_main
xdotool key alt+f
sleep 0.3
xdotool key l
lucky=$(x11_wait_window "Today's Lucky No.") || fail "Alt+F, L did not open the lucky number"
[[ -n $lucky ]] || fail "Alt+F, L did not open the lucky number"
xdotool key space
gone "Today's Lucky No." || fail "Space on OK did not close the lucky number"
x11_focus_main
xdotool key alt+p
x11_wait_window "Probability Calculator" >/dev/null || fail "Alt+P did not open the calculator"
wmctrl -c "Probability Calculator"
gone "Probability Calculator" || fail "the calculator did not close"
echo "ok: the menus answer to their access letters"

echo "PASSED: the secondary windows open, work and close"
