#!/usr/bin/env bash
# Installs what Quizmora needs on Debian 12 and builds it into build/.
# Sourced by play.sh and test.sh; safe to run again.
set -euo pipefail

QUIZMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QUIZMORA_ROOT

QUIZMORA_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-wayland libsdl2-dev libgtest-dev
    fonts-dejavu-core
    qt6-websockets-dev libqrencode-dev
    libxlsxwriter-dev libzip-dev libsndfile1-dev qt6-image-formats-plugins
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
QUIZMORA_TEST_PACKAGES=(
    xvfb xserver-xephyr xdotool imagemagick openbox x11-utils dbus clang-format git
    clang libclang-rt-14-dev lld
    lintian desktop-file-utils appstream dpkg-dev file
    pulseaudio pulseaudio-utils libxtst-dev libxext-dev libx11-dev
    poppler-utils fontconfig libreoffice-calc-nogui xclip strace chromium
    sway grim wtype libwayland-dev libxkbcommon-dev util-linux
    mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    kwin-wayland kwin-style-breeze plasma-wayland-protocols
    locales
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            echo "$package"
        fi
    done
}

install_packages() {
    local missing
    missing="$(missing_packages "$@")"
    if [ -z "$missing" ]; then
        return
    fi
    echo "Installing: $(echo $missing)"
    as_root apt-get update -q
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

build_quizmora() {
    local dir="$1"
    shift
    cmake -S "$QUIZMORA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
