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

# Makes the folder and stocks it with the installed bitmaps. One it lacks is
# copied in. One the player has not changed since it was copied is replaced
# when the installed one has changed, as after an upgrade; one the player
# changed stays, and so does one there is no record of. Either way nothing
# is said. The folder's .bitmaps.sha256 remembers what was copied, in
# sha256sum's format; only a regular file is read, as a FIFO or a device in
# its place would never end.
#   stock_play_folder FOLDER BITMAP_FOLDER MESSAGE_PROGRAM
stock_play_folder() {
    error=$(mkdir -p -- "$1" 2>&1) \
        || give_up "$3" "Skitterfall cannot start: its play folder $1 cannot be made." "$error"
    record=$1/.bitmaps.sha256
    recorded=
    [ ! -f "$record" ] || recorded=$(head -c 8192 -- "$record" 2>/dev/null) || true
    remembered=
    for bitmap in "$2"/*.bmp; do
        name=${bitmap##*/}
        copy=$1/$name
        installed=$(sha256sum <"$bitmap" | cut -c1-64)
        copied=$(printf '%s\n' "$recorded" | sed -n "s/^\([0-9a-f]\{64\}\)  $(printf '%s' "$name" | sed 's/\./\\./g')\$/\1/p" | head -n1)
        if [ ! -e "$copy" ]; then
            error=$(cp -- "$bitmap" "$1/" 2>&1) \
                || give_up "$3" "Skitterfall cannot start: its pictures cannot be copied into its play folder $1." "$error"
            copied=$installed
        elif [ -f "$copy" ] && [ -n "$copied" ] && [ "$copied" != "$installed" ] \
            && [ "$(sha256sum <"$copy" | cut -c1-64)" = "$copied" ]; then
            # Replaced whole or not at all: the game never finds half a picture.
            if cp -- "$bitmap" "$copy.new" 2>/dev/null && mv -f -- "$copy.new" "$copy" 2>/dev/null; then
                copied=$installed
            else
                rm -f -- "$copy.new"
            fi
        elif [ -z "$copied" ] && [ -f "$copy" ] && [ "$(sha256sum <"$copy" | cut -c1-64)" = "$installed" ]; then
            copied=$installed
        fi
        [ -z "$copied" ] || remembered="$remembered$copied  $name
"
    done
    # A record that cannot be written only keeps the next upgrade's pictures
    # from replacing these copies.
    { printf '%s' "$remembered" >"$record.new" && mv -f -- "$record.new" "$record"; } 2>/dev/null \
        || rm -f -- "$record.new" 2>/dev/null || true
}
