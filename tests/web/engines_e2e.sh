#!/usr/bin/env bash
# The page in Firefox ESR and in WebKitGTK, on an X display of its own with a window manager, its
# clipboard read back with xclip (engines_e2e.js). Everything it starts, it stops.
# Usage: engines_e2e.sh SITE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "$1")

if [[ ${2:-} != --inside ]]; then
    # shellcheck source=../../scripts/require-tools.sh
    source "$here/../../scripts/require-tools.sh"
    require_tools dbus-run-session Xvfb openbox xclip convert node firefox-esr WebKitWebDriver
    # shellcheck source=../../scripts/desktop-session.sh
    source "$here/../../scripts/desktop-session.sh"
    session_isolated engines "$0" "$site"
    exit
fi

# shellcheck source=../../scripts/desktop-session.sh
source "$here/../../scripts/desktop-session.sh"
trap x11_cleanup EXIT
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
node "$here/engines_e2e.js" "$site"
echo "PASSED: the page works in Firefox and in WebKitGTK"
