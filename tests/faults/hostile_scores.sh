#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Something other than a score file in Scores.dat's place, met by the real
# game: its window comes at once, the score list opens, Erase goes through
# without a word, the game ends normally, and what was there is still there,
# unread and unwritten, with nothing new beside it or beside what a link
# leads to. A huge score file is read no further than its first MiBs, and
# Erase replaces it, as any score file.
#   hostile_scores.sh fifo|zero_device|null_device|huge
# The devices are nodes made for the test (mknod, as root); where none can
# be made the test is skipped (status 77).
source "$(dirname "$0")/../e2e/session.sh"

what=$1

start_x
folder=$(new_play_folder)
elsewhere=$session/elsewhere
mkdir "$elsewhere"

device() {
    mknod "$elsewhere/$1" c "$2" "$3" 2>/dev/null && head -c1 "$elsewhere/$1" >/dev/null 2>&1 \
        || { echo "SKIP: no device node can be made here"; exit 77; }
    ln -s "$elsewhere/$1" "$folder/Scores.dat"
}

case $what in
fifo) mkfifo "$folder/Scores.dat" ;;
zero_device) device zero 1 5 ;;
# The way to switch high scores off.
null_device) device null 1 3 ;;
# Two records, then nothing but a sparse 16 GiB.
huge)
    printf '"Ann",12,85\r\n"Bob",3,40\r\n' >"$folder/Scores.dat"
    truncate -s 16G "$folder/Scores.dat"
    ;;
*) fail "no such case: $what" ;;
esac

# What Scores.dat is, through links, and the folders' entries.
describe() {
    stat -L -c '%F %t,%T' "$folder/Scores.dat"
    ls -A "$folder" "$elsewhere"
}
describe >"$session/before"
start_game "$folder"

enter_game

step erase
# Paused, so that no bug reaches the man meanwhile.
press_keys "$game" alt+p
press_keys "$game" ctrl+v
wait_window "High Scores"
scores=$window
# Erase, next to OK in the tab order, then OK.
press_keys "$scores" Tab space shift+Tab Return
wait_gone "High Scores"

step exit
press_keys "$game" ctrl+q
expect_exit 0
if [ "$what" = huge ]; then
    printf '"",0,0\r\n%.0s' 1 2 3 4 5 >"$session/erased"
    cmp -s "$session/erased" "$folder/Scores.dat" || fail "Scores.dat holds: $(head -c 200 "$folder/Scores.dat" | od -c)"
fi
describe >"$session/after"
cmp -s "$session/before" "$session/after" || fail "the play folder changed:
$(diff "$session/before" "$session/after")"
