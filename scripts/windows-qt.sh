#!/usr/bin/env bash
# Builds Qt for Windows from Debian's own qt6-base source with mingw-w64, once, into a cache
# outside the work tree (scripts/qt-cache.sh), and prints the prefix it is installed in.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/qt-cache.sh
source "$root/scripts/qt-cache.sh"

# Core, Gui, Widgets and the Windows platform and style plugins: what the program links and
# loads, as DLLs (Qt is LGPL); Qt Test for the look tests that run under wine. Direct2D and
# FreeType stay, as Qt 6.4's Windows platform does not link without them.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    "${qt_never_loaded[@]}"
)
qt_toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake")

dir=$(qt_cache_dir windows "gcc$(x86_64-w64-mingw32-g++-posix -dumpfullversion)")
qt_build_once "$dir"
