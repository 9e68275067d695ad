#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# On a Wayland desktop with XWayland beside it, the game picks the platform
# that draws its windows right: X11 where the compositor leaves the title
# bars to Qt (a headless Weston, as GNOME's compositor does), native Wayland
# where it draws them itself (a headless sway), and always the platform the
# player names. A compositor that does not answer holds up nothing. An Xvfb
# under openbox stands in for XWayland; the probe tells the platform.
source "$(dirname "$0")/session.sh"

start_x
start_wm
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
unset QT_QPA_PLATFORM

# The compositor runs under timeout, so that a test killed before it can stop
# the compositor leaves none behind for long.
compositor_pid=
stop_compositor() {
    [ -n "$compositor_pid" ] || return 0
    pkill -CONT -P "$compositor_pid"
    kill "$compositor_pid" 2>/dev/null
    wait "$compositor_pid" 2>/dev/null || true
    compositor_pid=
}
# With the status the test ends with, and set -e off, as end_session has it.
trap 'status=$?; set +e; stop_game; stop_compositor; (exit $status); end_session' EXIT

stop_game() {
    [ -n "$game_pid" ] || return 0
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# Waits for the socket a compositor makes in the runtime folder, and names it
# in WAYLAND_DISPLAY.
wait_socket() {
    local socket
    for _ in $(seq 200); do
        socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n1)
        [ -n "$socket" ] && break
        kill -0 "$compositor_pid" 2>/dev/null || fail "the compositor did not start: $(tail -n 5 "$1")"
        sleep 0.05
    done
    [ -n "$socket" ] || fail "the compositor gave no socket within 10 s"
    export WAYLAND_DISPLAY=$socket
}

platform() { awk -F'\t' '$1 == "Platform" { print $2 }' "$window_log"; }
splash_on_wayland() { grep -qxF $'QWindow\tWelcome!\t439x278' "$window_log"; }

# Starts the game as the player, as start_game does.
start_player_game() {
    : >"$window_log"
    [ ${#player[@]} -eq 0 ] || chown 65534:65534 "$window_log"
    (
        cd "$folder"
        exec "${player[@]}" env E2E_WINDOW_LOG="$window_log" LD_PRELOAD="$(probe_preload)" "$SKITTERFALL"
    ) >"$game_log" 2>&1 &
    game_pid=$!
}

# Starts the game (with the given function) and checks the platform it runs
# on, and that its splash is mapped there.
#   expect_platform PLATFORM [START]
expect_platform() {
    local expected=$1 start=${2:-start_game}
    "$start" "$folder"
    wait_until 10 "the probe's first line" test -s "$window_log"
    [ "$(platform)" = "$expected" ] || fail "the game runs on \"$(platform)\", not on $expected"
    if [ "$expected" = xcb ]; then
        wait_window "Welcome!"
    else
        wait_until 10 "the splash mapped on Wayland" splash_on_wayland
        is_not_shown "Welcome!" || fail "the splash is on the X display too"
    fi
    stop_game
}

folder=$(new_play_folder)

step weston
timeout --kill-after=5 120 weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --no-config --log="$session/weston.log" &
compositor_pid=$!
wait_socket "$session/weston.log"
expect_platform xcb

step player_choice
QT_QPA_PLATFORM=wayland expect_platform wayland

step silent_compositor
# Stopped, Weston still takes the connection but never answers it.
pkill -STOP -P "$compositor_pid"
started=$(now_ms)
expect_platform xcb
echo "started on X11 $(($(now_ms) - started)) ms after a silent compositor"
stop_compositor
rm -f "$XDG_RUNTIME_DIR"/wayland-*

step no_compositor
# The session says Wayland, but its socket is gone.
expect_platform xcb

step sway
# sway refuses to run as root: then it and the game run as nobody, with a
# runtime folder, a play folder and a probe log of their own.
player=()
player_home=$session/player
mkdir -p "$player_home/runtime"
chmod 700 "$player_home/runtime"
cp -r "$folder" "$player_home/play"
printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$player_home/sway.conf"
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$player_home"
    share_programs
    player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
export XDG_RUNTIME_DIR=$player_home/runtime
window_log=$player_home/windows.log
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    timeout --kill-after=5 120 "${player[@]}" sway -c "$player_home/sway.conf" >"$session/sway.log" 2>&1 &
compositor_pid=$!
wait_socket "$session/sway.log"
folder=$player_home/play
expect_platform wayland start_player_game
