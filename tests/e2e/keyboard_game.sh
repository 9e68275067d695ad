#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A player without a mouse: Enter closes the splash, two taps of Up take the
# bomb's outline onto the bugs' row, and holding Right and Left in turn,
# repeated by the X server, sweeps it to and fro until every bug of level 1
# is blown up and the player is welcomed to level 2. Not one mouse event.
source "$(dirname "$0")/session.sh"

start_x
folder=$(new_play_folder)
start_game "$folder"

step splash
wait_window "Welcome!"
press_keys "$window" Return
wait_window "Skitterfall"
game=$window
wait_gone "Welcome!"

step sweep
# From the middle of the bomb, 20 px a step up: 187 is on the row of the
# bugs, 170..189 from the frame's top.
press_keys "$game" Up Up
# Holds a key for a while; the X server repeats it after its delay.
hold() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}
deadline=$(($(now_ms) + 40000))
until is_shown "Congrats!"; do
    is_not_shown "YOU LOSE!!!" || fail "a bug got past the sweeping bomb"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the sweep"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no level 2 within 40 s"
    xdotool windowfocus --sync "$game"
    hold Right 1.5
    is_shown "Congrats!" && break
    hold Left 1.5
done

step level2
wait_window "Congrats!"
message_box_seen "Congrats!" "Welcome to level  2" || fail "the level box says: $(cat "$window_log")"
press_keys "$window" Return
wait_gone "Congrats!"

step exit
press_keys "$game" ctrl+q
expect_exit 0
