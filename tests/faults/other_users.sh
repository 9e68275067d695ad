#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The score file among other users, met by the real game: the player (uid
# 4242) erases the table, which saves it, and the test checks what each file
# holds and who owns it afterwards.
#   other_users.sh CASE
#   foreign_link   another user's link in a sticky folder leads to a file of
#                  the player's: nothing is written anywhere
#   own_link       the player's own link there leads to the player's table,
#                  which is saved, and the link stays
#   others_save    root's save left the player's table root's: replaced,
#                  and the player's again
#   group_folder   another member's save in a group's folder (mode 0775) left
#                  the table theirs: replaced
#   read_only      a table the player made read-only keeps its records
#   shared_table   another user's table of mode 0666 in a sticky folder:
#                  written in place, and still theirs
#   root_replaces  root plays in the player's folder: the table stays the
#                  player's
#   root_creates   root makes the table in the player's folder: the player's
#   non_utf8       a play folder whose name is not UTF-8 gets its table
# Other users need root: run as anyone else, the cases that need them are
# skipped (status 77), and the others play as the test's own user.
source "$(dirname "$0")/../e2e/session.sh"

what=$1
player=4242
other=4343
group=4545
two_results=$'"Ann",12,85\r\n"Bob",3,40\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n'
erased=$'"",0,0\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n'
root=false
[ "$(id -u)" -eq 0 ] && root=true

needs_root() {
    $root || { echo "SKIP: $what needs other users, and so root; the tests run as uid $(id -u)"; exit 77; }
}

# The session's folder is the test user's; the player only passes through.
chmod 755 "$session"
! $root || share_programs
start_x

# A folder for the game's bitmaps, with the given owner and mode.
#   play_folder PATH OWNER MODE
play_folder() {
    mkdir -p "$1"
    cp "$SKITTERFALL_ASSETS"/*.bmp "$1/"
    chmod 644 "$1"/*.bmp
    ! $root || chown "$2" "$1"
    chmod "$3" "$1"
}

# A file with the given bytes, owner and mode.
#   put PATH BYTES OWNER MODE
put() {
    printf '%s' "$2" >"$1"
    ! $root || chown "$3" "$1"
    chmod "$4" "$1"
}

# Starts the real game in a folder as a user (root for "root"), with a home
# and a runtime folder of their own and the window probe watching; with no
# other group than their own, or the given ones.
#   start_as USER FOLDER [GROUPS]
start_as() {
    local user=$1 folder=$2 groups=${3:-}
    local home=$session/home-$user
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    : >"$window_log"
    local switch=()
    if $root && [ "$user" != root ]; then
        chown -R "$user:$user" "$home"
        chmod 666 "$window_log"
        switch=(setpriv --reuid="$user" --regid="$user" --clear-groups --)
        [ -z "$groups" ] || switch=(setpriv --reuid="$user" --regid="$user" --groups="$groups" --)
    fi
    (
        cd -- "$folder"
        exec "${switch[@]}" env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" E2E_WINDOW_LOG="$window_log" \
            LD_PRELOAD="$(probe_preload)" "$SKITTERFALL"
    ) >"$game_log" 2>&1 &
    game_pid=$!
}

# The score window's Erase, which saves the table, and the end of the game.
erase_and_exit() {
    enter_game
    step erase
    # Paused, so that no bug reaches the man meanwhile.
    press_keys "$game" alt+p
    press_keys "$game" ctrl+v
    wait_window "High Scores"
    # Erase, next to OK in the tab order, then OK.
    press_keys "$window" Tab space shift+Tab Return
    wait_gone "High Scores"
    step exit
    press_keys "$game" ctrl+q
    expect_exit 0
}

# What a file holds, byte for byte.
holds() {
    [ "$(od -An -c "$1")" = "$(printf '%s' "$2" | od -An -c)" ] || fail "$1 holds: $(od -c "$1" | head -n4)"
}

owned() {
    [ "$(stat -c '%u:%g %a' "$1")" = "$2" ] || fail "$1 is $(stat -c '%u:%g %a' "$1"), not $2"
}

entries() {
    [ "$(ls -A "$1" | tr '\n' ' ')" = "$2" ] || fail "$1 holds: $(ls -A "$1")"
}

# The player: uid 4242, or the test's own user where it cannot switch.
as=$player
$root || as=self
bitmaps="boss1.bmp boss2.bmp boss3.bmp bossbomb.bmp bug.bmp cloud.bmp explode.bmp fly.bmp"
shared=$session/shared
home=$session/player-files

case $what in
foreign_link | own_link)
    needs_root
    play_folder "$shared" 0:0 1777
    mkdir -m 755 "$home"
    chown "$player:$player" "$home"
    put "$home/notes.txt" "$two_results" "$player:$player" 644
    owner=$other
    [ "$what" = own_link ] && owner=$player
    ln -s "$home/notes.txt" "$shared/Scores.dat"
    chown -h "$owner:$owner" "$shared/Scores.dat"
    start_as $player "$shared"
    erase_and_exit
    [ "$(readlink "$shared/Scores.dat")" = "$home/notes.txt" ] || fail "Scores.dat is no longer the link"
    entries "$shared" "Scores.dat $bitmaps "
    entries "$home" "notes.txt "
    owned "$home/notes.txt" "$player:$player 644"
    if [ "$what" = own_link ]; then holds "$home/notes.txt" "$erased"; else holds "$home/notes.txt" "$two_results"; fi
    ;;
others_save | group_folder)
    needs_root
    folder=$session/play
    if [ "$what" = others_save ]; then
        play_folder "$folder" "$player:$player" 755
        put "$folder/Scores.dat" "$two_results" 0:0 644
        start_as $player "$folder"
    else
        play_folder "$folder" "$other:$group" 775
        put "$folder/Scores.dat" "$two_results" "$other:$group" 644
        start_as $player "$folder" $group
    fi
    erase_and_exit
    holds "$folder/Scores.dat" "$erased"
    owned "$folder/Scores.dat" "$player:$player 644"
    entries "$folder" "Scores.dat $bitmaps "
    ;;
read_only)
    folder=$session/play
    play_folder "$folder" "$player:$player" 755
    put "$folder/Scores.dat" "$two_results" "$player:$player" 444
    start_as $as "$folder"
    erase_and_exit
    holds "$folder/Scores.dat" "$two_results"
    entries "$folder" "Scores.dat $bitmaps "
    ;;
shared_table)
    needs_root
    play_folder "$shared" 0:0 1777
    put "$shared/Scores.dat" "$two_results" "$other:$other" 666
    start_as $player "$shared"
    erase_and_exit
    # Written over in one write: the erased table, shorter than the old one,
    # then blanks up to the old length.
    holds "$shared/Scores.dat" "$erased$(printf '%*s' $((${#two_results} - ${#erased})) '')"
    owned "$shared/Scores.dat" "$other:$other 666"
    entries "$shared" "Scores.dat $bitmaps "
    ;;
root_replaces | root_creates)
    needs_root
    folder=$session/play
    play_folder "$folder" "$player:$player" 755
    [ "$what" = root_creates ] || put "$folder/Scores.dat" "$two_results" "$player:$player" 640
    start_as root "$folder"
    erase_and_exit
    holds "$folder/Scores.dat" "$erased"
    mode=640
    [ "$what" = root_replaces ] || mode=$(printf '%o' $((0666 & ~$(umask))))
    owned "$folder/Scores.dat" "$player:$player $mode"
    entries "$folder" "Scores.dat $bitmaps "
    ;;
non_utf8)
    folder=$session/p-$'\377\376'-x
    play_folder "$folder" "$player:$player" 755
    start_as $as "$folder"
    erase_and_exit
    holds "$folder/Scores.dat" "$erased"
    entries "$folder" "Scores.dat $bitmaps "
    ;;
*) fail "no such case: $what" ;;
esac
