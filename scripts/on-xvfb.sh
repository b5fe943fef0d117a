#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, with Qt's xcb platform) in a D-Bus session of
# its own, and stops both when the command ends: for the tests of what only X11 has, such as the
# primary selection and its keyboard scheme. (Without a session bus Qt's D-Bus client leaks what
# it allocated trying to reach one, which LeakSanitizer reports.)
# Usage: on-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=require-tools.sh
source "$here/require-tools.sh"
# shellcheck source=x11-session.sh
source "$here/x11-session.sh"
require_tools Xvfb dbus-run-session
if [[ ${1:-} != --inside ]]; then
    exec dbus-run-session -- bash "$0" --inside "$@"
fi
shift
trap x11_cleanup EXIT
x11_start_xvfb || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
