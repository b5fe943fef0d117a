#!/usr/bin/env bash
# Installs what building Brelvane for the browser and testing it needs: with apt-get,
# Debian's emscripten, the host Qt whose tools (moc, rcc, lupdate) the build runs, the faces and
# Qt's translations the page carries, fontTools to cut the faces and brotli to compress the
# site, Chromium, Firefox, WebKitGTK and node, the X display, accessibility bus and screen reader
# the tests read the page with, and a deb-src line so that Qt's own source comes from the
# archive; with npm, the browser tests' tools, exactly as package-lock.json pins them. Does
# nothing when everything is present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    emscripten cmake ninja-build make dpkg-dev python3
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-comic-neue fonts-liberation2 fonts-dejavu-core librsvg2-bin
    python3-fonttools brotli gzip
    googletest chromium nodejs
    # The page in the other engines, and read by screen readers, on an X display of its own.
    firefox-esr webkit2gtk-driver xvfb xauth x11-utils openbox wmctrl xdotool xclip imagemagick
    dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils
)
# Node from another source than Debian's may bring npm with it; Debian's comes apart.
if ! command -v npm >/dev/null; then
    packages+=(npm)
fi

# The faces each language adds, which the page carries cut (fontconfig's fc-match finds them).
# shellcheck source=languages.sh
source scripts/languages.sh
for package in $(language_column packages); do
    [[ $package == - ]] || packages+=("${package#\~}")
done
packages+=(fontconfig)

bash scripts/enable-deb-src.sh
bash scripts/install-packages.sh "${packages[@]}"

# npm ci installs what the lock file names, and only that, afresh; it runs again only when the
# lock file has changed since.
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
    npm ci --no-audit --no-fund
fi
