# shellcheck shell=bash
# Shared by the end-to-end tests, the benchmarks and the screenshot script: starts Xvfb and the
# real program on it, clicks its controls by their design names, and cleans up on exit. Source
# it; it defines functions only.

# Where each control that the scripts click stands: "left top width height" in logical pixels
# of its window's client area, by "Form1.Command1".
declare -gA design_pixels=()
while read -r design_window design_control design_geometry; do
    [[ -z $design_window || $design_window == "#"* ]] && continue
    design_pixels[$design_window.$design_control]=$design_geometry
done <"$(dirname "${BASH_SOURCE[0]}")/design-positions.txt"
unset design_window design_control design_geometry

# Prints the centre of a control, "Form1.Command1", in logical pixels of its client area.
design_centre() {
    local control=$1 left top width height
    [[ -n ${design_pixels[$control]:-} ]] || { echo "no design position for $control" >&2; return 1; }
    read -r left top width height <<<"${design_pixels[$control]}"
    echo "$((left + width / 2)) $((top + height / 2))"
}

x11_pids=()
x11_tmp=""

x11_cleanup() {
    local pid
    for pid in "${x11_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${x11_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    x11_pids=()
    [[ -n "$x11_tmp" ]] && rm -rf "$x11_tmp"
    x11_tmp=""
}

# Waits up to thirty seconds for a command to succeed.
x11_wait_for() {
    local _
    for _ in $(seq 1 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb on a free display and exports DISPLAY, once a client reaches it. Returns 1 when
# it cannot start. Beside other tests' servers starting at the same moment, a display that Xvfb
# named has been seen not to take a client; such a server is stopped and another started.
x11_start_xvfb() {
    command -v Xvfb >/dev/null || return 1
    [[ -n "$x11_tmp" ]] || x11_tmp=$(mktemp -d)
    local attempt
    for attempt in 1 2 3; do
        if x11_launch_xvfb && x11_wait_for xdpyinfo; then
            return 0
        fi
        echo "Xvfb, attempt $attempt: no client reached display ${DISPLAY:-(none)}" >&2
        cat "$x11_tmp/xvfb.log" >&2
        kill "${x11_pids[-1]}" 2>/dev/null || true
        wait "${x11_pids[-1]}" 2>/dev/null || true
        unset 'x11_pids[-1]'
    done
    return 1
}

# Starts one Xvfb on a free display and exports the display it names.
x11_launch_xvfb() {
    local display_file="$x11_tmp/display"
    rm -f "$display_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" \
        >"$x11_tmp/xvfb.log" 2>&1 &
    x11_pids+=($!)
    local _
    for _ in $(seq 1 300); do
        if [[ -s "$display_file" ]]; then
            DISPLAY=":$(head -n1 "$display_file")"
            export DISPLAY
            return 0
        fi
        kill -0 "${x11_pids[-1]}" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Starts a window manager, so that windows get title bars, close requests reach them and the
# focus returns to the main window when a modal window closes.
x11_start_wm() {
    command -v openbox >/dev/null || return 1
    openbox --sm-disable >"$x11_tmp/openbox.log" 2>&1 &
    x11_pids+=($!)
    x11_wait_for wmctrl -m && return 0
    cat "$x11_tmp/openbox.log" "$x11_tmp/xvfb.log" >&2
    return 1
}

# Waits for a visible window with exactly this caption; prints its id.
x11_wait_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# Starts the program on the X server and waits for its main window; sets x11_window.
x11_start_brelvane() {
    local program=$1
    QT_QPA_PLATFORM=xcb "$program" >"$x11_tmp/brelvane.log" 2>&1 &
    x11_pids+=($!)
    x11_window=$(x11_wait_window Brelvane)
    [[ -n "$x11_window" ]] || { cat "$x11_tmp/brelvane.log" >&2; return 1; }
    x11_focus_main
}

x11_focus_main() {
    if wmctrl -m >/dev/null 2>&1; then
        xdotool windowactivate --sync "$x11_window"
    else
        xdotool windowfocus --sync "$x11_window"
    fi
}

# Waits until the program has handled everything sent to it so far and the work that set off,
# asking it as a window manager does (x11_ping.py). Fails after TIMEOUT seconds (30).
# shellcheck disable=SC2120 # both arguments are optional
x11_wait_idle() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/x11_ping.py" "${1:-$x11_window}" "${2:-30}"
}

# The height of the main window's menu bar: what the window holds above its client area.
x11_menu_bar_height() {
    local height client_height
    height=$(xdotool getwindowgeometry --shell "$x11_window" | sed -n 's/^HEIGHT=//p')
    read -r _ _ _ client_height <<<"${design_pixels[Form1.client]}"
    echo $((height - client_height))
}

# Clicks the centre of a control by its design name, "Form1.Command1", in the window given (the
# main window by default).
x11_click() {
    local control=$1 window=${2:-$x11_window} x y
    read -r x y < <(design_centre "$control") || return 1
    if [[ $control == Form1.* ]]; then
        y=$((y + $(x11_menu_bar_height)))
    fi
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
