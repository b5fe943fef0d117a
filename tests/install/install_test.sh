#!/usr/bin/env bash
# Installs into a scratch root the way make install does, and validates what a desktop and a
# terminal see: the executable, the desktop entry, the AppStream metadata, the icons and the
# manual page. Then uninstalls, which must leave the root as it was. Last, an install into an
# unwritable prefix must fail with a message.
# Usage: install_test.sh BUILD_DIRECTORY
set -euo pipefail
: "${BRELVANE_ID:?the application id, as CMake defines it}"
: "${BRELVANE_VERSION:?the version, as CMake defines it}"
build=$(realpath "$1")
installation="$(dirname "$0")/../../scripts/installation.sh"
# shellcheck source=../../scripts/languages.sh
source "$(dirname "$0")/../../scripts/languages.sh"
scratch=$(mktemp -d)
fail() { echo "FAILED: $*" >&2; exit 1; }

# The install records what it did in the build directory; a real install's record survives.
records=(install_manifest.txt install_directories.txt)
for record in "${records[@]}"; do
    [[ ! -f "$build/$record" ]] || cp "$build/$record" "$scratch/$record.saved"
done
restore_records() {
    for record in "${records[@]}"; do
        rm -f "$build/$record"
        [[ ! -f "$scratch/$record.saved" ]] || mv "$scratch/$record.saved" "$build/$record"
    done
    rm -rf "$scratch"
}
trap restore_records EXIT

# Directories that were there before the install, one of them with a file of someone else's:
# the uninstall must leave them, even the one it leaves empty.
root="$scratch/root"
mkdir -p "$root/usr/bin" "$root/usr/share/applications"
touch "$root/usr/share/applications/someone-elses.desktop"
before=$(cd "$root" && find . | sort)

# Twice, as a user who installs again after a rebuild would.
for _ in 1 2; do
    DESTDIR="$root" bash "$installation" install "$build" /usr >"$scratch/install.log"
done
for file in \
    bin/brelvane \
    share/applications/$BRELVANE_ID.desktop \
    share/metainfo/$BRELVANE_ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/$BRELVANE_ID.svg \
    share/icons/hicolor/48x48/apps/$BRELVANE_ID.png \
    share/icons/hicolor/256x256/apps/$BRELVANE_ID.png \
    share/man/man1/brelvane.1.gz \
    share/doc/brelvane/copyright \
    share/doc/brelvane/changelog.Debian.gz; do
    [[ -s "$root/usr/$file" ]] || fail "$file was not installed"
done
[[ -x "$root/usr/bin/brelvane" ]] || fail "the executable is not executable"
file_type=$(head -c 8 "$root/usr/share/icons/hicolor/48x48/apps/$BRELVANE_ID.png" | od -An -c | tr -d ' ')
[[ $file_type == *PNG* ]] || fail "the 48x48 icon is not a PNG"

desktop-file-validate "$root/usr/share/applications/$BRELVANE_ID.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$BRELVANE_ID.metainfo.xml"
# A desktop in any of the program's languages shows the entry and the metadata in it.
desktop_entry="$root/usr/share/applications/$BRELVANE_ID.desktop"
metainfo="$root/usr/share/metainfo/$BRELVANE_ID.metainfo.xml"
for language in $(language_column code); do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop_entry" ||
            fail "the desktop entry has no $key in $language"
    done
    for element in summary p li caption; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "the metadata has no $element in $language"
    done
done
echo "ok: installed and validated"

# The manual page as man shows it in an 80-column terminal, with every groff warning on.
manual=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/brelvane.1.gz" 2>"$scratch/man.log")
[[ ! -s "$scratch/man.log" ]] || fail "man warns about the manual page: $(cat "$scratch/man.log")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -q "^$section\$" <<<"$manual" || fail "the manual page has no $section section"
done
for option in --draw --games --picks --total --bonus --favourite --lowest-first --odds --help --version; do
    grep -q -- "$option" <<<"$manual" || fail "the manual page does not explain $option"
done
widest=$(awk '{ if (length($0) > widest) widest = length($0) } END { print widest }' <<<"$manual")
((widest <= 80)) || fail "the manual page runs to $widest columns"
# An example's command breaks only where it says so, with a backslash, never inside an option.
awk '/^EXAMPLES$/ { examples = 1; next } /^[A-Z]/ { examples = 0 }
     examples && match($0, /^ +[^ ]/) && RLENGTH == 12 && $1 != "brelvane" && previous !~ /\\$/ { print; bad = 1 }
     { previous = $0 } END { exit bad }' <<<"$manual" ||
    fail "an example breaks in the middle of a command"
footer=$(tail -n 1 <<<"$manual")
[[ $footer == "Brelvane $BRELVANE_VERSION "* ]] || fail "the footer names no version: $footer"
echo "ok: the manual page renders without warnings within 80 columns"

DESTDIR="$root" bash "$installation" uninstall "$build" /usr
after=$(cd "$root" && find . | sort)
if [[ $after != "$before" ]]; then
    diff <(echo "$before") <(echo "$after") || true
    fail "the uninstall did not leave the root as it was (< before, > after)"
fi
echo "ok: the uninstall removed every file and every directory the install created, and nothing else"

# A staging directory the install made is one of those directories too.
DESTDIR="$scratch/new/stage" bash "$installation" install "$build" /usr >"$scratch/install.log"
DESTDIR="$scratch/new/stage" bash "$installation" uninstall "$build" /usr >/dev/null
[[ ! -e "$scratch/new" ]] || fail "the uninstall left $(cd "$scratch" && find new | head -3)"
echo "ok: the uninstall removed the staging directory the install created"

if cmake --install "$build" --prefix /proc/brelvane >"$scratch/refused.log" 2>&1; then
    fail "an install into /proc succeeded"
fi
grep -q "/proc/brelvane" "$scratch/refused.log" || fail "no message names the prefix: $(cat "$scratch/refused.log")"
echo "ok: an unwritable prefix is refused: $(grep -m1 -i 'error\|cannot\|failed' "$scratch/refused.log")"
echo "PASSED"
