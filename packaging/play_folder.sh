# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The play folder: where it is, and stocking it with the bitmaps it lacks.
# Shared by the installed launcher, which has it written in when the build is
# configured, and scripts/play, which sources it. Plain sh.

# $XDG_DATA_HOME/skitterfall, or ~/.local/share/skitterfall where that is
# not an absolute path: the XDG rules ignore a relative one. Fails when
# neither is an absolute path.
default_play_folder() {
    case ${XDG_DATA_HOME:-} in
    /*) printf '%s\n' "$XDG_DATA_HOME/skitterfall" ;;
    *)
        case ${HOME:-} in
        /*) printf '%s\n' "$HOME/.local/share/skitterfall" ;;
        *) return 1 ;;
        esac
        ;;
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

# Gives up where default_play_folder finds no place for the play folder.
#   no_play_folder MESSAGE_PROGRAM
no_play_folder() {
    give_up "$1" "Skitterfall cannot start: it has no home folder to keep its play folder in." \
        "Neither HOME nor XDG_DATA_HOME is set to an absolute path."
}

# Runs a command as the owner of the nearest folder that exists at or above
# the given one, when that is not root and the launcher is: root starting
# the game for another user's home (sudo -E, su without -) makes the play
# folder and its parents theirs, so that their games can save there and
# their other programs make their own folders beside it.
#   as_owner_of FOLDER COMMAND...
as_owner_of() {
    place=$1
    shift
    if [ "$(id -u)" -ne 0 ]; then
        "$@"
        return
    fi
    while [ ! -e "$place" ] && [ "$place" != / ]; do
        place=$(dirname -- "$place")
    done
    owner=$(stat -c %u -- "$place") && group=$(stat -c %g -- "$place") || return
    if [ "$owner" -eq 0 ]; then
        "$@"
    else
        setpriv --reuid="$owner" --regid="$group" --clear-groups -- "$@"
    fi
}

# Makes the folder and copies in any bitmap it lacks; a bitmap the player
# changed there is left alone.
#   stock_play_folder FOLDER BITMAP_FOLDER MESSAGE_PROGRAM
stock_play_folder() {
    error=$(as_owner_of "$1" mkdir -p -- "$1" 2>&1) \
        || give_up "$3" "Skitterfall cannot start: its play folder $1 cannot be made." "$error"
    for bitmap in "$2"/*.bmp; do
        [ -e "$1/${bitmap##*/}" ] || error=$(as_owner_of "$1" cp -- "$bitmap" "$1/" 2>&1) \
            || give_up "$3" "Skitterfall cannot start: its pictures cannot be copied into its play folder $1." "$error"
    done
}
