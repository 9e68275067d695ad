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
win_level_1 sweep_by_keys
welcomed_to_level_2
