#!/usr/bin/env bash
# Builds the Debian package with CPack, unpacks it into a scratch root and checks its files
# and its run-time dependencies.
# Usage: package_test.sh BUILD_DIRECTORY
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
package=$(ls "$scratch"/package/*.deb)
dpkg-deb --info "$package"

depends=$(dpkg-deb -f "$package" Depends)
for dependency in libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-comic-neue fonts-liberation2 fonts-dejavu-core; do
    [[ $depends == *"$dependency"* ]] || fail "the package does not depend on $dependency"
done

dpkg -x "$package" "$scratch/root"
for file in \
    usr/bin/brelvane \
    usr/share/applications/io.brelvane.Brelvane.desktop \
    usr/share/metainfo/io.brelvane.Brelvane.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/io.brelvane.Brelvane.svg \
    usr/share/icons/hicolor/48x48/apps/io.brelvane.Brelvane.png; do
    [[ -s "$scratch/root/$file" ]] || fail "the package lacks $file"
done
echo "PASSED: $(basename "$package") holds the program, its desktop entry, metadata and icons"
