#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The real game as a screen reader finds it over AT-SPI, on its own X server
# and accessibility bus: the splash, the main window with the level and the
# time as text and the events a reader hears of them, the level select and
# the score window. Each tree is printed into the test's log as it is read.
here=$(dirname "$0")
. "$here/session.sh"
. "$here/accessibility_bus.sh"

reader() { "$python" "$here/screen_reader.py" "$@"; }

# Reads a window's tree into a file and shows it in the log.
#   read_tree TITLE FILE
read_tree() {
    reader tree "$1" >"$2" || fail "the tree of \"$1\" could not be read"
    cat "$2"
}

# Checks that a tree holds each of the given lines, whole.
#   expect_lines FILE LINE...
expect_lines() {
    local file=$1 line
    shift
    for line in "$@"; do
        grep -qxF -- "$line" "$file" || fail "no line \"$line\" in the tree"
    done
}

# Listens for the name changes the game tells of for a number of seconds,
# into a file, in the background; returns once it listens.
#   listen SECONDS FILE
listen() {
    reader events "$1" >"$2" &
    listener_pid=$!
    wait_until 10 "the reader listening" grep -qx listening "$2"
}
heard() {
    wait "$listener_pid" || fail "the listener failed"
    echo "-- heard:"
    sed 1d "$1"
}

start_x
start_wm
start_accessibility_bus
start_game "$(new_play_folder)"

step splash
wait_window "Welcome!"
read_tree "Welcome!" "$session/splash"
expect_lines "$session/splash" \
    "dialog 'Welcome!' description 'Click the picture, or press Enter, Space or Escape, to start the game.'" \
    "  image 'Skitterfall'" \
    "    label 'Click to start'"
enter_game

step main
# Once the first tick has written the level as the game shows it from then on.
first_tick_read() {
    reader tree "Skitterfall" >"$session/main" && grep -qxF "      label 'Level  1'" "$session/main"
}
wait_until 10 "the first tick's level" first_tick_read
cat "$session/main"
description=$(sed -n "s/^    image 'Bomb' description '\(.*\)'$/\1/p" "$session/main")
for words in pointer finger "arrow key"; do
    [[ $description == *"$words"* ]] || fail "the bomb's description does not say \"$words\": $description"
done
grep -q "^    image 'Playfield' description '.*your man.'$" "$session/main" || fail "the playfield is not described"
expect_lines "$session/main" \
    "frame 'Skitterfall'" \
    "      label 'Level  1'" \
    "    menu item 'File' keys 'Alt+F'" \
    "        menu item 'View Scores' keys 'Ctrl+V'" \
    "        menu item 'Exit' keys 'Ctrl+Q'" \
    "    menu item 'Pause' keys 'Alt+P'" \
    "        menu item 'Help' keys 'F1'" \
    "        menu item 'About' keys 'Alt+A'" \
    "        menu item 'Cheat!' keys 'Ctrl+C'"
time_line() { grep -x "      label 'Time = *[0-9]*'" "$1"; }
first_time=$(time_line "$session/main") || fail "no time in the playfield"

step ticks
# A second of ticks: the time counts down, and not one of them is told.
listen 1.5 "$session/heard-ticks"
wait "$listener_pid"
heard "$session/heard-ticks"
read_tree "Skitterfall" "$session/main-later" >/dev/null
later_time=$(time_line "$session/main-later") || fail "no time in the playfield"
[ "$later_time" != "$first_time" ] || fail "the time read the same after a second: $later_time"
echo "time: $first_time, then $later_time"
! grep -q "^label 'Time" "$session/heard-ticks" || fail "the ticks were told"

step cheat
press_keys "$game" ctrl+c
wait_window "Cheat"
read_tree "Cheat" "$session/cheat"
expect_lines "$session/cheat" \
    "dialog 'Cheat'" \
    "  label 'Enter a level number...'" \
    "  text 'Enter a level number...' text ''" \
    "  push button 'OK' keys 'Enter'"

step level
# The jump to level 5 is told once, and the ticks after it not at all.
listen 4 "$session/heard-level"
type_text "$window" 5
press_keys "$window" Return
wait_gone "Cheat"
heard "$session/heard-level"
[ "$(grep -c "^label 'Level" "$session/heard-level")" -eq 1 ] || fail "the new level was not told once"
grep -qx "label 'Level  5'" "$session/heard-level" || fail "the new level was told wrong"
! grep -q "^label 'Time" "$session/heard-level" || fail "the ticks were told"
read_tree "Skitterfall" "$session/main-level" >/dev/null
expect_lines "$session/main-level" "      label 'Level  5'"

step pause
# The game halts, so that no bug reaches the man while the score window is
# read; the menu item says so.
press_keys "$game" alt+p
paused_read() {
    reader tree "Skitterfall" >"$session/main-paused" \
        && grep -q "^    menu item 'UnPause' keys 'Alt+P'$" "$session/main-paused"
}
wait_until 10 "the game halted" paused_read

step scores
press_keys "$game" ctrl+v
wait_window "High Scores"
read_tree "High Scores" "$session/scores"
expect_lines "$session/scores" \
    "dialog 'High Scores'" \
    "  label '#                   Name              Level     Time'" \
    "  push button 'OK' keys 'Enter'" \
    "  push button 'Erase'"
for place in 1 2 3 4 5; do
    expect_lines "$session/scores" "  label '$place. no name, level 0, time 0'"
done
# The rows' own labels are not read besides.
[ "$(grep -c "^  label" "$session/scores")" -eq 6 ] || fail "the score window has more labels than its rows"
press_keys "$window" Return
wait_gone "High Scores"

step exit
press_keys "$game" ctrl+q
expect_exit 0
