#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building, running and
# testing Brelvane needs, and only those that are missing. Does nothing when
# everything is present.
set -euo pipefail

packages=(
    g++ cmake ninja-build make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libcanberra-dev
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

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

# The tests check that numbers keep their full stop under a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "Generating the de_DE.UTF-8 locale"
    if [[ -f /etc/locale.gen ]] && grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
        "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo_cmd[@]}" locale-gen
fi
