#!/usr/bin/env bash
# End to end with the screen reader itself: Orca on the real program on Xvfb with a window
# manager, in a D-Bus session of its own with the AT-SPI bus, speaking through speech-dispatcher
# and espeak-ng into a silent PulseAudio sink, with its own settings and runtime folders. The
# program is driven by the keyboard alone and every step checked against what Orca says
# (orca_e2e.py). Everything it starts, it stops; it fails if anything is left running. With a
# language, the whole desktop speaks it: the program, Orca and espeak-ng's voice.
# Usage: orca_e2e.sh PROGRAM [de|ja|he]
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
# What Orca says once it is on, in each language it is run in: its own words, from its
# translations (its Japanese one has none for it). The program's words come from the program's.
declare -A screen_reader_on=(
    [en]="Screen reader on."
    [de]="Bildschirmleser an."
    [ja]="Screen reader on."
    [he]="מקריא מסך פעיל."
)
ready=${screen_reader_on[$language]:-}
[[ -n $ready ]] || { echo "FAILED: Orca is not run in '$language'" >&2; exit 1; }
if [[ $language != en ]]; then
    # shellcheck source=../../scripts/languages.sh
    source "$here/../../scripts/languages.sh"
    locale=$(paste <(language_column code) <(language_column locale) |
        awk -F '\t' -v code="$language" '$1 == code { print $2 }')
    [[ -n $locale ]] || { echo "FAILED: translations/languages.tsv has no $language" >&2; exit 1; }
    # Without the locale the program and Orca would quietly fall back to ASCII. Read whole:
    # grep stopping early would break locale's pipe, which pipefail counts as a failure.
    if ! grep -qix "$locale\.utf-\?8" <<<"$(locale -a)"; then
        echo "FAILED: no locale $locale.UTF-8; scripts/generate-locales.sh makes it" >&2
        exit 1
    fi
    export LANGUAGE=$language LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8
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
if ! /usr/bin/python3 "$here/orca_e2e.py" "$speech_log" "$language" "${x11_window:?}"; then
    [[ -z ${BRELVANE_ORCA_LOG:-} ]] || cp "$speech_log" "$BRELVANE_ORCA_LOG"
    echo "What Orca said:" >&2
    grep -a "SPEECH OUTPUT" "$speech_log" | tail -n 40 >&2
    exit 1
fi
echo "PASSED: Orca reads every input by name and speaks every result"
