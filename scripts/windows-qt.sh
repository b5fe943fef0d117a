#!/usr/bin/env bash
# Builds Qt for Windows from Debian's own qt6-base source with mingw-w64, once, into a cache
# outside the work tree, and prints the prefix it is installed in. The cache's name holds the
# source version, the compiler's version and a hash of Qt's build options, so a change of
# any of them builds anew and an unchanged one is reused.
# BRELVANE_QT_WINDOWS_CACHE chooses the cache folder (default ~/.cache/brelvane).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# Core, Gui, Widgets and the Windows platform and style plugins: what the program links and
# loads, as DLLs (Qt is LGPL). Debian's source lacks wintab.h, so no tablet events.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)

# The host Qt and the Windows one must be the same version: the host's moc and rcc build
# the program for both.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-12)
cache=${BRELVANE_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brelvane}
dir=$cache/qt-windows-${version//[^A-Za-z0-9.]/_}-gcc$compiler-$key
prefix=$dir/prefix

if [[ -f $dir/complete ]]; then
    echo "$prefix"
    exit 0
fi

build() {
    rm -rf "$dir"
    mkdir -p "$dir/source"
    cd "$dir/source"
    # Exactly the version the host runs, checked against the archive's signatures.
    apt-get source -q "qt6-base=$version"
    local source_dir
    source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

    nice -n 5 cmake -S "$source_dir" -B "$dir/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
    nice -n 5 cmake --build "$dir/build"
    cmake --install "$dir/build"
    # Qt's licence texts, shipped beside its DLLs.
    mkdir -p "$prefix/licenses"
    cp "$source_dir"/LICENSES/*.txt "$prefix/licenses/"
    cp "$source_dir/debian/copyright" "$prefix/licenses/copyright"
    # The source and the build tree are needed no more.
    rm -rf "$dir/source" "$dir/build"
    touch "$dir/complete"
}

(build) >&2
echo "$prefix"
