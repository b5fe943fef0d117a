#!/usr/bin/env bash
# Measures the program's start against a bare QMainWindow of the same size, the two started
# alternately, and prints the medians and the ratios of the time to the first picture and of the
# peak resident memory:
# - on Xvfb, what a user sees: the real program, from its start until its window is mapped,
#   watched from outside by first_map;
# - on offscreen, without a display server: until the first exposure, reported by a probe.
# Usage: startup.sh BUILD_DIRECTORY [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-21}
# shellcheck source=../../scripts/x11-session.sh
source "$(dirname "$0")/../../scripts/x11-session.sh"
trap x11_cleanup EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints "milliseconds kilobytes" for one start of a probe that prints its exposure time.
exposed_once() {
    local probe=$1 started output
    started=$(date +%s%N)
    output=$("$probe" 2>/dev/null)
    awk -v started="$started" '{ printf "%.2f %d\n", ($1 - started) / 1e6, $2 }' <<<"$output"
}

# Prints "milliseconds kilobytes" for one start of a program until its window is mapped.
mapped_once() {
    "$build/bench/first_map" "$1" 2>/dev/null
}

# measure LABEL WHAT START_ONCE PROGRAM BARE
measure() {
    local label=$1 what=$2 start_once=$3 program=$4 bare=$5
    local program_ms=() bare_ms=() program_kb=() bare_kb=() _ ms kb
    # One start of each first, so that both find the fonts and libraries in the page cache.
    "$start_once" "$program" >/dev/null
    "$start_once" "$bare" >/dev/null
    for _ in $(seq 1 "$runs"); do
        read -r ms kb < <("$start_once" "$program")
        program_ms+=("$ms"); program_kb+=("$kb")
        read -r ms kb < <("$start_once" "$bare")
        bare_ms+=("$ms"); bare_kb+=("$kb")
    done
    local p_ms b_ms p_kb b_kb
    p_ms=$(printf '%s\n' "${program_ms[@]}" | median)
    b_ms=$(printf '%s\n' "${bare_ms[@]}" | median)
    p_kb=$(printf '%s\n' "${program_kb[@]}" | median)
    b_kb=$(printf '%s\n' "${bare_kb[@]}" | median)
    awk -v l="$label" -v w="$what" -v pm="$p_ms" -v bm="$b_ms" -v pk="$p_kb" -v bk="$b_kb" \
        -v n="$runs" 'BEGIN {
        printf "%-9s start to %-15s Brelvane %7.2f ms, bare QMainWindow %7.2f ms, ratio %.3f (target 1.10)\n", l, w ":", pm, bm, pm / bm
        printf "%-9s peak resident memory:    Brelvane %7d kB, bare QMainWindow %7d kB, ratio %.3f (target 1.05)\n", l, pk, bk, pk / bk
        printf "%-9s medians of %d alternating starts each\n", l, n
    }'
}

if x11_start_xvfb; then
    QT_QPA_PLATFORM=xcb measure xcb "first map" mapped_once \
        "$build/app/brelvane" "$build/bench/bare_startup_probe"
else
    echo "xcb: skipped, Xvfb cannot start here"
fi
QT_QPA_PLATFORM=offscreen measure offscreen "first exposure" exposed_once \
    "$build/bench/brelvane_startup_probe" "$build/bench/bare_startup_probe"
