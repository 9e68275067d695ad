#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# CPack makes the same package byte for byte from any clone of the last
# commit, with nothing set by hand: two clones in folders of different names
# and depths, the first's files an hour older, as a clone made earlier
# would be, the first built in its own build/ and the second in a folder
# beside it, outside its tree. The file times are the last commit's, and
# neither the folders' paths nor the files' times reach the programs. Only
# what the package holds is built.
source "$(dirname "$0")/session.sh"

git -C "$SKITTERFALL_SOURCE" rev-parse --verify --quiet HEAD >/dev/null || { echo "not a git checkout"; exit 77; }

# Configures, builds and packs a clone in a build folder; prints the
# package.
#   pack CLONE BUILD
pack() {
    local build=$2
    {
        cmake -S "$1" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
            && cmake --build "$build" --target skitterfall skitterfall-message skitterfall_documents \
            && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/deb"
    } >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
    echo "$build"/deb/skitterfall_*.deb
}

unset SOURCE_DATE_EPOCH
step clone
clone_source "$session/one" 1
clone_source "$session/elsewhere/the-second-clone"

step build
pack "$session/one" "$session/one/build" >"$session/one.deb" &
first=$!
pack "$session/elsewhere/the-second-clone" "$session/elsewhere/its-build" >"$session/two.deb" \
    || fail "the second build failed"
wait "$first" || fail "the first build failed"

step compare
one=$(cat "$session/one.deb")
two=$(cat "$session/two.deb")
sha256sum "$one" "$two"
members() { dpkg-deb --ctrl-tarfile "$1" | tar -xO ./md5sums; }
cmp -s "$one" "$two" || fail "the two packages differ:
$(diff <(dpkg-deb -c "$one"; members "$one") <(dpkg-deb -c "$two"; members "$two") | head -n 20)"
# The times are the last commit's, not the build's.
epoch=$(git -C "$session/one" log -1 --format=%ct)
times=$(dpkg-deb --fsys-tarfile "$one" | tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
[ "$times" = "$(date -u -d "@$epoch" '+%F %T')" ] || fail "the files' times are not the last commit's: $times"
