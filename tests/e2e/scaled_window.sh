#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# On a screen at twice the usual density the windows are twice as large each
# way: the splash keeps its 439 x 278 proportions, the game window its width.
source "$(dirname "$0")/session.sh"

start_x
export QT_SCALE_FACTOR=2
folder=$(new_play_folder)
start_game "$folder"

step splash
wait_window "Welcome!"
window_size "$window"
[ "${width}x$height" = 878x556 ] || fail "the splash is ${width}x$height"

step game
click_at "$window" 400 200
wait_window "Skitterfall"
game=$window
window_size "$game"
[ "$width" -eq 866 ] || fail "the game window is $width wide"

step exit
press_keys "$game" ctrl+q
expect_exit 0
