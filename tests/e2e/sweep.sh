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
win_level_1 sweep_rows 180
xdotool mouseup 1
welcomed_to_level_2
