#!/usr/bin/env bash
# Installs into a scratch root and validates what a desktop sees: the executable, the desktop
# entry, the AppStream metadata and the icons. Then an install into an unwritable prefix must
# fail with a message.
# Usage: install_test.sh BUILD_DIRECTORY
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log"
root="$scratch/root/usr"
for file in \
    bin/brelvane \
    share/applications/io.brelvane.Brelvane.desktop \
    share/metainfo/io.brelvane.Brelvane.metainfo.xml \
    share/icons/hicolor/scalable/apps/io.brelvane.Brelvane.svg \
    share/icons/hicolor/48x48/apps/io.brelvane.Brelvane.png \
    share/icons/hicolor/256x256/apps/io.brelvane.Brelvane.png; do
    [[ -s "$root/$file" ]] || fail "$file was not installed"
done
[[ -x "$root/bin/brelvane" ]] || fail "the executable is not executable"
file_type=$(head -c 8 "$root/share/icons/hicolor/48x48/apps/io.brelvane.Brelvane.png" | od -An -c | tr -d ' ')
[[ $file_type == *PNG* ]] || fail "the 48x48 icon is not a PNG"

desktop-file-validate "$root/share/applications/io.brelvane.Brelvane.desktop"
appstreamcli validate --no-net "$root/share/metainfo/io.brelvane.Brelvane.metainfo.xml"
echo "ok: installed and validated"

if cmake --install "$build" --prefix /proc/brelvane >"$scratch/refused.log" 2>&1; then
    fail "an install into /proc succeeded"
fi
grep -q "/proc/brelvane" "$scratch/refused.log" || fail "no message names the prefix: $(cat "$scratch/refused.log")"
echo "ok: an unwritable prefix is refused: $(grep -m1 -i 'error\|cannot\|failed' "$scratch/refused.log")"
echo "PASSED"
