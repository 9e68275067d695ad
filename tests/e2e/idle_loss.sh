#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A player who does nothing loses at level 1, types a name for the empty
# table, and finds it in Scores.dat with level 1.
source "$(dirname "$0")/session.sh"

start_x
folder=$(new_play_folder)
start_game "$folder"

enter_game

step loss
# The one bug of level 1 almost always reaches the man within the level's
# 18 s; in the rare game where it comes too late for that, level 1 ends
# first, and the player quits and starts again.
loss_or_level_end() { is_shown "YOU LOSE!!!" || is_shown "Congrats!"; }
for attempt in 1 2 3; do
    wait_until 30 "the loss or the end of level 1" loss_or_level_end
    is_shown "YOU LOSE!!!" && break
    wait_window "Congrats!"
    press_keys "$window" Return
    wait_gone "Congrats!"
    press_keys "$game" ctrl+q
    expect_exit 0
    start_game "$folder"
    enter_game
done
wait_window "YOU LOSE!!!"
message_box_seen "YOU LOSE!!!" "An enemy got you! Game over." || fail "the loss box says: $(cat "$window_log")"
is_not_shown "Congrats!" || fail "level 1 ended before the loss"
press_keys "$window" Return

step name
wait_window "You got a high score! Type in your name..."
type_text "$window" "Idle Ida"
press_keys "$window" Return

step scores
wait_window "High Scores"
press_keys "$window" Return
wait_gone "High Scores"

step file
record='^"Idle Ida",1,(0|[1-9][0-9]?)'$'\r''$'
first=$(head -n1 "$folder/Scores.dat")
[[ $first =~ $record ]] || fail "first record: $(head -n1 "$folder/Scores.dat" | od -c | head -n2)"
printf '%s\n' "$first" >"$session/expected"
printf '"",0,0\r\n%.0s' 1 2 3 4 >>"$session/expected"
cmp -s "$session/expected" "$folder/Scores.dat" || fail "Scores.dat holds: $(od -c "$folder/Scores.dat")"

step exit
press_keys "$game" ctrl+q
expect_exit 0
