#!/usr/bin/env bash
# Runs a Windows program under wine, quietly, in the wine prefix WINEPREFIX names (one of
# its own under /tmp when unset, made on first use), with the compiler's run-time DLLs and
# BRELVANE_QT_WINDOWS_PREFIX's Qt DLLs on wine's search path for programs run uninstalled.
#   scripts/windows-wine.sh program.exe [arguments...]
set -euo pipefail

runtime_dirs=(
    "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
)
if [[ -n ${BRELVANE_QT_WINDOWS_PREFIX:-} ]]; then
    runtime_dirs+=("$BRELVANE_QT_WINDOWS_PREFIX/bin")
fi
wine_path=
for dir in "${runtime_dirs[@]}"; do
    wine_path+="${wine_path:+;}Z:${dir//\//\\}"
done

export WINEPREFIX=${WINEPREFIX:-/tmp/brelvane-wine-$(id -u)}
export WINEPATH=$wine_path
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs in a fresh prefix: nothing here needs them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64
# One program makes the prefix while any others started meanwhile wait for it.
exec 9>"$WINEPREFIX.lock"
flock 9
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi
flock -u 9
exec 9>&-
exec wine "$@"
