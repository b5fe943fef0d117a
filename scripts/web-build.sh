#!/usr/bin/env bash
# make web: installs what the browser build needs, builds Qt for WebAssembly once (cached outside
# the tree), builds the program with the wasm preset and installs the site into build/web.
# Prints the site's folder last.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/qt-cache.sh
source scripts/qt-cache.sh

bash scripts/web-deps.sh
BRELVANE_QT_WEB_PREFIX=$(bash scripts/web-qt.sh)
export BRELVANE_QT_WEB_PREFIX
qt_configure_preset wasm BRELVANE_QT_WEB_PREFIX
cmake --build --preset wasm
# The site holds what the install puts there, and nothing left from an earlier build.
rm -rf build/web
cmake --install build/wasm --prefix "$PWD/build/web" >/dev/null
echo "$PWD/build/web"
