#!/usr/bin/env bash
# Installs what building Brelvane for the browser and testing it in Chromium needs: with apt-get,
# Debian's emscripten, the host Qt whose tools (moc, rcc, lupdate) the build runs, the faces and
# Qt's translations the page carries, Chromium and node, and a deb-src line so that Qt's own
# source comes from the archive; with npm, the browser tests' tools, exactly as package-lock.json
# pins them. Does nothing when everything is present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    emscripten cmake ninja-build make dpkg-dev python3
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-comic-neue fonts-liberation2 fonts-dejavu-core librsvg2-bin googletest
    chromium nodejs
)
# Node from another source than Debian's may bring npm with it; Debian's comes apart.
if ! command -v npm >/dev/null; then
    packages+=(npm)
fi

bash scripts/enable-deb-src.sh
bash scripts/install-packages.sh "${packages[@]}"

# npm ci installs what the lock file names, and only that, afresh; it runs again only when the
# lock file has changed since.
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
    npm ci --no-audit --no-fund
fi
