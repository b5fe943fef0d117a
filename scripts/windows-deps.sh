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

bash "$(dirname "$0")/enable-deb-src.sh"
bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
# wine speaks each of the program's languages only where this system has its locale.
bash "$(dirname "$0")/generate-locales.sh"
