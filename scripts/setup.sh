# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Shared by scripts/play, scripts/test and scripts/bench: the Debian packages
# the game and its tests need, installing what is missing, and building a
# preset. Sourced, not run. Made for Debian 12 and 13: where a package's name
# differs between releases, it is chosen by what the release offers.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and playing the game need, Qt's own translations among them:
# the package only recommends those, but under scripts/play too Qt's texts (a
# text box's menu) come in the player's language.
play_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools gettext
    libwayland-dev
    fonts-liberation2
    qt6-translations-l10n
)

# What the tests, the benchmarks, the fuzzers and the packaging checks need
# besides, by names every release shares (clang and libclang-rt-dev are the
# release's own clang); add_release_test_packages adds the rest.
test_packages=(
    libbenchmark-dev
    fonts-dejavu-core
    xvfb xauth xdotool x11-utils imagemagick
    openbox
    qt6-gtk-platformtheme gnome-themes-extra qt6ct
    weston qt6-wayland
    clang libclang-rt-dev
    sway
    desktop-file-utils appstream build-essential dpkg-dev debhelper
    lintian devscripts man-db groff-base
    locales procps
    at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0
)

# The screen reader the game is tried with: Orca, speaking through
# speech-dispatcher's eSpeak NG into ALSA's null device (which
# libasound2-data defines), so that nothing is heard; xkbcomp, which Orca on
# Debian 13 runs and gets only as a recommend; script, a terminal that keeps
# Orca's record line by line.
test_packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng libasound2-data x11-xkb-utils bsdutils)

# The tree's style is checked with one clang-format, whose output differs
# from version to version; Debian 12 and 13 both ship this one.
clang_format=clang-format-19

# Runs a command as root: directly, or through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "skitterfall: installing packages needs root or sudo." >&2
        exit 1
    fi
}

lists_updated=false
update_lists() {
    $lists_updated && return 0
    as_root apt-get update -qq
    lists_updated=true
}

# Whether the release has the package to install. grep reads to the end (no
# -q): under pipefail, a writer cut off early would make the answer no.
offered() {
    apt-cache policy "$1" 2>/dev/null | grep '^  Candidate: [0-9]' >/dev/null
}

# The test packages whose names carry a version: the development files of
# the libweston that the release's Weston runs on (libweston-10-dev on
# Debian 12, libweston-14-dev on 13), and the style checker where the
# release has it.
add_release_test_packages() {
    # Package lists can be older than the release's last point release,
    # which is where Debian 12 gained clang-format-19.
    { offered weston && offered "$clang_format"; } || update_lists
    local weston_lib
    weston_lib=$(apt-cache depends weston 2>/dev/null | grep -oE 'libweston-[0-9]+-0$' | sed -n 1p)
    if [ -n "$weston_lib" ]; then
        test_packages+=("${weston_lib%-0}-dev")
    else
        echo "skitterfall: this release's Weston names no libweston; the Wayland window tests will be left out" >&2
    fi
    if offered "$clang_format"; then
        test_packages+=("$clang_format")
    fi
}

# Installs the packages that are not installed yet, and says nothing when
# there are none.
install_missing() {
    local missing=()
    local p
    for p in "$@"; do
        [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = 'install ok installed' ] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]} ..."
    update_lists
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures (once) and builds the given preset.
build_preset() {
    local preset=$1
    cd "$repo" || exit 1
    cmake --preset "$preset" >/dev/null
    # Quiet when there is nothing to build; errors always show.
    cmake --build --preset "$preset" -- --quiet | { grep -v '^ninja: no work to do\.$' || true; }
}

# cpack -G DEB finds the programs it asks dpkg-shlibdeps about with `file`.
test_packages+=(file)
