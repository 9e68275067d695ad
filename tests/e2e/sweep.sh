#!/usr/bin/env bash
# A player who sweeps the bomb to and fro along the ground blows up every bug
# before it reaches the man and is welcomed to level 2.
source "$(dirname "$0")/session.sh"

start_x
folder=$(new_play_folder)
start_game "$folder"

enter_game

# The client area lies below the menu bar and is 273 pixels high.
window_size "$game"
client_top=$((height - 273))
# Bugs walk with their tops 170 px down the frame, which starts 8 px into
# the client area, and are 20 px high; the man's right edge is at 56.
ground=$((client_top + 188))
passes() {
    local x moves=()
    for x in $(seq 60 16 424) $(seq 424 -16 60); do
        moves+=(mousemove --window "$game" "$x" "$ground" sleep 0.01)
    done
    xdotool "${moves[@]}"
}

step sweep
xdotool mousemove --window "$game" 36 $((client_top + 236)) mousedown 1
deadline=$(($(now_ms) + 40000))
until is_shown "Congrats!"; do
    is_not_shown "YOU LOSE!!!" || fail "a bug got past the sweeping bomb"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the sweep"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no level 2 within 40 s"
    passes
done
xdotool mouseup 1

step level2
wait_window "Congrats!"
message_box_seen "Congrats!" "Welcome to level  2" || fail "the level box says: $(cat "$window_log")"
press_keys "$window" Return
wait_gone "Congrats!"

step exit
press_keys "$game" ctrl+q
expect_exit 0
