#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A packager who keeps programs in bin/ says so with SKITTERFALL_LAUNCHER_DIR:
# the launcher is installed there, finds the game and the bitmaps from there,
# and the desktop entry starts it there. Only what the install holds is built.
source "$(dirname "$0")/session.sh"

step build
build=$session/build
{
    cmake -S "$SKITTERFALL_SOURCE" -B "$build" -G Ninja -DSKITTERFALL_LAUNCHER_DIR=bin \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        && cmake --build "$build" --target skitterfall skitterfall-message skitterfall_documents \
        && DESTDIR=$session/stage cmake --install "$build" --prefix /usr
} >"$session/build.log" 2>&1 || { tail -n 30 "$session/build.log" >&2; fail "the build failed"; }
usr=$session/stage/usr

step files
[ -x "$usr/bin/skitterfall" ] || fail "no launcher in bin/"
[ ! -e "$usr/games" ] || fail "something went into games/: $(ls -R "$usr/games")"
grep -qx "Exec=/usr/bin/skitterfall" "$usr/share/applications/io.github.skitterfall.Skitterfall.desktop" \
    || fail "the entry starts $(grep ^Exec= "$usr/share/applications/io.github.skitterfall.Skitterfall.desktop")"

step play
start_x
export HOME=$session/home XDG_DATA_HOME=$session/data
start_game "$session" "$usr/bin/skitterfall"
wait_window "Welcome!"
[ "$(readlink "/proc/$game_pid/exe")" = "$usr/libexec/skitterfall/skitterfall" ] \
    || fail "the launcher started $(readlink "/proc/$game_pid/exe")"
[ "$(ls "$XDG_DATA_HOME/skitterfall"/*.bmp | wc -l)" -eq 8 ] || fail "the play folder holds: $(ls "$XDG_DATA_HOME/skitterfall")"
click_at "$window" 200 100
wait_window "Skitterfall"
press_keys "$window" ctrl+q
expect_exit 0
