#!/usr/bin/env bash
# Times the main window's Draw click (bench/draw_click/draw_clicks.h): each of FORCED clicks
# followed by a repaint of the whole window done at once, then ORDINARY clicks each with its
# events processed. Given a second probe (another build's, to compare with), runs the two
# alternately, round after round, and prints both and their ratios.
# Usage: draw_click.sh PROBE [OTHER_PROBE] [ROUNDS] [FORCED] [ORDINARY]
set -euo pipefail
probe=$1
other=${2:-}
rounds=${3:-3}
forced=${4:-2000}
ordinary=${5:-5000}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# One round of a probe: its forced clicks' nanoseconds appended to NAME.forced, its ordinary
# clicks' time and processor time to NAME.ordinary.
run() {
    "$1" "$forced" "$ordinary" 2>/dev/null >"$workdir/out"
    awk '$1 == "forced" { print $2 }' "$workdir/out" >>"$workdir/$2.forced"
    awk '$1 == "ordinary" { print $2, $3 }' "$workdir/out" >>"$workdir/$2.ordinary"
}

# "forced-median ordinary-median-seconds processor-median-seconds" of a probe's rounds.
summary() {
    local forced_median ordinary_median processor_median
    forced_median=$(sort -n "$workdir/$1.forced" | awk '{ v[NR] = $1 } END {
        printf "%.1f", v[int((NR + 1) / 2)] / 1e3 }')
    ordinary_median=$(awk '{ print $1 }' "$workdir/$1.ordinary" | sort -n | awk '{ v[NR] = $1 }
        END { printf "%.3f", v[int((NR + 1) / 2)] / 1e9 }')
    processor_median=$(awk '{ print $2 }' "$workdir/$1.ordinary" | sort -n | awk '{ v[NR] = $1 }
        END { printf "%.3f", v[int((NR + 1) / 2)] / 1e9 }')
    echo "$forced_median $ordinary_median $processor_median"
}

report() {
    printf 'Draw click: forced repaint median %7.1f us; %d ordinary clicks %6.3f s, processor %6.3f s (%s)\n' \
        "$1" "$ordinary" "$2" "$3" "$4"
}

for _ in $(seq 1 "$rounds"); do
    run "$probe" probe
    if [[ -n $other ]]; then
        run "$other" other
    fi
done

read -r forced_median ordinary_time processor_time < <(summary probe)
report "$forced_median" "$ordinary_time" "$processor_time" "$probe"
if [[ -n $other ]]; then
    read -r other_forced other_time other_processor < <(summary other)
    report "$other_forced" "$other_time" "$other_processor" "$other"
    awk -v a="$forced_median" -v b="$other_forced" -v c="$ordinary_time" -v d="$other_time" \
        -v e="$processor_time" -v f="$other_processor" 'BEGIN {
        printf "ratios: forced repaint median %.2f, ordinary clicks %.2f, their processor time %.2f\n",
            a / b, c / d, e / f }'
fi
printf '%d rounds of %d forced and %d ordinary clicks, 15 games of 12 from 80 (79 every other\n' \
    "$rounds" "$forced" "$ordinary"
printf 'click, untimed, so that every click draws new games), offscreen\n'
