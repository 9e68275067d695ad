#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Runs a command on Qt's Wayland platform, as the one client of its own
# headless Weston: a private runtime folder (the socket lives there, so
# parallel runs do not collide), the pixman renderer (no GPU), no weston.ini,
# and the seat module, so the compositor gives the windows the focus as a
# desktop does. The command's status is the script's; Weston is stopped and
# the folder removed either way. Neither may hang the test: the command has
# four minutes, Weston five seconds to stop, and either one that overruns is
# named on the error output. Qt 6.4's Wayland client now and then aborts as a
# window closes (it frees a frame callback the compositor is answering twice,
# "wl_proxy_unref: Assertion"); a run that ends so is said and made once more.
#   WAYLAND_SEAT=/path/to/wayland_seat.so run.sh COMMAND [ARGUMENT...]
set -euo pipefail

# mktemp makes the folder 0700, as the Wayland libraries ask of it.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/skitterfall-wayland.XXXXXX")
weston_log=$runtime/weston.log
weston_pid=

stop_weston() {
    local status=$?
    set +e
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$weston_pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$weston_pid" 2>/dev/null; then
            echo "run.sh: weston did not stop within 5 s of its TERM signal" >&2
            # Weston itself runs under timeout, whose child it is.
            pkill -KILL -P "$weston_pid"
            kill -KILL "$weston_pid"
        fi
        wait "$weston_pid" 2>/dev/null
    fi
    if [ "$status" -ne 0 ] && [ -s "$weston_log" ]; then
        echo "--- weston log" >&2
        tail -n 20 "$weston_log" >&2
    fi
    rm -rf "$runtime"
    exit "$status"
}
trap stop_weston EXIT

export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=wayland-skitterfall
export QT_QPA_PLATFORM=wayland
# Nothing falls back to an X server.
unset DISPLAY

# Bounded too, so a run killed before it can stop Weston leaves none behind
# for long.
timeout --kill-after=5 600 weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 --no-config \
    --socket="$WAYLAND_DISPLAY" --modules="$WAYLAND_SEAT" --log="$weston_log" &
weston_pid=$!

# Clients may connect once the socket is there: Weston answers them only
# after it has loaded its shell and modules.
for _ in $(seq 200); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { echo "weston did not start" >&2; exit 1; }
    sleep 0.05
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { echo "weston gave no socket within 10 s" >&2; exit 1; }

output=$runtime/output
run_once() {
    local status
    timeout --kill-after=5 240 "$@" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    [ "$status" -ne 124 ] || echo "run.sh: $1 did not end within 240 s" >&2
    return "$status"
}

status=0
run_once "$@" || status=$?
if [ "$status" -ne 0 ] && grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0' failed" "$output"; then
    echo "run.sh: Qt's Wayland client aborted in wl_proxy_unref as a window closed; running $1 once more" >&2
    status=0
    run_once "$@" || status=$?
fi
exit "$status"
