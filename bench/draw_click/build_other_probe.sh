#!/usr/bin/env bash
# Builds the Draw click probe of an earlier commit to compare with (1ea8cf6 by default), in a
# linked work tree at DIR that is left for the next comparison: the probe's files are copied in,
# uncommitted. Prints the probe's path, to be given to draw_click.sh as its second probe.
# Usage: build_other_probe.sh [COMMIT] [DIR]
set -euo pipefail
commit=${1:-1ea8cf6}
here=$(cd "$(dirname "$0")" && pwd)
dir=${2:-$(git -C "$here" rev-parse --show-toplevel)/../brelvane-$commit}
if [[ ! -d $dir ]]; then
    git -C "$here" worktree add --detach "$dir" "$commit" >&2
fi
mkdir -p "$dir/bench/draw_click"
cp "$here/draw_clicks.h" "$dir/bench/draw_click/"
# The probe's main as the build starts its program: a Program (as at 1ea8cf6) or runProgram.
if grep -q 'class Program' "$dir/app/startup.h"; then
    cp "$here/program_probe.cpp" "$dir/bench/draw_click/draw_click_probe.cpp"
else
    cp "$here/draw_click_probe.cpp" "$dir/bench/draw_click/"
fi
if ! grep -q brelvane_draw_click_probe "$dir/bench/CMakeLists.txt"; then
    cat >>"$dir/bench/CMakeLists.txt" <<'CMAKE'
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(brelvane_draw_click_probe draw_click/draw_click_probe.cpp)
target_link_libraries(brelvane_draw_click_probe PRIVATE brelvane_startup Qt6::Test)
CMAKE
fi
(cd "$dir" && cmake --preset release >&2 &&
    cmake --build build/release --target brelvane_draw_click_probe >&2)
echo "$(cd "$dir" && pwd)/build/release/bench/brelvane_draw_click_probe"
