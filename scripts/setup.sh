# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Shared by scripts/play, scripts/test and scripts/bench: the Debian packages
# the game needs, installing what is missing, and building a preset. Sourced,
# not run.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build, the tests and the benchmarks need.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libbenchmark-dev
    fonts-dejavu-core
    fonts-liberation2
    xvfb xauth xdotool x11-utils imagemagick
    openbox
    weston libweston-10-dev qt6-wayland
    clang-14 libclang-rt-14-dev clang-format-14
    desktop-file-utils appstream dpkg-dev debhelper
    lintian devscripts man-db groff-base
)

# Installs the packages that are not installed yet, and says nothing when
# there are none.
install_missing() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures (once) and builds the given preset.
build_preset() {
    local preset=$1
    cd "$repo" || exit 1
    cmake --preset "$preset" >/dev/null
    # Quiet when there is nothing to build; errors always show.
    cmake --build --preset "$preset" -- --quiet | { grep -v '^ninja: no work to do\.$' || true; }
}
