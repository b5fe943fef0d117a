#!/usr/bin/env bash
# Makes the page's reference for the drawing test: the program with the whole faces, built with
# the Qt the page was first built with (scripts/web-qt.sh --baseline, built once into the same
# cache) in build/wasm-baseline, and a copy of the site with it in the program's place; and the
# bare window of that Qt, which the site's bytes are held to.
# Usage: reference_site.sh SITE_DIR COPY_DIR
set -euo pipefail
site=$(realpath "$1") copy=$2
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/qt-cache.sh
source scripts/qt-cache.sh

BRELVANE_QT_WEB_PREFIX=$(bash scripts/web-qt.sh --baseline)
export BRELVANE_QT_WEB_PREFIX
qt_configure_preset wasm-baseline BRELVANE_QT_WEB_PREFIX >/dev/null
cmake --build --preset wasm-baseline --target brelvane_whole_faces bare_window >/dev/null
rm -rf "$copy"
cp -r "$site" "$copy"
for extension in js wasm; do
    cp "build/wasm-baseline/app/brelvane_whole_faces.$extension" "$copy/brelvane.$extension"
    # The copy is served as it is, not as the site's compressed program.
    rm -f "$copy/brelvane.$extension.br" "$copy/brelvane.$extension.gz"
done
