#!/usr/bin/env bash
# make web: installs what the browser build needs, builds Qt for WebAssembly once (cached outside
# the tree), builds the program with the wasm preset and installs the site into build/web.
# Prints the site's folder last.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-deps.sh
BRELVANE_QT_WEB_PREFIX=$(bash scripts/web-qt.sh)
export BRELVANE_QT_WEB_PREFIX
# A build tree made with another Qt is configured afresh: its toolchain comes from that Qt.
fresh=()
if [[ -f build/wasm/CMakeCache.txt ]] &&
    ! grep -qx "BRELVANE_QT_WEB_PREFIX:[A-Z]*=$BRELVANE_QT_WEB_PREFIX" build/wasm/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset wasm "${fresh[@]}"
cmake --build --preset wasm
# The site holds what the install puts there, and nothing left from an earlier build.
rm -rf build/web
cmake --install build/wasm --prefix "$PWD/build/web" >/dev/null
echo "$PWD/build/web"
