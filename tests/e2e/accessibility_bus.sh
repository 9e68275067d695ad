# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A screen reader's side of a desktop session: a session bus of the test's
# own, the accessibility bus that at-spi2-core's launcher keeps on it, and
# the accessibility registry, which finds the programs for the reader. Qt is
# told to serve its windows there at once (QT_LINUX_ACCESSIBILITY_ALWAYS_ON),
# where it would otherwise wait to see a screen reader. The session stops
# all three as it ends, whatever the test's outcome. Sourced after
# session.sh, once start_x has made the session's runtime folder, where the
# accessibility bus's socket lives.

# Debian's own python, which has the GObject bindings of the packages.
python=/usr/bin/python3

# Whether a process still runs: one that has ended but is not yet reaped
# (the registry is no child of the test's) counts as gone.
process_runs() {
    [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null
}

# Stops a process of the session's and waits, bounded, until it has gone.
stop_process() {
    local pid=$1
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
        process_runs "$pid" || break
        sleep 0.1
    done
    if process_runs "$pid"; then
        echo "$test_name: process $pid did not stop within 5 s of its TERM signal" >&2
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
}

# The address of the accessibility bus, as a reader asks the session bus for it.
accessibility_bus_address() {
    dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | tr -d ' '
}
has_accessibility_bus() { [ -n "$(accessibility_bus_address)" ]; }

start_accessibility_bus() {
    local address_file=$session/session-bus
    : >"$address_file"
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" >"$session/session-bus.log" 2>&1 &
    at_session_end stop_process $!
    wait_until 10 "the session bus" test -s "$address_file"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS

    # The launcher that the session bus would start on demand, started here
    # instead, so that the session stops it. Its service file names it, where
    # the release keeps it.
    local service=/usr/share/dbus-1/services/org.a11y.Bus.service launcher
    [ -r "$service" ] || fail "no $service: at-spi2-core is not installed"
    launcher=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$service")
    "$launcher" --launch-immediately >"$session/at-spi-bus.log" 2>&1 &
    at_session_end stop_process $!
    wait_until 10 "the accessibility bus" has_accessibility_bus
    accessibility_bus=$(accessibility_bus_address)

    # The registry, which the accessibility bus starts on the first call:
    # made here, so that its process is known and stopped with the rest.
    dbus-send --bus="$accessibility_bus" --dest=org.a11y.atspi.Registry --print-reply \
        /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 \
        || fail "the accessibility registry did not start: $(cat "$session/at-spi-bus.log")"
    local registry
    registry=$(dbus-send --bus="$accessibility_bus" --dest=org.freedesktop.DBus --print-reply=literal \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry \
        | awk '{ print $2 }')
    [ -n "$registry" ] || fail "the accessibility registry's process is not known"
    at_session_end stop_process "$registry"

    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
