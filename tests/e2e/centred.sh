#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Every window comes up centred on the 1024 x 768 screen, by the frame it
# gets: without a window manager the window itself, under one (openbox) the
# window with its title bar and borders. Once there, it stays where the
# player moves it.
source "$(dirname "$0")/session.sh"

# Fails unless the frame of the window with this title is centred, to
# within the half pixel an odd size leaves.
expect_centred() {
    local title=$1
    wait_window "$title"
    # The window manager frames the window, then the game centres it again.
    wait_until 5 "\"$title\" centred by its frame" frame_centred "$window"
}

frame_centred() {
    window_frame "$1"
    local dx=$((2 * frame_x + frame_width - 1024)) dy=$((2 * frame_y + frame_height - 768))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

frame_off_centre() { ! frame_centred "$1"; }

# Whether the frame's top left is at the given "X Y".
frame_at() {
    window_frame "$1"
    [ "$frame_x $frame_y" = "$2" ]
}

# A player moves the window, as a window manager's drag does: it stays there.
expect_left_where_moved() {
    local id=$1 title=$2 moved
    xdotool windowmove "$id" 40 30
    wait_until 5 "\"$title\" moved off the centre" frame_off_centre "$id"
    window_frame "$id"
    moved="$frame_x $frame_y"
    holds_for 1 "\"$title\" where the player moved it" frame_at "$id" "$moved"
}

start_x
folder=$(new_play_folder)

for desktop in bare openbox; do
    [ "$desktop" = bare ] || start_wm
    start_game "$folder"

    step "$desktop splash"
    expect_centred "Welcome!"
    click_at "$window" 200 100

    step "$desktop game"
    expect_centred "Skitterfall"
    game=$window

    step "$desktop game moved"
    expect_left_where_moved "$game" "Skitterfall"

    step "$desktop level select"
    press_keys "$game" ctrl+c
    expect_centred "Cheat"
    type_text "$window" 1
    press_keys "$window" Return
    wait_gone "Cheat"

    step "$desktop exit"
    press_keys "$game" ctrl+q
    expect_exit 0
done
