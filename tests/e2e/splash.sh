#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The splash comes up alone and stays until it is clicked; the click opens the
# game window; Ctrl+Q ends the game with status 0 and writes no score file.
source "$(dirname "$0")/session.sh"

start_x
folder=$(new_play_folder)
start_game "$folder"

step splash
wait_window "Welcome!"
splash=$window
[ "$(shown_titles)" = "Welcome!" ] || fail "shown besides the splash: $(shown_titles | tr '\n' '|')"
holds_for 1 "the splash alone, with no game window" is_not_shown "Skitterfall"

step click
click_at "$splash" 200 100
wait_window "Skitterfall"
game=$window
wait_gone "Welcome!"

step exit
press_keys "$game" ctrl+q
expect_exit 0
[ ! -e "$folder/Scores.dat" ] || fail "the game wrote Scores.dat though nobody lost"
