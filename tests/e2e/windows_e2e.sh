#!/usr/bin/env bash
# End to end: the secondary windows of the real program on a real X server with a window
# manager. F1, F2 and F5 open the information windows, whose buttons close them; the menu bar
# opens the calculator, which computes 6 from 49, read back from its result box through the
# clipboard, and closes through its close box.
# Usage: windows_e2e.sh PROGRAM.
set -euo pipefail
program=$(realpath "$1")
# shellcheck source=../../scripts/x11-session.sh
source "$(dirname "$0")/../../scripts/x11-session.sh"
trap x11_cleanup EXIT

# shellcheck source=../../scripts/require-tools.sh
source "$(dirname "$0")/../../scripts/require-tools.sh"
require_tools Xvfb xdotool xclip openbox wmctrl
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
x11_start_brelvane "$program"

fail() { echo "FAILED: $*" >&2; exit 1; }

# Waits, up to 20 seconds, until no window has this caption.
gone() {
    local caption=$1 _
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

check_information_window() {
    local key=$1 caption=$2 button=$3
    x11_focus_main
    xdotool key "$key"
    local window
    window=$(x11_wait_window "$caption") || fail "$key did not open $caption"
    [[ -n $window ]] || fail "$key did not open $caption"
    # Esc presses no button.
    xdotool key Escape
    x11_wait_idle || fail "the program did not answer after Esc"
    xdotool search --onlyvisible --name "^$caption\$" >/dev/null || fail "Esc closed $caption"
    x11_click "$button" "$window"
    gone "$caption" || fail "$caption did not close through its button"
    echo "ok: $key opened and closed $caption"
}

check_information_window F1 "Quick Help" Form8.Command1
check_information_window F2 "About" Form3.Command2
check_information_window F5 "Disclaimer" Form5.Command1

# The calculator is a command on the menu bar itself.
x11_focus_main
xdotool mousemove --window "$x11_window" 200 $(($(x11_menu_bar_height) / 2)) click 1
calculator=$(x11_wait_window "Probability Calculator") || fail "the calculator did not open"
[[ -n $calculator ]] || fail "the calculator did not open"

# Replace k and n, calculate, then select the result and copy it.
x11_click Form6.Text1 "$calculator"
xdotool key ctrl+a && xdotool type --delay 30 "6"
x11_click Form6.Text2 "$calculator"
xdotool key ctrl+a && xdotool type --delay 30 "49"
x11_click Form6.Command1 "$calculator"   # Calculate
x11_click Form6.Text3 "$calculator"
xdotool key ctrl+a ctrl+c
x11_wait_idle || fail "the program did not answer after copying"
result=$(xclip -selection clipboard -o) || fail "nothing copied from the result box"
[[ $result == " 13983816 to one" ]] || fail "the calculator showed '$result'"
echo "ok: 6 from 49 is '$result'"

wmctrl -c "Probability Calculator"
gone "Probability Calculator" || fail "the calculator did not close through its close box"
echo "ok: the calculator closed"

# Keyboard alone: the menus' access letters open the windows, Space presses the focused button.
x11_focus_main
xdotool key alt+f
x11_wait_idle || fail "the program did not answer after Alt+F"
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
