#!/usr/bin/env bash
# Installs, with apt-get, what cross-building Brelvane for Windows and testing it under
# wine needs: the mingw-w64 compiler, NSIS, wine, the host Qt whose tools (moc, rcc, uic)
# the cross build runs, and a deb-src line so that Qt's own source comes from the archive.
# Does nothing when everything is present.
set -euo pipefail

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    cmake ninja-build make dpkg-dev
    qt6-base-dev qt6-base-dev-tools
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    nsis wine wine64 xvfb xauth xclip xdotool x11-utils openbox wmctrl locales
    googletest librsvg2-bin icoutils
)

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# Qt's source comes from the same archive as the binary packages, so the deb-src line
# repeats the machine's own deb entries.
src_list=/etc/apt/sources.list.d/brelvane-deb-src.sources
need_update=0
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo_cmd[@]}" tee "$src_list" >/dev/null
    else
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/brelvane-deb-src.list >/dev/null
    fi
    need_update=1
fi

BRELVANE_APT_UPDATE=$need_update bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
