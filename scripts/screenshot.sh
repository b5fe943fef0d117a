#!/usr/bin/env bash
# Takes the README's screenshot of the main window after a Draw, on Xvfb.
# Usage: scripts/screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
program=$(realpath "$1")
output=$2
# shellcheck source=x11-session.sh
source "$(dirname "$0")/x11-session.sh"
trap x11_cleanup EXIT

x11_start_xvfb || { echo "Xvfb cannot start" >&2; exit 1; }
x11_start_brelvane "$program"

xdotool type --delay 20 "5"
xdotool key Tab && xdotool type --delay 20 "6"
xdotool key Tab && xdotool type --delay 20 "45"
x11_click Form1.Option1    # Normal
x11_click Form1.Option4    # No
x11_click Form1.Command1   # Draw
x11_wait_idle
import -window "$x11_window" "$output"
echo "Saved $output"
