#!/usr/bin/env bash
# Runs libFuzzer targets on their seed corpus and on what earlier runs found (kept in the build
# tree), then prints what each did: its runs and the coverage it reached. Stops with the
# fuzzer's report at the first finding.
# Usage: scripts/fuzz.sh BUILD_DIRECTORY SECONDS [TARGET [OPTION...]]
# Without a target it runs every target that fuzz/CMakeLists.txt lists, with its options.
set -euo pipefail
build=$(realpath "$1")
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

summary=()

# Runs one target with its own options.
fuzz() {
    local target=$1
    shift
    local corpus="$build/fuzz/corpus/$target"
    local log="$build/fuzz/$target.log"
    mkdir -p "$corpus"
    if ! "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        "$@" -artifact_prefix="$build/fuzz/" \
        "$corpus" "$source_dir/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "FAILED: the $target fuzzer found a fault; the input is in $build/fuzz/" >&2
        exit 1
    fi
    local runs edges features inputs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    inputs=$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    summary+=("$(printf '%-14s %12s runs %6s edges %7s features %6s corpus inputs' \
        "$target" "$runs" "${edges:-?}" "${features:-?}" "${inputs:-?}")")
}

if (($# > 0)); then
    fuzz "$@"
else
    while read -r -a line; do
        fuzz "${line[@]}"
    done <"$build/fuzz/targets.txt"
fi
echo "Fuzzing, ${seconds} s a target:"
printf '  %s\n' "${summary[@]}"
