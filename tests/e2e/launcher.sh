#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The installed launcher starts the game in the player's play folder, stocked
# with the bitmaps it lacks, and leaves what the player already has alone:
# under $XDG_DATA_HOME when it is an absolute path, under ~/.local/share
# otherwise; a folder named in bytes that are not UTF-8 is used as it is
# named. A play folder it cannot make or stock, or one with no place at all
# (no HOME and no XDG_DATA_HOME), is told of in a message window, and the
# launcher fails. Its tools are the system's, whatever PATH it is started
# with.
source "$(dirname "$0")/session.sh"

stage=$(stage_install)
launcher=$stage/usr/games/skitterfall
start_x

# Starts the launcher, by another path where one is given (from the
# session's folder), and waits for the game's splash, checking that the game
# runs in the folder, with every bitmap there.
#   splash_through_launcher FOLDER [LAUNCHER]
start_through_launcher() {
    local folder=$1
    start_game "$session" "${2:-$launcher}"
    wait_window "Welcome!"
    [ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] \
        || fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not $folder"
    [ "$(readlink "/proc/$game_pid/exe")" = "$stage/usr/libexec/skitterfall/skitterfall" ] \
        || fail "the launcher started $(readlink "/proc/$game_pid/exe")"
    [ "$(ls "$folder"/*.bmp | wc -l)" -eq 8 ] || fail "the play folder holds: $(ls "$folder")"
}

# The game started so, played into and ended with Ctrl+Q.
#   play_through_launcher FOLDER
play_through_launcher() {
    start_through_launcher "$1"
    click_at "$window" 200 100
    wait_window "Skitterfall"
    press_keys "$window" ctrl+q
    expect_exit 0
}

# The game started so and ended at its splash: for the starts that only show
# the launcher's part.
#   splash_through_launcher FOLDER [LAUNCHER]
splash_through_launcher() {
    start_through_launcher "$@"
    kill "$game_pid"
    wait "$game_pid" || true
    game_pid=
}

# Every file and folder of the play folder with its inode, size and times
# of change: what any write there would change.
folder_state() { find "$1" -printf '%P %y %i %s %T@ %C@\n' | sort; }

step data_home
export HOME=$session/home XDG_DATA_HOME=$session/data
folder=$XDG_DATA_HOME/skitterfall
mkdir -p "$folder"
# A player's own bug picture and score table from an earlier game.
cp "$SKITTERFALL_ASSETS/fly.bmp" "$folder/bug.bmp"
printf '"Ann",12,85\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n' >"$folder/Scores.dat"
cp "$folder/Scores.dat" "$session/scores"
play_through_launcher "$folder"
cmp -s "$SKITTERFALL_ASSETS/fly.bmp" "$folder/bug.bmp" || fail "the launcher replaced the player's bug.bmp"
cmp -s "$session/scores" "$folder/Scores.dat" || fail "the score table changed"
for bitmap in "$SKITTERFALL_ASSETS"/*.bmp; do
    [ "$(basename "$bitmap")" = bug.bmp ] || cmp -s "$bitmap" "$folder/$(basename "$bitmap")" \
        || fail "$(basename "$bitmap") was not stocked"
done
[ ! -e "$HOME/.local/share/skitterfall" ] || fail "the launcher used ~/.local/share besides XDG_DATA_HOME"

step stocked_start
# The folder holds what the launcher would put there: it writes nothing.
before=$(folder_state "$folder")
splash_through_launcher "$folder"
[ "$(folder_state "$folder")" = "$before" ] \
    || fail "a stocked start changed the play folder: $(diff <(echo "$before") <(folder_state "$folder") | tail -n +2)"

step home
export HOME=$session/fresh-home
unset XDG_DATA_HOME
play_through_launcher "$HOME/.local/share/skitterfall"

step non_utf8_data_home
export HOME=$session/home-latin1 XDG_DATA_HOME=$session/data-$'\351t\351'
play_through_launcher "$XDG_DATA_HOME/skitterfall"

step relative_data_home
# Relative, and one that looks like an option: both ignored.
for data_home in relative-data -relative-data; do
    export HOME=$session/home-$data_home XDG_DATA_HOME=$data_home
    play_through_launcher "$HOME/.local/share/skitterfall"
    [ ! -e "$session/$data_home" ] || fail "the launcher made a play folder under $session/$data_home"
done

step launcher_path
# Started through a link elsewhere or by a path relative to where it starts,
# the launcher finds the game and the bitmaps beside its own file.
mkdir "$session/links"
ln -s "$launcher" "$session/links/skitterfall"
for how in link relative; do
    export HOME=$session/home-$how XDG_DATA_HOME=$session/$how
    path=$session/links/skitterfall
    [ "$how" = link ] || path=${launcher#"$session/"}
    splash_through_launcher "$XDG_DATA_HOME/skitterfall" "$path"
done

step upgrade
# A release with new pictures: a copy the player left as the launcher made it
# is replaced, one the player changed stays, a missing one is copied, and the
# launcher says nothing about any of it.
export HOME=$session/home-upgrade XDG_DATA_HOME=$session/upgrade
folder=$XDG_DATA_HOME/skitterfall
play_through_launcher "$folder"
installed=$stage/usr/share/skitterfall
cp "$SKITTERFALL_ASSETS/cloud.bmp" "$folder/fly.bmp"
rm "$folder/explode.bmp"
# New pictures of the same size and, as a package's files carry the time
# they were built, dated as the old ones: the last pixel's byte changed.
new_picture() {
    local file=$installed/$1.bmp time
    time=$(stat -c %.9Y "$file")
    printf '%b' "$2" | dd of="$file" bs=1 seek=$(($(stat -c %s "$file") - 1)) conv=notrunc status=none
    touch -d "@$time" "$file"
}
new_picture bug '\001'
new_picture fly '\001'
cmp -s "$installed/bug.bmp" "$SKITTERFALL_ASSETS/bug.bmp" && fail "the new bug.bmp is the old one"
play_through_launcher "$folder"
cmp -s "$installed/bug.bmp" "$folder/bug.bmp" || fail "the unchanged bug.bmp was not replaced by the new one"
cmp -s "$SKITTERFALL_ASSETS/cloud.bmp" "$folder/fly.bmp" || fail "the player's fly.bmp was replaced"
cmp -s "$installed/explode.bmp" "$folder/explode.bmp" || fail "the missing explode.bmp was not copied"
cmp -s "$installed/cloud.bmp" "$folder/cloud.bmp" || fail "cloud.bmp changed"
! grep -q '^skitterfall:' "$game_log" || fail "the launcher said: $(cat "$game_log")"
# The next release again: the copy replaced last time is replaced again.
new_picture bug '\002'
play_through_launcher "$folder"
cmp -s "$installed/bug.bmp" "$folder/bug.bmp" || fail "bug.bmp was not replaced at the second upgrade"
cmp -s "$SKITTERFALL_ASSETS/cloud.bmp" "$folder/fly.bmp" || fail "the player's fly.bmp was replaced at the second upgrade"

step caller_path
# The launcher runs the system's tools whatever PATH it is started with:
# none, or relative folders, which here lead to a readlink of the player's
# in the play folder that must not run.
for path in "" "tools:bin"; do
    export HOME=$session/home-path-${#path} XDG_DATA_HOME=$session/path-${#path}
    folder=$XDG_DATA_HOME/skitterfall
    mkdir -p "$folder/tools"
    printf '#!/bin/sh\ntouch "%s/ran"\n' "$session" >"$folder/tools/readlink"
    chmod +x "$folder/tools/readlink"
    PATH=$path start_game "$folder" "$launcher"
    wait_window "Welcome!"
    [ "$(readlink "/proc/$game_pid/exe")" = "$stage/usr/libexec/skitterfall/skitterfall" ] \
        || fail "with PATH=\"$path\" the launcher started $(readlink "/proc/$game_pid/exe")"
    [ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$game_pid/cwd")"
    click_at "$window" 200 100
    wait_window "Skitterfall"
    press_keys "$window" ctrl+q
    expect_exit 0
    [ ! -e "$session/ran" ] || fail "with PATH=\"$path\" the launcher ran the play folder's readlink"
done

step hostile_record
# What no reader gets to the end of, where the record is, does not hold up
# the start, in a folder still to be stocked or stocked already: a FIFO, a
# huge file beginning with the record as it was, a device, and links to
# them. The launcher puts a record of its own in its place.
export HOME=$session/home-hostile XDG_DATA_HOME=$session/hostile
folder=$XDG_DATA_HOME/skitterfall
record=$folder/.bitmaps.sha256
mkdir -p "$folder"
mkfifo "$folder/.bitmaps.sha256"
cp "$installed/bug.bmp" "$folder/"
play_through_launcher "$folder"
mkfifo "$session/fifo"
for hostile in fifo huge device fifo-link huge-link; do
    cp "$record" "$session/record"
    rm "$record"
    case $hostile in
    fifo) mkfifo "$record" ;;
    huge) cp "$session/record" "$record" && truncate -s 1G "$record" ;;
    device) mknod "$record" c 1 5 2>/dev/null || ln -s /dev/zero "$record" ;;
    fifo-link) ln -s "$session/fifo" "$record" ;;
    huge-link) cp "$session/record" "$session/huge" && truncate -s 1G "$session/huge" && ln -s "$session/huge" "$record" ;;
    esac
    splash_through_launcher "$folder"
    [ -f "$record" ] && [ ! -L "$record" ] && [ "$(stat -c %s "$record")" -lt 8192 ] \
        || fail "with a $hostile record, the launcher left $(ls -l "$record")"
    grep -qF "  bug.bmp" "$record" || fail "with a $hostile record, the launcher wrote: $(cat "$record")"
done

# Starts the launcher where it cannot make or stock the play folder: it
# shows why in a message window, and fails once that is closed.
#   launcher_gives_up WHY
launcher_gives_up() {
    local why=$1
    start_game "$session" "$launcher"
    wait_window "Skitterfall"
    grep -qF "$why" "$game_log" || fail "the launcher says: $(cat "$game_log")"
    is_not_shown "Welcome!" || fail "the game started"
    press_keys "$window" Return
    expect_exit 1
}

step folder_cannot_be_made
export HOME=$session/home-blocked XDG_DATA_HOME=$session/blocked
: >"$XDG_DATA_HOME"
launcher_gives_up "its play folder $XDG_DATA_HOME/skitterfall cannot be made"

step folder_cannot_be_stocked
export HOME=$session/home-unstocked XDG_DATA_HOME=$session/unstocked
mkdir -p "$XDG_DATA_HOME/skitterfall"
# A link that leads nowhere is no bitmap, and nothing can be copied through it.
ln -s "$session/nowhere/bug.bmp" "$XDG_DATA_HOME/skitterfall/bug.bmp"
launcher_gives_up "its pictures cannot be copied into its play folder $XDG_DATA_HOME/skitterfall"

step no_home
# Also where a relative XDG_DATA_HOME is ignored.
for data_home in unset relative-data; do
    unset HOME XDG_DATA_HOME
    [ "$data_home" = unset ] || export XDG_DATA_HOME=$data_home
    launcher_gives_up "Neither HOME nor XDG_DATA_HOME is set to an absolute path."
    grep -qF "it has no home folder to keep its play folder in" "$game_log" || fail "the launcher says: $(cat "$game_log")"
done
