#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A damaged bitmap met in play by the real game: the runtime's error box
# names the file, closing it ends the program with a failure status rather
# than a signal, and Scores.dat keeps every byte it had. A FIFO or a device
# in the bitmap's place, or a huge file, gets its box as soon as the others.
#   error_box.sh FILE missing|empty|text|fifo|zero_device|huge [LEVEL]
# LEVEL, typed into the level select, makes the picture needed at once.
# zero_device needs a device node made for the test (mknod, as root); where
# none can be made the test is skipped (status 77).
source "$(dirname "$0")/../e2e/session.sh"

file=$1
damage=$2
level=${3:-}

start_x
folder=$(new_play_folder)
case $damage in
missing) rm "$folder/$file"; error="Run-time error '53':" ;;
empty) : >"$folder/$file"; error="Run-time error '481':" ;;
text) echo "This is not a picture." >"$folder/$file"; error="Run-time error '481':" ;;
fifo) rm "$folder/$file"; mkfifo "$folder/$file"; error="Run-time error '75':" ;;
zero_device)
    mknod "$session/zero" c 1 5 2>/dev/null && head -c1 "$session/zero" >/dev/null 2>&1 \
        || { echo "SKIP: no device node can be made here"; exit 77; }
    ln -sf "$session/zero" "$folder/$file"
    error="Run-time error '75':"
    ;;
# The bitmap itself at the start of a sparse file of 3 GiB.
huge) truncate -s 3G "$folder/$file"; error="Run-time error '481':" ;;
*) fail "no such damage: $damage" ;;
esac
printf '"Ann",12,85\r\n"Bob",3,40\r\n"",0,0\r\n"",0,0\r\n"",0,0\r\n' >"$folder/Scores.dat"
cp "$folder/Scores.dat" "$session/Scores.before"
start_game "$folder"

enter_game

if [ -n "$level" ]; then
    step "level $level"
    press_keys "$game" ctrl+c
    wait_window "Cheat"
    type_text "$window" "$level"
    press_keys "$window" Return
fi

step "error box"
# Until the damaged picture is first needed, the bomb sweeps the bugs' and
# the flies' rows, so that no enemy drawn with another picture reaches the
# man first and ends the game before the box can come.
press_bomb
deadline=$(($(now_ms) + 30000))
until grep -qF "\"$file\"" "$window_log"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "no error box naming $file within 30 s"
    sweep_rows 180 140
done
xdotool mouseup 1
grep -qF "MessageBox	Skitterfall	$error" "$window_log" || fail "the box says: $(cat "$window_log")"
grep -qF "\"$file\"" "$game_log" || fail "the game's output says: $(cat "$game_log")"
box=$(shown_windows "Skitterfall" | grep -vxF "$game" | head -n1)
[ -n "$box" ] || fail "the error box is not shown"
press_keys "$box" Return

step exit
expect_exit 1
! grep -qE '^==[0-9]+==ERROR|runtime error:' "$game_log" || fail "a sanitizer report: $(cat "$game_log")"
cmp -s "$session/Scores.before" "$folder/Scores.dat" || fail "Scores.dat holds: $(od -c "$folder/Scores.dat" | head -n5)"
