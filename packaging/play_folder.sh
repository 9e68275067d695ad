# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The play folder: where it is, and stocking it with the bitmaps it lacks.
# Shared by the installed launcher, which has it written in when the build is
# configured, and scripts/play, which sources it. Plain sh.

# $XDG_DATA_HOME/skitterfall, or ~/.local/share/skitterfall where that is
# not an absolute path: the XDG rules ignore a relative one.
default_play_folder() {
    case ${XDG_DATA_HOME:-} in
    /*) printf '%s\n' "$XDG_DATA_HOME/skitterfall" ;;
    *) printf '%s\n' "$HOME/.local/share/skitterfall" ;;
    esac
}

# Says why the game cannot start, with the failed tool's own words, on the
# error output and, as a game started from a desktop menu has no terminal,
# in a message window; then gives up.
#   give_up MESSAGE_PROGRAM WHY DETAILS
give_up() {
    printf 'skitterfall: %s\n%s\n' "$2" "$3" >&2
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        printf '%s\n\n%s\n' "$2" "$3" | "$1" 2>/dev/null || true
    fi
    exit 1
}

# Makes the folder and copies in any bitmap it lacks; a bitmap the player
# changed there is left alone.
#   stock_play_folder FOLDER BITMAP_FOLDER MESSAGE_PROGRAM
stock_play_folder() {
    error=$(mkdir -p -- "$1" 2>&1) \
        || give_up "$3" "Skitterfall cannot start: its play folder $1 cannot be made." "$error"
    for bitmap in "$2"/*.bmp; do
        [ -e "$1/${bitmap##*/}" ] || error=$(cp -- "$bitmap" "$1/" 2>&1) \
            || give_up "$3" "Skitterfall cannot start: its pictures cannot be copied into its play folder $1." "$error"
    done
}
