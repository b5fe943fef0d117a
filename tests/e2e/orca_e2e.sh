#!/usr/bin/env bash
# End to end with the screen reader itself: Orca on the real program on Xvfb with a window
# manager, in a D-Bus session of its own with the AT-SPI bus, speaking through speech-dispatcher
# and espeak-ng into a silent PulseAudio sink, with its own settings and runtime folders. The
# program is driven by the keyboard alone and every step checked against what Orca says
# (orca_e2e.py). Everything it starts, it stops; it fails if anything is left running. With a
# language, the whole desktop speaks it: the program, Orca and espeak-ng's voice.
# Usage: orca_e2e.sh PROGRAM [de]
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${2:-} != --inside ]]; then
    # shellcheck source=../../scripts/require-tools.sh
    source "$here/../../scripts/require-tools.sh"
    require_tools dbus-run-session Xvfb openbox wmctrl xdotool orca speech-dispatcher espeak-ng \
        pulseaudio pactl /usr/libexec/at-spi-bus-launcher
    # shellcheck source=../../scripts/desktop-session.sh
    source "$here/../../scripts/desktop-session.sh"
    session_isolated orca "$0" "$program" "${2:-en}"
    exit
fi
language=$3
ready="Screen reader on."
if [[ $language == de ]]; then
    export LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
    ready="Bildschirmleser an."
fi

# shellcheck source=../../scripts/desktop-session.sh
source "$here/../../scripts/desktop-session.sh"
trap 'session_stop_orca; x11_cleanup' EXIT
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
session_start_a11y_bus || { cat "$x11_tmp/a11y.log" >&2; echo "FAILED: no AT-SPI bus" >&2; exit 1; }
session_start_sound || { cat "$x11_tmp/pulse.log" >&2; echo "FAILED: no sound server" >&2; exit 1; }
# Orca, its speech and the program keep everything of theirs in the session's own folders.
export XDG_RUNTIME_DIR="$x11_tmp" HOME="$x11_tmp/home" XDG_CONFIG_HOME="$x11_tmp/config" \
    XDG_DATA_HOME="$x11_tmp/data" XDG_CACHE_HOME="$x11_tmp/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
session_start_speech || { cat "$x11_tmp/speechd.out" >&2; echo "FAILED: no speech" >&2; exit 1; }
speech_log="$x11_tmp/orca-speech.log"
session_start_orca "$speech_log" "$ready" || {
    cat "$x11_tmp/orca.out" >&2
    echo "FAILED: Orca did not start" >&2
    exit 1
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x11_start_brelvane "$program"
# Orca's whole debug log is kept where BRELVANE_ORCA_LOG names, to see why a step failed.
if ! /usr/bin/python3 "$here/orca_e2e.py" "$speech_log" "$language"; then
    [[ -z ${BRELVANE_ORCA_LOG:-} ]] || cp "$speech_log" "$BRELVANE_ORCA_LOG"
    echo "What Orca said:" >&2
    grep -a "SPEECH OUTPUT" "$speech_log" | tail -n 40 >&2
    exit 1
fi
echo "PASSED: Orca reads every input by name and speaks every result"
