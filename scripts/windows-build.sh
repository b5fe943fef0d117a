#!/usr/bin/env bash
# make windows: installs what cross-building needs, builds Qt for Windows once (cached outside
# the tree), cross-builds the program with the windows preset and packs the NSIS installer.
# Prints the installer's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/windows-deps.sh
BRELVANE_QT_WINDOWS_PREFIX=$(bash scripts/windows-qt.sh)
export BRELVANE_QT_WINDOWS_PREFIX
# A build tree made with another Qt is configured afresh: it would keep finding that one.
fresh=()
if [[ -f build/windows/CMakeCache.txt ]] &&
    ! grep -qx "BRELVANE_QT_WINDOWS_PREFIX:[A-Z]*=$BRELVANE_QT_WINDOWS_PREFIX" build/windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}"
cmake --build --preset windows
(cd build/windows && cpack -G NSIS)
ls build/windows/brelvane-*-setup.exe
