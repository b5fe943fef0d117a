#!/usr/bin/env bash
# make bench-web: the web benchmark (bench/web/page_bench.js) on the site make web built, against
# the same page with a bare window of the same Qt and with the baseline's bare window: a bare
# window built with the Qt the page was first built with (scripts/web-qt.sh --baseline, built
# once into the same cache), in build/wasm-baseline. Arguments go on to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/qt-cache.sh
source scripts/qt-cache.sh

BRELVANE_QT_WEB_PREFIX=$(bash scripts/web-qt.sh --baseline)
export BRELVANE_QT_WEB_PREFIX
qt_configure_preset wasm-baseline BRELVANE_QT_WEB_PREFIX >/dev/null
cmake --build --preset wasm-baseline --target bare_window
node bench/web/page_bench.js build/web build/wasm/bench/web \
    --baseline build/wasm-baseline/bench/web "$@"
