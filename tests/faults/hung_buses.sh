#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Buses that would hang the game's start, met by the real game: a socket
# that takes every connection and never says a word stands where a bus
# should answer.
#   hung_buses.sh accessibility
#       AT_SPI_BUS_ADDRESS names it: the splash shows within seconds, and
#       the game says it goes on without that bus.
#   hung_buses.sh other_users_runtime
#       XDG_RUNTIME_DIR is another user's folder, with it as the folder's
#       bus (root makes that user's folder; others skip): the splash shows
#       at once, and the game never connects to it.
source "$(dirname "$0")/../e2e/session.sh"

what=$1
start_x
folder=$(new_play_folder)
hung=$session/hung
mkdir -p "$hung"
accepted=$session/accepted
: >"$accepted"

# Serves the socket at the path: every connection taken, counted, never
# answered.
serve_hung() {
    python3 - "$1" "$accepted" <<'PY' &
import os, socket, sys
path, log = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX)
server.bind(path)
server.listen(16)
kept = []
while True:
    connection, _ = server.accept()
    kept.append(connection)
    with open(log, "a") as out:
        out.write("accepted\n")
PY
    at_session_end kill $!
    wait_until 5 "the hung socket" test -S "$1"
}

case $what in
accessibility)
    serve_hung "$hung/bus"
    export AT_SPI_BUS_ADDRESS=unix:path=$hung/bus
    step start
    started=$(now_ms)
    start_game "$folder"
    wait_window "Welcome!" 10
    echo "the splash in $(($(now_ms) - started)) ms"
    grep -q "skitterfall: the accessibility bus AT_SPI_BUS_ADDRESS names does not answer" "$game_log" ||
        fail "the game did not say it goes on without the bus"
    ;;
other_users_runtime)
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIPPED: only root can make another user's runtime folder for the test"
        exit 77
    fi
    chown nobody "$hung"
    chmod 700 "$hung"
    serve_hung "$hung/bus"
    chown nobody "$hung/bus"
    unset DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$hung
    step start
    started=$(now_ms)
    start_game "$folder"
    wait_window "Welcome!" 10
    echo "the splash in $(($(now_ms) - started)) ms"
    [ ! -s "$accepted" ] || fail "the game connected to another user's bus"
    ;;
*) fail "no such case: $what" ;;
esac
click_at "$window" 200 100
wait_window "Skitterfall"
press_keys "$window" ctrl+q
expect_exit 0
