#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The game builds where libwayland-client is not installed, as configuring
# hides it from pkg-config here: without the tests, with warnings as errors,
# and it says so. The game then asks no compositor and links no Wayland
# library, and still answers on the command line.
source "$(dirname "$0")/session.sh"

step build
build=$session/build
{
    PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$SKITTERFALL_SOURCE" -B "$build" -G Ninja -DBUILD_TESTING=OFF \
        -DSKITTERFALL_WERROR=ON \
        && cmake --build "$build"
} >"$session/build.log" 2>&1 || { tail -n 30 "$session/build.log" >&2; fail "the build without libwayland-client failed"; }
grep -q 'libwayland-client not found' "$session/build.log" || fail "configuring did not say that libwayland-client is missing"

step program
needed=$(objdump -p "$build/skitterfall" | awk '$1 == "NEEDED" { print $2 }')
grep -q '^libQt6Widgets' <<<"$needed" || fail "the game does not link Qt's widgets: $needed"
! grep -q wayland <<<"$needed" || fail "the game links $(grep wayland <<<"$needed")"
[ "$("$build/skitterfall" --version)" = "Skitterfall $SKITTERFALL_VERSION" ] \
    || fail "--version says: $("$build/skitterfall" --version 2>&1)"
