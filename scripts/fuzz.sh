#!/usr/bin/env bash
# Runs libFuzzer targets on their seed corpus (in the repository, or written by the build into
# its fuzz/seeds) and on what earlier runs found (kept in the build tree), then prints what each
# did: its runs, their rate and the coverage it reached. Stops with the fuzzer's report at the
# first finding.
# Usage: scripts/fuzz.sh BUILD_DIRECTORY SECONDS [TARGET [OPTION...]]
# Without a target it runs every target that fuzz/CMakeLists.txt lists, with its options.
set -euo pipefail
build=$(realpath "$1")
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

summary=()

# AddressSanitizer keeps freed memory from reuse for a while, to catch a use after free. Apart
# from the megabyte inputs of leading_value, a run frees a few hundred kilobytes at most, so a
# quarantine of 2 MB still holds all that one run frees; blocks of a megabyte or more are mapped
# on their own and unmapped when they leave it, so a later use of one still faults. The default
# 256 MB, and its 1 MB cache for each thread, would spend the runs' time on page faults and on
# cache misses over memory freed long before. Options given by the caller come after, and win.
export ASAN_OPTIONS="quarantine_size_mb=2:thread_local_quarantine_size_kb=64${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# Runs one target with its own options.
fuzz() {
    local target=$1
    shift
    local corpus="$build/fuzz/corpus/$target"
    local log="$build/fuzz/$target.log"
    local seeds=() folder
    for folder in "$source_dir/fuzz/corpus/$target" "$build/fuzz/seeds/$target"; do
        [[ -d $folder ]] && seeds+=("$folder")
    done
    mkdir -p "$corpus"
    if ! "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        "$@" -artifact_prefix="$build/fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "FAILED: the $target fuzzer found a fault; the input is in $build/fuzz/" >&2
        exit 1
    fi
    local runs rate edges features inputs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    inputs=$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    summary+=("$(printf '%-14s %12s runs %8s a second %6s edges %7s features %6s corpus inputs' \
        "$target" "$runs" "${rate:-?}" "${edges:-?}" "${features:-?}" "${inputs:-?}")")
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
