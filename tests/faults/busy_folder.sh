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
#   busy_folder.sh two_games
#       two games open in one play folder, lost in turn: both results are in
#       the file, though the second game read the table before the first
#       saved.
#   busy_folder.sh lost_at_once GAMES MS
#       GAMES games on a disk whose every flush is MS milliseconds slow, all
#       started on the same table, each lost at a level of its own and its
#       name sent right after the last game's score window showed: every
#       result that ranks in the top five is in the file. (Saves at the very
#       same moment are faults_shared_table's, in process.)
#   busy_folder.sh ended_while_waiting HOW
#       a game lost while another program holds the folder's lock for a
#       minute, then ended as HOW says: term, hup or int (the signal, as a
#       logout, a closed terminal or Ctrl+C sends it), quit (Ctrl+Q) or
#       display_lost (the X server gone). It says why it waits, ends within
#       seconds, as it was ended, and its result is in the file, saved
#       without the lock.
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
only_the_table() { [ "$(cd "$folder" && echo Scores*)" = Scores.dat ]; }
table_alone() { only_the_table || fail "the play folder holds: $(ls -A "$folder")"; }

lock_taken() { ! flock -n "$folder" true; }

# Holds the folder's lock for the given seconds, as another program's save,
# or until the session ends.
hold_lock() {
    # The lock goes with the one process that holds it, so ending it frees it.
    (
        exec 9<"$folder"
        flock 9
        exec sleep "$1"
    ) &
    at_session_end kill $!
    wait_until 5 "the folder's lock" lock_taken
}

# Each game's windows are told apart by its process.
#   wait_window_of PID TITLE [SECONDS]
wait_window_of() {
    local pid=$1 title=$2 seconds=${3:-20}
    window_of() { [ -n "$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null)" ]; }
    wait_until "$seconds" "window \"$title\" of game $pid" window_of
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" | head -n1)
}

# A game lost at the level typed into the level select, a bug reaching the
# man within seconds there, with the name typed; the score window is left
# open, in $window.
#   lose_at GAME_PID GAME_WINDOW LEVEL NAME
lose_at() {
    local pid=$1 level=$3 name=$4
    press_keys "$2" ctrl+c
    wait_window_of "$pid" "Cheat"
    type_text "$window" "$level"
    press_keys "$window" Return
    wait_window_of "$pid" "YOU LOSE!!!"
    press_keys "$window" Return
    wait_window_of "$pid" "You got a high score! Type in your name..."
    type_text "$window" "$name"
    press_keys "$window" Return
    wait_window_of "$pid" "High Scores"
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

# The games a case starts besides $game_pid; the session ends them too.
pids=()
end_games() { [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; }
at_session_end end_games

# One more game in the play folder, past its splash, its main window paused
# and in $window, its process the last of $pids.
#   start_paused_game [VARIABLE=VALUE...]    the game's environment
start_paused_game() {
    (cd "$folder" && exec env "$@" "$SKITTERFALL") >>"$game_log" 2>&1 &
    pids+=($!)
    wait_window_of "${pids[-1]}" "Welcome!"
    press_keys "$window" Return
    wait_window_of "${pids[-1]}" Skitterfall
    press_keys "$window" alt+p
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
    scores=()
    step start
    for ((i = 0; i < games; i++)); do
        start_paused_game SLOW_DISK_MS="$flush_ms" SLOW_DISK_LOG="$saves" LD_PRELOAD="$(probe_preload) $SLOW_DISK"
        press_keys "$window" ctrl+v
        wait_window_of "${pids[-1]}" "High Scores"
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
two_games)
    step start
    games=()
    for game in first second; do
        start_paused_game
        games+=("$window")
    done

    step first_loss
    press_keys "${games[0]}" alt+p
    lose_at "${pids[0]}" "${games[0]}" 9 Alice
    press_keys "$window" Return
    wait_window_of "${pids[0]}" Skitterfall
    press_keys "$window" alt+p
    grep -q '^"Alice",9,' "$folder/Scores.dat" || fail "Scores.dat: $(od -c "$folder/Scores.dat" | head -n6)"

    step second_loss
    press_keys "${games[1]}" alt+p
    lose_at "${pids[1]}" "${games[1]}" 8 Bruno
    press_keys "$window" Return
    wait_window_of "${pids[1]}" Skitterfall
    alice=$(sed -n 2p "$folder/Scores.dat")
    bruno=$(sed -n 3p "$folder/Scores.dat")
    [[ $alice =~ ^\"Alice\",9,[0-9]+$'\r'$ && $bruno =~ ^\"Bruno\",8,[0-9]+$'\r'$ ]] ||
        fail "Scores.dat: $(od -c "$folder/Scores.dat" | head -n8)"
    holds "$folder/Scores.dat" $'"Ann",12,85\r\n'"$alice"$'\n'"$bruno"$'\n"Bob",3,40\r\n"",0,0\r\n'
    table_alone
    for pid in "${pids[@]}"; do
        kill "$pid"
    done
    ;;
lost_at_once)
    games=$2
    flush_ms=$3
    step start
    windows=()
    for ((i = 0; i < games; i++)); do
        start_paused_game SLOW_DISK_MS="$flush_ms" LD_PRELOAD="$(probe_preload) $SLOW_DISK"
        windows+=("$window")
    done

    step losses
    # Past level 10 a bug reaches the man within a few seconds. Each game is
    # lost before the next is touched: its box would take the keyboard's
    # focus from another game's window while the keys are typed there.
    for ((i = 0; i < games; i++)); do
        press_keys "${windows[i]}" alt+p ctrl+c
        wait_window_of "${pids[i]}" "Cheat"
        type_text "$window" $((11 + i))
        press_keys "$window" Return
        wait_window_of "${pids[i]}" "YOU LOSE!!!" 30
    done
    names=()
    for ((i = 0; i < games; i++)); do
        wait_window_of "${pids[i]}" "YOU LOSE!!!"
        press_keys "$window" Return
        wait_window_of "${pids[i]}" "You got a high score! Type in your name..."
        type_text "$window" "G$((11 + i))"
        names+=("$window")
    done
    step names
    # One name after another, each sent as soon as the last game's score
    # window shows, which takes the keyboard's focus.
    for ((i = 0; i < games; i++)); do
        press_keys "${names[i]}" Return
        wait_window_of "${pids[i]}" "High Scores"
    done

    step table
    # The five best levels of the old table and the results: each result
    # is told by its level alone, since a name typed into many windows at
    # once may lose a key on a busy machine.
    expected=$( (
        echo 12
        echo 3
        for ((i = 0; i < games; i++)); do echo $((11 + i)); done
    ) | sort -nr | head -n5)
    kept() { tr -d '\r' <"$folder/Scores.dat" | sed -n 's/^".*",\(-\?[0-9]*\),-\?[0-9]*$/\1/p' | sort -nr; }
    # Saves that wait for the lock are made while the games run on.
    deadline=$(($(now_ms) + 20000))
    until [ "$(kept)" = "$expected" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "Scores.dat holds $(echo $(kept)), not $(echo $expected)"
        sleep 0.1
    done
    # The saves of the results that do not rank may still be under way.
    wait_until 20 "the table alone in the folder" only_the_table
    for pid in "${pids[@]}"; do
        kill "$pid"
    done
    ;;
ended_while_waiting)
    how=$2
    start_game "$folder"
    enter_game
    hold_lock 60

    step loss
    lose_at "$game_pid" "$game" 9 Alice
    press_keys "$window" Return
    wait_window_of "$game_pid" Skitterfall
    press_keys "$window" alt+p
    holds "$folder/Scores.dat" "$two_results"

    step "end_by_$how"
    ended_at=$(now_ms)
    expected=0
    case $how in
    term) kill -TERM "$game_pid" && expected=$((128 + 15)) ;;
    hup) kill -HUP "$game_pid" && expected=$((128 + 1)) ;;
    int) kill -INT "$game_pid" && expected=$((128 + 2)) ;;
    quit) press_keys "$game" ctrl+q ;;
    display_lost)
        kill "$x_pid"
        x_pid=
        unset DISPLAY
        expected=1
        ;;
    *) fail "no such end: $how" ;;
    esac
    # Five seconds of waiting for the lock, with room for a busy machine.
    expect_exit "$expected" 20
    took=$(($(now_ms) - ended_at))
    grep -q "skitterfall: saving Scores.dat: waiting up to 5 seconds for the play folder's lock" "$game_log" ||
        fail "the game did not say why it waited"
    lock_taken || fail "the lock was free before the game ended"
    grep -q '^"Alice",9,' "$folder/Scores.dat" || fail "Scores.dat: $(od -c "$folder/Scores.dat" | head -n6)"
    table_alone
    echo "ended in $took ms"
    ;;
*) fail "no such case: $what" ;;
esac
