#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# On a Wayland desktop, run in its own headless Weston by tests/wayland/run.sh:
# the game runs on Qt's Wayland platform, its splash is mapped alone and at
# its size (the client area that shows the 439 x 276 picture), keeps that
# size, and the game reports nothing on its output, started as a login
# without LANG starts it (su -, a new account), with no UTF-8 locale named.
source "$(dirname "$0")/session.sh"

[ -n "${WAYLAND_DISPLAY:-}" ] || fail "no Wayland compositor: tests/wayland/run.sh starts one"
folder=$(new_play_folder)
unset LANG LC_ALL LC_CTYPE
start_game "$folder"

# The windows the compositor has mapped: title and size, one a line.
mapped() { awk -F'\t' '$1 == "QWindow" { print $2 "\t" $3 }' "$window_log" | sort -u; }
splash_mapped() { [ -n "$(mapped)" ]; }
splash_alone_at_its_size() { [ "$(mapped)" = $'Welcome!\t439x278' ]; }

step platform
wait_until 10 "the probe's first line" test -s "$window_log"
platform=$(awk -F'\t' '$1 == "Platform" { print $2 }' "$window_log")
[ "$platform" = wayland ] || fail "the game runs on \"$platform\", not on wayland"

step splash
wait_until 10 "a mapped window" splash_mapped
splash_alone_at_its_size || fail "mapped: $(mapped | tr '\t\n' ' |')"
holds_for 2 "the splash alone at 439x278" splash_alone_at_its_size

step quiet
[ ! -s "$game_log" ] || fail "the game reported something"
