#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A player who sweeps the bomb to and fro along the ground blows up every bug
# before it reaches the man and is welcomed to level 2.
source "$(dirname "$0")/session.sh"

start_x
folder=$(new_play_folder)
start_game "$folder"

enter_game

step sweep
press_bomb
deadline=$(($(now_ms) + 40000))
until is_shown "Congrats!"; do
    is_not_shown "YOU LOSE!!!" || fail "a bug got past the sweeping bomb"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the sweep"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no level 2 within 40 s"
    sweep_rows 180
done
xdotool mouseup 1

step level2
wait_window "Congrats!"
message_box_seen "Congrats!" "Welcome to level  2" || fail "the level box says: $(cat "$window_log")"
press_keys "$window" Return
wait_gone "Congrats!"

step exit
press_keys "$game" ctrl+q
expect_exit 0
