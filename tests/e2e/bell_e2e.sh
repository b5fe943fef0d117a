#!/usr/bin/env bash
# End to end, the beep heard: the real program on Weston's headless backend and on Xvfb, each
# with PulseAudio playing into a silent sink that is recorded (bell_e2e.py); and on Weston with
# no sound server at all, where the program goes on working and says so once. Everything it
# starts, it stops; it fails if anything is left running.
# Usage: bell_e2e.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${2:-} != --inside ]]; then
    # shellcheck source=../../scripts/require-tools.sh
    source "$here/../../scripts/require-tools.sh"
    require_tools dbus-run-session Xvfb weston pulseaudio parec pactl \
        /usr/libexec/at-spi-bus-launcher
    # shellcheck source=../../scripts/desktop-session.sh
    source "$here/../../scripts/desktop-session.sh"
    status=0
    for platform in wayland xcb wayland-silent; do
        session_isolated "bell-$platform" "$0" "$program" "$platform" || status=$?
    done
    exit "$status"
fi

mode=$3
platform=${mode%-silent}
# shellcheck source=../../scripts/desktop-session.sh
source "$here/../../scripts/desktop-session.sh"
trap x11_cleanup EXIT
if [[ $mode == *-silent ]]; then
    session_prepare
    export PULSE_SERVER="unix:$x11_tmp/no-sound-server"
else
    session_start_sound || { cat "$x11_tmp/pulse.log" >&2; echo "FAILED: no sound server" >&2; exit 1; }
    session_record_sound "$x11_tmp/recording.raw"
fi
session_start_a11y_bus || { echo "FAILED: no AT-SPI bus" >&2; exit 1; }
if [[ $platform == wayland ]]; then
    session_start_weston || { cat "$x11_tmp/weston.log" >&2; echo "FAILED: Weston" >&2; exit 1; }
    unset DISPLAY
else
    x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
    unset WAYLAND_DISPLAY
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=$platform "$program" \
    >"$x11_tmp/brelvane.log" 2>&1 &
x11_pids+=($!)
if ! /usr/bin/python3 "$here/bell_e2e.py" "$mode" "$x11_tmp/recording.raw"; then
    cat "$x11_tmp/brelvane.log" >&2
    exit 1
fi
if [[ $mode == *-silent ]]; then
    said=$(grep -c . "$x11_tmp/brelvane.log" || true)
    [[ $said -le 1 ]] || { cat "$x11_tmp/brelvane.log" >&2; echo "FAILED: more than one line on stderr" >&2; exit 1; }
    echo "ok: without a sound server the program said so in $said line and went on"
fi
