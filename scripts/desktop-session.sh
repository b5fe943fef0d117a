# shellcheck shell=bash
# Beside the X session of x11-session.sh: an accessibility bus, a sound server whose only sink
# is silent and can be listened to, and a headless Wayland compositor, each started for one test
# and stopped by x11_cleanup. Source it; it defines functions only.

# shellcheck source=x11-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"

# Makes the session's private folder, 0700 as XDG_RUNTIME_DIR must be.
session_prepare() {
    [[ -n "$x11_tmp" ]] || x11_tmp=$(mktemp -d)
    chmod 700 "$x11_tmp"
}

# Starts the AT-SPI bus in the current D-Bus session, as a desktop does for screen readers.
session_start_a11y_bus() {
    session_prepare
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$x11_tmp/a11y.log" 2>&1 &
    x11_pids+=($!)
    x11_wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
}

# Starts PulseAudio with a single null sink, bell_sink, and exports PULSE_SERVER for the
# programs started after it.
session_start_sound() {
    session_prepare
    mkdir -p "$x11_tmp/pulse-home"
    HOME="$x11_tmp/pulse-home" XDG_RUNTIME_DIR="$x11_tmp" pulseaudio -n --daemonize=no \
        --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        --load="module-null-sink sink_name=bell_sink" \
        --load="module-native-protocol-unix socket=$x11_tmp/pulse.socket auth-anonymous=1" \
        >"$x11_tmp/pulse.log" 2>&1 &
    x11_pids+=($!)
    export PULSE_SERVER="unix:$x11_tmp/pulse.socket"
    x11_wait_for pactl info
}

# Records what plays on bell_sink, 16-bit mono samples at 44.1 kHz, into a file.
session_record_sound() {
    parec --device=bell_sink.monitor --raw --format=s16le --rate=44100 --channels=1 \
        --latency-msec=20 >"$1" 2>"$x11_tmp/parec.log" &
    x11_pids+=($!)
}

# Starts Weston with its headless backend and exports what Wayland programs need to reach it.
session_start_weston() {
    session_prepare
    XDG_RUNTIME_DIR="$x11_tmp" weston --backend=headless-backend.so --socket=brelvane-wayland \
        --idle-time=0 >"$x11_tmp/weston.log" 2>&1 &
    x11_pids+=($!)
    export XDG_RUNTIME_DIR="$x11_tmp" WAYLAND_DISPLAY=brelvane-wayland
    x11_wait_for test -S "$x11_tmp/brelvane-wayland"
}

# Starts speech-dispatcher on a socket of its own, speaking with espeak-ng into the session's
# sound server, and exports the socket's address for its clients.
session_start_speech() {
    session_prepare
    speech-dispatcher --run-single --timeout 0 --socket-path "$x11_tmp/speechd.sock" \
        --log-dir "$x11_tmp" >"$x11_tmp/speechd.out" 2>&1 &
    x11_pids+=($!)
    export SPEECHD_ADDRESS="unix_socket:$x11_tmp/speechd.sock"
    x11_wait_for test -S "$x11_tmp/speechd.sock"
}

# Starts Orca with settings of its own in the session's folder, its debug log (what it speaks)
# written line by line to the file given; sets session_orca_pid. It is ready once it has said
# that it is on: "Screen reader on.", or the words given in its language.
session_start_orca() {
    local log=$1 ready=${2:-Screen reader on.}
    session_prepare
    mkdir -p "$x11_tmp/orca-settings"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_line_log.py" "$log" \
        --user-prefs "$x11_tmp/orca-settings" >"$x11_tmp/orca.out" 2>&1 &
    session_orca_pid=$!
    x11_pids+=("$session_orca_pid")
    x11_wait_for grep -qF "SPEECH OUTPUT: '$ready'" "$log"
}

# Stops Orca, which may not end on a polite request while it waits on the bus: by its process
# id, killed if it is still there after five seconds.
session_stop_orca() {
    [[ -n ${session_orca_pid:-} ]] || return 0
    kill "$session_orca_pid" 2>/dev/null || true
    local _
    for _ in $(seq 1 50); do
        kill -0 "$session_orca_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$session_orca_pid" 2>/dev/null || true
}

# Runs a test script once more inside a D-Bus session of its own, as SCRIPT PROGRAM --inside
# and the arguments given, its processes marked so that whatever it leaves running is found.
# Returns the script's status, or fails when anything of its session outlived it.
session_isolated() {
    local name=$1 script=$2 program=$3 status=0
    shift 3
    export BRELVANE_TEST_SESSION="$name-$$-$RANDOM"
    dbus-run-session -- bash "$script" "$program" --inside "$@" || status=$?
    session_check_nothing_left "$BRELVANE_TEST_SESSION" || return 1
    return "$status"
}

# Every process that carries this session's mark in its environment and is still running,
# other than the caller and its ancestors: what a test left behind.
session_leftovers() {
    local mark=$1 ancestors=" " pid=$$ environ
    while [[ $pid -gt 1 ]]; do
        ancestors+="$pid "
        pid=$(awk '/^PPid:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 1)
    done
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $ancestors == *" $pid "* ]] && continue
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "BRELVANE_TEST_SESSION=$mark"; then
            echo "$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)"
        fi
    done
}

# Fails, naming them, when processes of this session are still running after it ended, and
# stops them so that they outlive no test.
session_check_nothing_left() {
    local leftovers
    leftovers=$(session_leftovers "$1")
    [[ -z $leftovers ]] && return 0
    echo "FAILED: left running:" >&2
    echo "$leftovers" >&2
    awk '{ print $1 }' <<<"$leftovers" | xargs -r kill 2>/dev/null || true
    return 1
}
