#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The game leaves no process of its own behind: where the session names no
# D-Bus session bus, none is started for it (D-Bus's library would start a
# dbus-daemon through dbus-launch on the X display, which outlives the
# game), with no bus in the runtime folder and without a runtime folder.
source "$(dirname "$0")/session.sh"

start_x
folder=$(new_play_folder)
unset DBUS_SESSION_BUS_ADDRESS

# Every process the game starts inherits this mark from it.
export OWN_PROCESSES_MARK=$session

# The processes that hold the mark: those the game started. Read without
# starting a process, which would hold it too.
started_by_game() {
    local entry variables variable
    for entry in /proc/[0-9]*; do
        variables=()
        mapfile -d '' variables 2>/dev/null <"$entry/environ" || continue
        for variable in "${variables[@]}"; do
            [ "$variable" != "OWN_PROCESSES_MARK=$session" ] || echo "${entry#/proc/} $(tr '\0' ' ' <"$entry/cmdline")"
        done
    done
}

for runtime in "$XDG_RUNTIME_DIR" unset; do
    step "runtime folder $runtime"
    [ "$runtime" != unset ] || unset XDG_RUNTIME_DIR
    start_game "$folder"
    enter_game
    press_keys "$game" ctrl+q
    expect_exit 0
    left=$(started_by_game)
    [ -z "$left" ] || fail "left running after the game: $left"
done
