#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's own qt6-base source with Debian's emscripten, once,
# into the same cache as Qt for Windows (scripts/qt-cache.sh), and prints the prefix it is
# installed in. Beside the prefix, emsdk/ is the small stand-in for an Emscripten SDK that Qt
# asks for: export EMSDK as that folder when building with this Qt.
set -euo pipefail

# shellcheck source=scripts/qt-cache.sh
source "$(dirname "$0")/qt-cache.sh"

# Core, Gui and Widgets, static (the only way Qt builds for the web), without threads (a page
# without cross-origin isolation has none), with OpenGL (Qt's web backing store paints with
# WebGL); none of the modules, plugins and image formats the program never loads, nor Qt Test
# (the page's tests drive the page itself). Built for size: a page downloads all of it, and its
# windows draw quickly enough without SIMD.
qt_options=(
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    "${qt_never_loaded[@]}" -DFEATURE_testlib=OFF -DFEATURE_ico=OFF -DFEATURE_sse2=OFF
)
qt_toolchain=(
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

compiler=emscripten$(dpkg-query -W -f='${Version}' emscripten)
dir=$(qt_cache_dir web "${compiler//[^A-Za-z0-9.]/_}")

# Qt reads the SDK's .emscripten for the folder emcc and the CMake toolchain are in, relative
# to EMSDK: that folder here links to Debian's.
emsdk=$dir/emsdk
mkdir -p "$emsdk/upstream/emscripten"
ln -sfn /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
ln -sfn /usr/bin/em++ "$emsdk/upstream/emscripten/em++"
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK=$emsdk
# Emscripten's own scripts, run by node, find their parser (acorn) among Debian's modules.
export NODE_PATH=/usr/share/nodejs

qt_build_once "$dir"
