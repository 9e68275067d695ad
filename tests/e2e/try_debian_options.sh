#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# scripts/try-debian takes its options anywhere before the command and
# refuses what it cannot take with its usage, before it makes any system.
# Each case is the arguments, the status and a piece of what it says; the
# cases that get past the options need root, which try-debian asks sudo for,
# and stop at the first check of what an option names.
source "$(dirname "$0")/session.sh"

try_debian=$SKITTERFALL_SOURCE/scripts/try-debian
cases=(
    "|2|RELEASE [OPTIONS]"
    "--help|2|--keep DIR"
    "13 --keep|2|--keep needs a value"
    "--cache 13 --frobnicate true|2|unknown option --frobnicate"
    "14 true|2|not 14"
    "-- --cache|2|not --cache"
)
as_root=(
    "13 --base /nonexistent true|2|/nonexistent holds no trixie system"
    "--base /nonexistent 12 --cache true|2|/nonexistent holds no bookworm system"
    "12 --ref no-such-ref -- true|2|no-such-ref names no commit"
)
[ "$(id -u)" -ne 0 ] || cases+=("${as_root[@]}")

for case in "${cases[@]}"; do
    IFS='|' read -r arguments status said <<<"$case"
    step "try-debian $arguments"
    read -ra words <<<"$arguments"
    got=0
    "$try_debian" "${words[@]}" </dev/null >"$session/out.log" 2>&1 || got=$?
    [ "$got" -eq "$status" ] || fail "ended with status $got, not $status: $(cat "$session/out.log")"
    grep -qF -- "$said" "$session/out.log" || fail "does not say \"$said\": $(cat "$session/out.log")"
done
[ "$(id -u)" -eq 0 ] || echo "not root: the ${#as_root[@]} cases past the options are left out"
