#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The installed launcher run as root for another user's home (sudo -E, su
# without -) makes the play folder, its parents and its bitmaps theirs, and
# the game the table it saves there; what exists already keeps its owner.
# Needs root: run as anyone else, the test is skipped (status 77).
source "$(dirname "$0")/session.sh"

[ "$(id -u)" -eq 0 ] || { echo "SKIP: the launcher as root needs root; the tests run as uid $(id -u)"; exit 77; }
player=4242
stage=$(stage_install)
launcher=$stage/usr/games/skitterfall
# The player passes through the session's folder to the installed bitmaps.
chmod 755 "$session"
start_x

owned_by_player() {
    local path
    for path in "$@"; do
        [ "$(stat -c %u:%g "$path")" = "$player:$player" ] || fail "$path is $(stat -c %U:%G "$path")"
    done
}

step launcher
export HOME=$session/home
unset XDG_DATA_HOME
mkdir -m 755 "$HOME"
chown "$player:$player" "$HOME"
# A folder of root's already there keeps its owner.
mkdir "$HOME/.cache"
start_game "$session" "$launcher"
wait_window "Welcome!"
folder=$HOME/.local/share/skitterfall
[ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$game_pid/cwd")"
owned_by_player "$HOME/.local" "$HOME/.local/share" "$folder" "$folder"/*.bmp
[ "$(ls "$folder"/*.bmp | wc -l)" -eq 8 ] || fail "the play folder holds: $(ls "$folder")"
[ "$(stat -c %u "$HOME/.cache")" -eq 0 ] || fail "the launcher changed the owner of ~/.cache"

step erase
click_at "$window" 200 100
wait_window "Skitterfall"
game=$window
press_keys "$game" alt+p
press_keys "$game" ctrl+v
wait_window "High Scores"
# Erase, next to OK in the tab order, then OK: the table is saved.
press_keys "$window" Tab space shift+Tab Return
wait_gone "High Scores"
press_keys "$game" ctrl+q
expect_exit 0
owned_by_player "$folder/Scores.dat"
