#!/usr/bin/env bash
# Builds the Debian package with CPack, has lintian check it (no error, no warning), unpacks it
# into a scratch root and checks its files and its run-time dependencies.
# Usage: package_test.sh BUILD_DIRECTORY
set -euo pipefail
: "${BRELVANE_ID:?the application id, as CMake defines it}"
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
package=$(ls "$scratch"/package/*.deb)
dpkg-deb --info "$package"

# The faces of each language: those the table of languages marks ~ only recommended.
# shellcheck source=../../scripts/languages.sh
source "$(dirname "$0")/../../scripts/languages.sh"
language_faces=() recommended_faces=()
for face in $(language_column packages); do
    case $face in
    -) ;;
    \~*) recommended_faces+=("${face#\~}") ;;
    *) language_faces+=("$face") ;;
    esac
done
# Whole names in the comma-separated lists, so that fonts-noto is not found in fonts-noto-cjk.
listed() { [[ ", $1, " == *", $2, "* || ", $1, " == *", $2 ("* ]]; }

depends=$(dpkg-deb -f "$package" Depends)
for dependency in libqt6widgets6 libqt6gui6 qt6-qpa-plugins sound-theme-freedesktop \
    fonts-comic-neue fonts-liberation2 fonts-dejavu-core "${language_faces[@]}"; do
    listed "$depends" "$dependency" || fail "the package does not depend on $dependency"
done
# The bell sound on Wayland is opened when first rung, and the program goes on without it.
recommends=$(dpkg-deb -f "$package" Recommends)
for recommended in libcanberra0 libcanberra-pulse qt6-wayland qt6-translations-l10n \
    "${recommended_faces[@]}"; do
    listed "$recommends" "$recommended" || fail "the package does not recommend $recommended"
done

lintian --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian found errors or warnings"; }
echo "ok: lintian reports no error and no warning"

dpkg -x "$package" "$scratch/root"
# A start loads no sound library: the executable needs none of them.
if objdump -p "$scratch/root/usr/bin/brelvane" | grep -E 'NEEDED +lib(canberra|vorbis|ogg|tdb|ltdl)'; then
    fail "the executable loads sound libraries at every start"
fi
# An override silences lintian, so each one says why it is there.
overrides="$scratch/root/usr/share/lintian/overrides/brelvane"
if [[ -f $overrides ]]; then
    awk '/^[^#]/ && previous !~ /^#/ { print; bad = 1 } { previous = $0 } END { exit bad }' \
        "$overrides" || fail "a lintian override above has no comment giving its reason"
fi
for file in \
    usr/bin/brelvane \
    usr/share/man/man1/brelvane.1.gz \
    usr/share/doc/brelvane/copyright \
    usr/share/doc/brelvane/changelog.Debian.gz \
    usr/share/applications/$BRELVANE_ID.desktop \
    usr/share/metainfo/$BRELVANE_ID.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$BRELVANE_ID.svg \
    usr/share/icons/hicolor/48x48/apps/$BRELVANE_ID.png; do
    [[ -s "$scratch/root/$file" ]] || fail "the package lacks $file"
done
if ! grep -q '<project_license>LicenseRef-proprietary' \
    "$scratch/root/usr/share/metainfo/$BRELVANE_ID.metainfo.xml" ||
    ! grep -q '^License: proprietary' "$scratch/root/usr/share/doc/brelvane/copyright"; then
    fail "the metadata and the copyright file name different licences"
fi
echo "PASSED: $(basename "$package") holds the program, its manual page, desktop entry, metadata,"
echo "icons, copyright and changelog"
