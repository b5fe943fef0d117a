#!/usr/bin/env bash
# Runs the libFuzzer targets on their seed corpus and on what earlier runs found (kept in the
# build tree), then prints what each did: its runs and the coverage it reached. Stops with the
# fuzzer's report at the first finding.
# Usage: scripts/fuzz.sh BUILD_DIRECTORY SECONDS [TARGET...]
set -euo pipefail
build=$(realpath "$1")
seconds=$2
shift 2
targets=("$@")
((${#targets[@]} > 0)) || targets=(leading_value number_text draw odds_clipboard)
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# What each target is also given. LeadingValue reads whatever a box holds: megabyte inputs.
declare -A options=(
    [leading_value]="-max_len=1048576"
)

summary=()
for target in "${targets[@]}"; do
    corpus="$build/fuzz/corpus/$target"
    log="$build/fuzz/$target.log"
    mkdir -p "$corpus"
    # shellcheck disable=SC2086 # the options are words
    if ! "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        ${options[$target]:-} -artifact_prefix="$build/fuzz/" \
        "$corpus" "$source_dir/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "FAILED: the $target fuzzer found a fault; the input is in $build/fuzz/" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    inputs=$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    summary+=("$(printf '%-14s %12s runs %6s edges %7s features %6s corpus inputs' \
        "$target" "$runs" "${edges:-?}" "${features:-?}" "${inputs:-?}")")
done
echo "Fuzzing, ${seconds} s a target:"
printf '  %s\n' "${summary[@]}"
