#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A play folder that is busy or limited, met by the real game:
#   busy_folder.sh lock_held
#       another program holds the folder's lock for seconds (flock FOLDER
#       sleep), as a game saving on a slow disk or a synced folder does: a
#       game lost meanwhile keeps its entry, which the file gets once the lock
#       is free, while the game runs on; an Erase made meanwhile by a game
#       that then ends is saved as it ends, once the lock is free.
#   busy_folder.sh slow_disk GAMES MS
#       GAMES games, each flush of the disk MS milliseconds slow (the
#       slow_disk library, preloaded), erase the table at once: every game's
#       save goes through while the games run, none is given up.
#   busy_folder.sh file_size_limit
#       under ulimit -f 0 an Erase cannot be saved: the game runs on, the old
#       table stays whole and nothing is left beside it.
# SLOW_DISK names the slow_disk library.
source "$(dirname "$0")/../e2e/session.sh"

what=$1
two_results=$'"Ann",12,85\r\n"Bob",3,40\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n'
erased=$'"",0,0\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n'

# What a file holds, byte for byte.
holds() {
    [ "$(od -An -c "$1")" = "$(printf '%s' "$2" | od -An -c)" ] || fail "$1 holds: $(od -c "$1" | head -n6)"
}

# The folder's score file alone, with no work file beside it.
table_alone() {
    [ "$(cd "$folder" && echo Scores*)" = Scores.dat ] || fail "the play folder holds: $(ls -A "$folder")"
}

lock_taken() { ! flock -n "$folder" true; }

# Holds the folder's lock for the given seconds, as another program's save.
hold_lock() {
    flock "$folder" sleep "$1" &
    wait_until 5 "the folder's lock" lock_taken
}

# The score window's Erase, which saves the table, and OK, with the game
# paused so that no bug reaches the man meanwhile.
#   erase_table GAME_WINDOW
erase_table() {
    press_keys "$1" ctrl+v
    wait_window "High Scores"
    # Erase, next to OK in the tab order, then OK.
    press_keys "$window" Tab space shift+Tab Return
    wait_gone "High Scores"
}

start_x
folder=$(new_play_folder)
printf '%s' "$two_results" >"$folder/Scores.dat"

case $what in
lock_held)
    start_game "$folder"
    enter_game

    step loss
    # At level 9 a bug reaches the man within seconds.
    press_keys "$game" ctrl+c
    wait_window "Cheat"
    type_text "$window" 9
    press_keys "$window" Return
    wait_window "YOU LOSE!!!" 60
    press_keys "$window" Return
    wait_window "You got a high score! Type in your name..."
    name_window=$window
    hold_lock 6
    type_text "$name_window" Alice
    press_keys "$name_window" Return
    wait_window "High Scores"
    # Not held up for the lock's seconds.
    lock_taken || fail "the score window came only once the lock was free"
    press_keys "$window" Return
    wait_gone "High Scores"
    press_keys "$game" alt+p

    step saved_after_the_lock
    holds "$folder/Scores.dat" "$two_results"
    wait_until 15 "the entry in Scores.dat" grep -q '^"Alice",9,' "$folder/Scores.dat"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    alice=$(sed -n 2p "$folder/Scores.dat")
    [[ $alice =~ ^\"Alice\",9,[0-9]+$'\r'$ ]] || fail "second record: $(printf '%s' "$alice" | od -c)"
    holds "$folder/Scores.dat" $'"Ann",12,85\r\n'"$alice"$'\n"Bob",3,40\r\n"",0,0\r\n"",0,0\r\n'
    table_alone

    step saved_at_the_end
    hold_lock 4
    erase_table "$game"
    press_keys "$game" ctrl+q
    wait_gone "Skitterfall"
    # The windows are gone, and the game waits for the lock.
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its save waited for the lock"
    holds "$folder/Scores.dat" $'"Ann",12,85\r\n'"$alice"$'\n"Bob",3,40\r\n"",0,0\r\n"",0,0\r\n'
    expect_exit 0 15
    holds "$folder/Scores.dat" "$erased"
    table_alone
    ;;
slow_disk)
    games=$2
    flush_ms=$3
    saves=$session/saves
    : >"$saves"
    # Each game's windows are told apart by its process.
    #   wait_window_of PID TITLE
    wait_window_of() {
        local pid=$1 title=$2
        window_of() { [ -n "$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null)" ]; }
        wait_until 20 "window \"$title\" of game $pid" window_of
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" | head -n1)
    }
    pids=()
    scores=()
    # The session ends the last game it waited for; a failure ends the rest.
    trap 'status=$?; [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; (exit $status); end_session' EXIT
    step start
    for ((i = 0; i < games; i++)); do
        (
            cd "$folder"
            SLOW_DISK_MS=$flush_ms SLOW_DISK_LOG=$saves LD_PRELOAD="$(probe_preload) $SLOW_DISK" exec "$SKITTERFALL"
        ) >>"$game_log" 2>&1 &
        pid=$!
        pids+=("$pid")
        wait_window_of "$pid" "Welcome!"
        press_keys "$window" Return
        wait_window_of "$pid" Skitterfall
        press_keys "$window" alt+p ctrl+v
        wait_window_of "$pid" "High Scores"
        # Erase has the focus.
        press_keys "$window" Tab
        scores+=("$window")
    done

    step erase
    for window in "${scores[@]}"; do
        press_keys "$window" space
    done
    all_saved() { [ "$(sort -u "$saves" | wc -l)" -eq "$games" ]; }
    deadline=$(($(now_ms) + 30000))
    until all_saved; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "$(sort -u "$saves" | wc -l) of $games saves went through within 30 s"
        sleep 0.1
    done
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null || fail "game $pid ended"
        grep -qx "$pid" "$saves" || fail "game $pid did not save"
    done

    step exit
    for window in "${scores[@]}"; do
        press_keys "$window" shift+Tab Return
    done
    for pid in "${pids[@]}"; do
        game_pid=$pid
        # Its main window, now that the score window is gone.
        wait_window_of "$pid" Skitterfall
        press_keys "$window" ctrl+q
        expect_exit 0 15
    done
    holds "$folder/Scores.dat" "$erased"
    table_alone
    ;;
file_size_limit)
    # Without the window probe, whose log could not grow either.
    (
        cd "$folder"
        ulimit -f 0
        exec "$SKITTERFALL"
    ) >"$game_log" 2>&1 &
    game_pid=$!
    enter_game
    step erase
    press_keys "$game" alt+p
    erase_table "$game"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended in the save"
    holds "$folder/Scores.dat" "$two_results"
    table_alone
    step exit
    press_keys "$game" ctrl+q
    expect_exit 0
    holds "$folder/Scores.dat" "$two_results"
    table_alone
    ;;
*) fail "no such case: $what" ;;
esac
