#!/usr/bin/env bash
# End to end over the accessibility bus: the real program on Xvfb with a window manager, in a
# D-Bus session of its own with the AT-SPI bus, driven by a client as Orca drives it
# (atspi_e2e.py). Everything it starts, it stops; it fails if anything is left running.
# Usage: atspi_e2e.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${2:-} != --inside ]]; then
    # shellcheck source=../../scripts/require-tools.sh
    source "$here/../../scripts/require-tools.sh"
    require_tools dbus-run-session Xvfb openbox wmctrl /usr/libexec/at-spi-bus-launcher
    # shellcheck source=../../scripts/desktop-session.sh
    source "$here/../../scripts/desktop-session.sh"
    session_isolated atspi "$0" "$program"
    exit
fi

# shellcheck source=../../scripts/desktop-session.sh
source "$here/../../scripts/desktop-session.sh"
trap x11_cleanup EXIT
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
session_start_a11y_bus || { cat "$x11_tmp/a11y.log" >&2; echo "FAILED: no AT-SPI bus" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x11_start_brelvane "$program"
/usr/bin/python3 "$here/atspi_e2e.py"
echo "PASSED: a screen reader reads, types into, draws with and opens every window"
