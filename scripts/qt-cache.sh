# shellcheck shell=bash
# Builds Qt from Debian's own qt6-base source, at exactly the host Qt's version, once, into a
# cache outside the work tree, for another platform than the host's. Source it, then call
# qt_build_once with the arrays qt_options (Qt's build options) and qt_toolchain (how to reach
# the compiler) set. The cache's name holds the platform, the source version, the compiler's
# version and a hash of the options, so a change of any of them builds anew and an unchanged
# one is reused. BRELVANE_QT_CACHE chooses the cache folder (default ~/.cache/brelvane).

# Set by the script that sources this one.
qt_options=()
qt_toolchain=()

# What neither the program nor its tests ever load, whatever the platform: modules, tablet events
# (which Debian's source could not build for Windows: it lacks wintab.h), the system's libraries
# that Qt would otherwise look for, and image formats. (Qt Test is a build's own choice: the
# look tests run under wine too.)
# shellcheck disable=SC2034 # used by the scripts that source this one
qt_never_loaded=(
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)

# The host Qt's source version: the host's moc and rcc build the program for every platform, so
# the versions must match.
qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Prints the folder a build of Qt for PLATFORM with COMPILER (its name and version) lands in.
qt_cache_dir() {
    local platform=$1 compiler=$2 version key cache
    version=$(qt_source_version)
    key=$(printf '%s\n' "${qt_options[@]}" | sha256sum | cut -c1-12)
    cache=${BRELVANE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brelvane}
    echo "$cache/qt-$platform-${version//[^A-Za-z0-9.]/_}-$compiler-$key"
}

# Builds Qt into DIR/prefix unless a complete build is there, and prints the prefix. Qt's
# licence texts land in the prefix's licenses/ for the packages that ship Qt. The build's own
# output goes to standard error.
qt_build_once() {
    local dir=$1
    if [[ ! -f $dir/complete ]]; then
        (qt_build "$dir") >&2
    fi
    echo "$dir/prefix"
}

qt_build() {
    local dir=$1 source_dir
    # Whatever a broken build left goes, but not a set-up the caller made (emsdk/).
    rm -rf "$dir/source" "$dir/build" "$dir/prefix"
    mkdir -p "$dir/source"
    cd "$dir/source" || return
    # apt-get checks the source against the archive's signatures.
    apt-get source -q "qt6-base=$(qt_source_version)"
    source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

    nice -n 5 cmake -S "$source_dir" -B "$dir/build" -G Ninja \
        -DCMAKE_INSTALL_PREFIX="$dir/prefix" "${qt_toolchain[@]}" "${qt_options[@]}"
    nice -n 5 cmake --build "$dir/build"
    cmake --install "$dir/build"
    mkdir -p "$dir/prefix/licenses"
    cp "$source_dir"/LICENSES/*.txt "$dir/prefix/licenses/"
    cp "$source_dir/debian/copyright" "$dir/prefix/licenses/copyright"
    # The source and the build tree are needed no more.
    rm -rf "$dir/source" "$dir/build"
    touch "$dir/complete"
}

# Configures the preset PRESET, whose build tree takes Qt from the prefix the environment variable
# VARIABLE names, afresh when the tree was made with another Qt: it would keep finding that one,
# and for the web its toolchain too. Run from the source folder.
qt_configure_preset() {
    local preset=$1 variable=$2 fresh=()
    local cache=build/$preset/CMakeCache.txt
    if [[ -f $cache ]] && ! grep -qx "$variable:[A-Z]*=${!variable}" "$cache"; then
        fresh=(--fresh)
    fi
    cmake --preset "$preset" "${fresh[@]}"
}
