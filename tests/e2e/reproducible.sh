#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# CPack makes the same package byte for byte from the same source built in
# two folders of different names, with nothing set by hand: the file times
# are the last commit's and the build folder's path stays out of the
# programs. Only what the package holds is built.
source "$(dirname "$0")/session.sh"

# Configures, builds and packs the source in a folder; prints the package.
#   pack FOLDER
pack() {
    local build=$1
    {
        cmake -S "$SKITTERFALL_SOURCE" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
            && cmake --build "$build" --target skitterfall skitterfall-message skitterfall_documents \
            && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/deb"
    } >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
    echo "$build"/deb/skitterfall_*.deb
}

unset SOURCE_DATE_EPOCH
step build
pack "$session/one" >"$session/one.deb" &
first=$!
pack "$session/second-build" >"$session/two.deb" || fail "the second build failed"
wait "$first" || fail "the first build failed"

step compare
one=$(cat "$session/one.deb")
two=$(cat "$session/two.deb")
sha256sum "$one" "$two"
cmp -s "$one" "$two" || fail "the two packages differ:
$(diff <(dpkg-deb -c "$one") <(dpkg-deb -c "$two") | head -n 20)"
# The times are the last commit's, where there is one, not the build's.
if epoch=$(git -C "$SKITTERFALL_SOURCE" log -1 --format=%ct 2>/dev/null); then
    times=$(dpkg-deb --fsys-tarfile "$one" | tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
    [ "$times" = "$(date -u -d "@$epoch" '+%F %T')" ] || fail "the files' times are not the last commit's: $times"
fi
