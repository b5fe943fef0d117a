#!/usr/bin/env bash
# make windows: installs what cross-building needs, builds Qt for Windows once (cached outside
# the tree), cross-builds the program with the windows preset and packs the NSIS installer.
# Prints the installer's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/qt-cache.sh
source scripts/qt-cache.sh

bash scripts/windows-deps.sh
BRELVANE_QT_WINDOWS_PREFIX=$(bash scripts/windows-qt.sh)
export BRELVANE_QT_WINDOWS_PREFIX
qt_configure_preset windows BRELVANE_QT_WINDOWS_PREFIX
cmake --build --preset windows
(cd build/windows && cpack -G NSIS)
ls build/windows/brelvane-*-setup.exe
