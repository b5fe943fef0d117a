#!/usr/bin/env bash
# Orca itself reading the page in Chromium, as Orca reads the desktop program (tests/e2e/): the
# site served from 127.0.0.1 and open in Chromium on Xvfb with a window manager, which gives its
# accessibility tree to the AT-SPI bus of a D-Bus session of its own; Orca speaking through
# speech-dispatcher and espeak-ng into a silent PulseAudio sink. Orca's reading of a whole page
# on load is turned off, so that it answers each key at once. Everything it starts, it stops.
# Usage: orca_chromium_e2e.sh SITE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "$1")

if [[ ${2:-} != --inside ]]; then
    # shellcheck source=../../scripts/require-tools.sh
    source "$here/../../scripts/require-tools.sh"
    require_tools dbus-run-session Xvfb openbox xdotool orca speech-dispatcher espeak-ng \
        pulseaudio pactl chromium /usr/libexec/at-spi-bus-launcher
    # shellcheck source=../../scripts/desktop-session.sh
    source "$here/../../scripts/desktop-session.sh"
    session_isolated orca-chromium "$0" "$site"
    exit
fi

# shellcheck source=../../scripts/desktop-session.sh
source "$here/../../scripts/desktop-session.sh"
trap 'session_stop_orca; x11_cleanup' EXIT
x11_start_xvfb || { echo "FAILED: Xvfb cannot start" >&2; exit 1; }
x11_start_wm || { echo "FAILED: the window manager did not start" >&2; exit 1; }
session_start_a11y_bus || { cat "$x11_tmp/a11y.log" >&2; echo "FAILED: no AT-SPI bus" >&2; exit 1; }
session_start_sound || { cat "$x11_tmp/pulse.log" >&2; echo "FAILED: no sound server" >&2; exit 1; }
export XDG_RUNTIME_DIR="$x11_tmp" HOME="$x11_tmp/home" XDG_CONFIG_HOME="$x11_tmp/config" \
    XDG_DATA_HOME="$x11_tmp/data" XDG_CACHE_HOME="$x11_tmp/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$x11_tmp/orca-settings"
session_start_speech || { cat "$x11_tmp/speechd.out" >&2; echo "FAILED: no speech" >&2; exit 1; }
echo "import orca.settings; orca.settings.sayAllOnLoad = False" \
    >"$x11_tmp/orca-settings/orca-customizations.py"
speech_log="$x11_tmp/orca-speech.log"
session_start_orca "$speech_log" || {
    cat "$x11_tmp/orca.out" >&2
    echo "FAILED: Orca did not start" >&2
    exit 1
}

python3 "$here/../../scripts/serve_web.py" --port 0 "$site" >"$x11_tmp/serve.out" &
x11_pids+=($!)
x11_wait_for grep -q "http://" "$x11_tmp/serve.out"
address=$(grep -o "http://[^ ]*" "$x11_tmp/serve.out")
# Its sandbox only where it can have one: not as root. --test-type keeps the notice that there
# is none out of the page's Tab order.
chromium_options=(--force-renderer-accessibility --test-type --no-first-run --disable-sync
    --disable-background-networking --disable-component-update --disable-quic
    --use-angle=swiftshader --enable-unsafe-swiftshader
    --user-data-dir="$x11_tmp/chromium" "--window-size=1024,768" --lang=en-US)
[[ $(id -u) -ne 0 ]] || chromium_options+=(--no-sandbox)
chromium "${chromium_options[@]}" "$address" >"$x11_tmp/chromium.log" 2>&1 &
x11_pids+=($!)

if ! /usr/bin/python3 "$here/orca_chromium_e2e.py" "$speech_log"; then
    echo "What Orca said:" >&2
    grep -a "SPEECH OUTPUT" "$speech_log" | tail -n 40 >&2
    exit 1
fi
[[ -z ${BRELVANE_ORCA_LOG:-} ]] || cp "$speech_log" "$BRELVANE_ORCA_LOG"
echo "PASSED: Orca reads the page's boxes by name and speaks a Draw's games"
