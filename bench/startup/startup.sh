#!/usr/bin/env bash
# Measures the program's start against a bare QMainWindow of the same size: the time from the
# start of the process to the main window's first exposure, and the peak resident memory then.
# Alternates the two, on offscreen and on Xvfb with xcb, and prints the medians and the ratios.
# Usage: startup.sh BUILD_DIRECTORY [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-21}
# shellcheck source=../../scripts/x11-session.sh
source "$(dirname "$0")/../../scripts/x11-session.sh"
trap x11_cleanup EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints "milliseconds kilobytes" for one start.
start_once() {
    local probe=$1 started output
    started=$(date +%s%N)
    output=$("$probe" 2>/dev/null)
    awk -v started="$started" '{ printf "%.2f %d\n", ($1 - started) / 1e6, $2 }' <<<"$output"
}

measure() {
    local platform=$1 brelvane_ms=() bare_ms=() brelvane_kb=() bare_kb=() _ ms kb
    export QT_QPA_PLATFORM=$platform
    # One start of each first, so that both find the fonts and libraries in the page cache.
    start_once "$build/bench/brelvane_startup_probe" >/dev/null
    start_once "$build/bench/bare_startup_probe" >/dev/null
    for _ in $(seq 1 "$runs"); do
        read -r ms kb < <(start_once "$build/bench/brelvane_startup_probe")
        brelvane_ms+=("$ms"); brelvane_kb+=("$kb")
        read -r ms kb < <(start_once "$build/bench/bare_startup_probe")
        bare_ms+=("$ms"); bare_kb+=("$kb")
    done
    local b_ms r_ms b_kb r_kb
    b_ms=$(printf '%s\n' "${brelvane_ms[@]}" | median)
    r_ms=$(printf '%s\n' "${bare_ms[@]}" | median)
    b_kb=$(printf '%s\n' "${brelvane_kb[@]}" | median)
    r_kb=$(printf '%s\n' "${bare_kb[@]}" | median)
    awk -v p="$platform" -v bm="$b_ms" -v rm="$r_ms" -v bk="$b_kb" -v rk="$r_kb" -v n="$runs" 'BEGIN {
        printf "%-9s start to first exposure: Brelvane %7.2f ms, bare QMainWindow %7.2f ms, ratio %.3f (target 1.15)\n", p, bm, rm, bm / rm
        printf "%-9s peak resident memory:    Brelvane %7d kB, bare QMainWindow %7d kB, ratio %.3f (target 1.15)\n", p, bk, rk, bk / rk
        printf "%-9s medians of %d alternating starts each\n", p, n
    }'
}

measure offscreen
if x11_start_xvfb; then
    measure xcb
else
    echo "xcb: skipped, Xvfb cannot start here"
fi
