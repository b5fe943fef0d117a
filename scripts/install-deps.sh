#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building, running and
# testing Brelvane needs, and only those that are missing. Does nothing when
# everything is present.
set -euo pipefail

packages=(
    g++ cmake ninja-build make pkg-config
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libgl-dev libcanberra-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev valgrind
    fonts-comic-neue fonts-liberation2 fonts-dejavu-core
    adwaita-qt6 qt6ct
    xvfb xdotool xclip xauth x11-utils imagemagick openbox wmctrl python3-xlib libxcb1-dev
    libcanberra0 libcanberra-pulse sound-theme-freedesktop
    dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    weston qt6-wayland pulseaudio pulseaudio-utils
    desktop-file-utils appstream scdoc man-db lintian dpkg-dev
    git python3 clang-format shellcheck pyflakes3 nodejs libxkbcommon-dev locales
)

# The faces of every language, the large ones the package only recommends too: the look tests
# draw each language in its own faces.
# shellcheck source=languages.sh
source "$(dirname "$0")/languages.sh"
for package in $(language_column packages); do
    [[ $package == - ]] || packages+=("${package#\~}")
done

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"

# The tests check that numbers keep their full stop under a German locale, and run the Windows
# build under wine in each of the program's languages.
bash "$(dirname "$0")/generate-locales.sh"
