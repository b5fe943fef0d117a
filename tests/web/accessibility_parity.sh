#!/usr/bin/env bash
# The page's windows as screen readers read them in Chromium, Firefox and WebKitGTK, against the
# desktop program's as Orca reads them over AT-SPI: in a desktop session of its own (Xvfb, a
# window manager, D-Bus and the AT-SPI bus), the program is started in the language given and
# its windows' trees written down (desktop_tree.py); then the site is served and read in each
# browser (accessibility_parity.js). Everything it starts, it stops.
# Usage: accessibility_parity.sh PROGRAM SITE_DIR LANGUAGE
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${2:-} != --inside ]]; then
    # shellcheck source=../../scripts/require-tools.sh
    source "$here/../../scripts/require-tools.sh"
    require_tools dbus-run-session Xvfb openbox wmctrl node firefox-esr WebKitWebDriver \
        /usr/libexec/at-spi-bus-launcher
    # shellcheck source=../../scripts/desktop-session.sh
    source "$here/../../scripts/desktop-session.sh"
    session_isolated parity "$0" "$program" "$(realpath "$2")" "$3"
    exit
fi
site=$3
language=$4

# shellcheck source=../../scripts/desktop-session.sh
source "$here/../../scripts/desktop-session.sh"
trap x11_cleanup EXIT
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
session_start_a11y_bus || { cat "$x11_tmp/a11y.log" >&2; echo "FAILED: no AT-SPI bus" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
LANGUAGE=$language x11_start_brelvane "$program"
/usr/bin/python3 "$here/desktop_tree.py" "$x11_tmp/desktop.json"
# The browsers speak the same language; Firefox gives its tree to the bus it is told a screen
# reader reads.
LANGUAGE=$language GNOME_ACCESSIBILITY=1 node "$here/accessibility_parity.js" "$site" \
    "$x11_tmp/desktop.json" "$language"
echo "PASSED: the page's windows read as the desktop's ($language)"
