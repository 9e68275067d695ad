# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The play folder: where it is, and stocking it with the bitmaps it lacks.
# Shared by the installed launcher, which has it written in when the build is
# configured, and scripts/play, which sources it. Plain sh.

# Sets play_folder to $XDG_DATA_HOME/skitterfall, or to
# ~/.local/share/skitterfall where that is not an absolute path: the XDG
# rules ignore a relative one. Fails when neither is an absolute path.
default_play_folder() {
    case ${XDG_DATA_HOME:-} in
    /*) play_folder=$XDG_DATA_HOME/skitterfall ;;
    *)
        case ${HOME:-} in
        /*) play_folder=$HOME/.local/share/skitterfall ;;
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
# their other programs make their own folders beside it. launcher_uid holds
# the launcher's user id.
#   as_owner_of FOLDER COMMAND...
as_owner_of() {
    place=$1
    shift
    if [ "$launcher_uid" -ne 0 ]; then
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

# Sets stamps to what stat tells of each file named, then of each installed
# bitmap and its copy in the folder: the type and mode, the size, the inode
# and the time of the last change, one a line, all from one process. Fails
# when any of them is missing.
#   file_stamps FOLDER BITMAP_FOLDER [FILE...]
file_stamps() {
    stamped_folder=$1
    stamped_bitmaps=$2
    shift 2
    for bitmap in "$stamped_bitmaps"/*.bmp; do
        set -- "$@" "$bitmap" "$stamped_folder/${bitmap##*/}"
    done
    stamps=$(stat -L -c '%f %s %i %.9Z' -- "$@" 2>/dev/null)
}

# Sets recorded to the lines of the record, up to the first that ends at or
# past the given number of bytes, where its stamp says it is a regular file
# of at most 8 KiB: a FIFO, a device or a huge file in its place would never
# end.
#   read_record RECORD RECORD_STAMP BYTES
read_record() {
    recorded=
    case $2 in
    8???" "*) ;;
    *) return 0 ;;
    esac
    record_size=${2#* }
    [ "${record_size%% *}" -le 8192 ] || return 0
    { while [ ${#recorded} -lt "$3" ] && IFS= read -r line; do recorded=$recorded$line$newline; done; } \
        2>/dev/null <"$1" || true
}

# Sets copied to the sum the record gives for a bitmap: that of the first of
# its lines in sha256sum's format that names it, or nothing.
#   recorded_sum NAME
recorded_sum() {
    copied=
    rest=$recorded
    while [ -n "$rest" ]; do
        line=${rest%%"$newline"*}
        rest=${rest#*"$newline"}
        sum=${line%"  $1"}
        case $sum in
        "$line" | *[!0-9a-f]*) ;;
        ????????????????????????????????????????????????????????????????)
            copied=$sum
            return
            ;;
        esac
    done
}

# Makes the folder and stocks it with the installed bitmaps. One it lacks is
# copied in. One the player has not changed since it was copied is replaced
# when the installed one has changed, as after an upgrade; one the player
# changed stays, and so does one there is no record of. Either way nothing
# is said. The folder's .bitmaps.sha256 remembers the stamps of the
# installed bitmaps and of the copies as they were left (file_stamps), then
# what was copied, in sha256sum's format. While the stamps are as the record
# says, the folder is as stocking would leave it again: a start then only
# reads the stamps, with no process for a bitmap, and writes nothing. It
# writes the record only when that changes.
# As root for another user's home, every file and folder is made as that
# user (as_owner_of).
#   stock_play_folder FOLDER BITMAP_FOLDER MESSAGE_PROGRAM
stock_play_folder() {
    record=$1/.bitmaps.sha256
    newline='
'
    stamped=true
    file_stamps "$1" "$2" "$record" || stamped=false
    record_stamp=
    if [ -e "$record" ]; then
        record_stamp=${stamps%%"$newline"*}
        stamps=${stamps#*"$newline"}
        if $stamped; then
            read_record "$record" "$record_stamp" ${#stamps}
            [ "$recorded" != "$stamps$newline" ] || return 0
        fi
    fi

    launcher_uid=$(id -u)
    error=$(as_owner_of "$1" mkdir -p -- "$1" 2>&1) \
        || give_up "$3" "Skitterfall cannot start: its play folder $1 cannot be made." "$error"
    read_record "$record" "$record_stamp" 8192
    remembered=
    for bitmap in "$2"/*.bmp; do
        name=${bitmap##*/}
        copy=$1/$name
        installed=$(sha256sum <"$bitmap")
        installed=${installed%% *}
        recorded_sum "$name"
        if [ ! -e "$copy" ]; then
            error=$(as_owner_of "$1" cp -- "$bitmap" "$1/" 2>&1) \
                || give_up "$3" "Skitterfall cannot start: its pictures cannot be copied into its play folder $1." "$error"
            copied=$installed
        elif [ -f "$copy" ] && [ -n "$copied" ] && [ "$copied" != "$installed" ] \
            && [ "$(sha256sum <"$copy")" = "$copied  -" ]; then
            # Replaced whole or not at all: the game never finds half a picture.
            if as_owner_of "$1" cp -- "$bitmap" "$copy.new" 2>/dev/null \
                && as_owner_of "$1" mv -f -- "$copy.new" "$copy" 2>/dev/null; then
                copied=$installed
            else
                as_owner_of "$1" rm -f -- "$copy.new"
            fi
        elif [ -z "$copied" ] && [ -f "$copy" ] && [ "$(sha256sum <"$copy")" = "$installed  -" ]; then
            copied=$installed
        fi
        [ -z "$copied" ] || remembered="$remembered$copied  $name$newline"
    done
    ! file_stamps "$1" "$2" || remembered=$stamps$newline$remembered
    [ "$remembered" != "$recorded" ] || return 0
    # A record that cannot be written only keeps the next upgrade's pictures
    # from replacing these copies, and the next start from being quick.
    { printf '%s' "$remembered" | as_owner_of "$1" tee -- "$record.new" >/dev/null \
        && as_owner_of "$1" mv -f -- "$record.new" "$record"; } 2>/dev/null \
        || as_owner_of "$1" rm -f -- "$record.new" 2>/dev/null || true
}
