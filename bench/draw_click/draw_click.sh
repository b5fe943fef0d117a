#!/usr/bin/env bash
# Times the main window's Draw click with its repaint: PROBE clicks Draw and prints each click's
# nanoseconds. Given a second probe (another build's, to compare with), runs the two alternately,
# round after round, and prints both and their ratio.
# Usage: draw_click.sh PROBE [OTHER_PROBE] [ROUNDS] [CLICKS_PER_ROUND]
set -euo pipefail
probe=$1
other=${2:-}
rounds=${3:-10}
clicks=${4:-1000}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# Prints "median mean p99" in microseconds of the numbers (nanoseconds) in a file. The mean
# counts too: a build whose boxes repaint only on some clicks has a low median.
summary() {
    sort -n "$1" | awk '{ v[NR] = $1; sum += $1 } END {
        printf "%.1f %.1f %.1f\n", v[int((NR + 1) / 2)] / 1e3, sum / NR / 1e3,
            v[int(NR * 0.99 + 0.5)] / 1e3 }'
}

for _ in $(seq 1 "$rounds"); do
    "$probe" "$clicks" 2>/dev/null >>"$workdir/probe"
    if [[ -n $other ]]; then
        "$other" "$clicks" 2>/dev/null >>"$workdir/other"
    fi
done

read -r median mean p99 < <(summary "$workdir/probe")
printf 'Draw click with repaint: median %7.1f us, mean %7.1f us, p99 %7.1f us (%s)\n' \
    "$median" "$mean" "$p99" "$probe"
if [[ -n $other ]]; then
    read -r other_median other_mean other_p99 < <(summary "$workdir/other")
    printf 'Draw click with repaint: median %7.1f us, mean %7.1f us, p99 %7.1f us (%s)\n' \
        "$other_median" "$other_mean" "$other_p99" "$other"
    awk -v a="$median" -v b="$other_median" -v c="$mean" -v d="$other_mean" \
        'BEGIN { printf "ratio of the medians %.2f, of the means %.2f\n", a / b, c / d }'
fi
printf '%d rounds of %d clicks each, 15 games of 12 numbers from 80, offscreen\n' \
    "$rounds" "$clicks"
