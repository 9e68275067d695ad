#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The Debian source package: dpkg-buildpackage builds it from the release
# tarball of the last commit (scripts/release HEAD), running the unit and
# window tests, in two folders of different names at once. The two binary
# packages are the same byte for byte; lintian finds no error or warning in
# the source or the binary package, and shows all it says; the binary package
# holds the files the CPack package holds, and besides the Debian changelog
# and lintian's override.
source "$(dirname "$0")/session.sh"

git -C "$SKITTERFALL_SOURCE" rev-parse --verify --quiet HEAD >/dev/null || { echo "not a git checkout"; exit 77; }

step release
tarball=$("$SKITTERFALL_SOURCE/scripts/release" HEAD "$session/release") || fail "scripts/release failed"
version=$(basename "$tarball" .tar.xz)
version=${version#skitterfall-}

# Unpacks the tarball in a folder as its upstream tarball, adds the Debian
# packaging of the same commit, which the tarball leaves out, and builds the
# source and binary packages there.
#   build_in FOLDER
build_in() {
    mkdir -p "$1"
    cp "$tarball" "$1/skitterfall_$version.orig.tar.xz"
    tar -xJf "$tarball" -C "$1"
    [ ! -e "$1/skitterfall-$version/debian" ] || { echo "the release tarball holds debian/" >&2; return 1; }
    git -C "$SKITTERFALL_SOURCE" archive --prefix=debian/ HEAD:debian | tar -x -C "$1/skitterfall-$version"
    (cd "$1/skitterfall-$version" && DEB_BUILD_OPTIONS="parallel=$(($(nproc) / 2 + 1))" \
        dpkg-buildpackage -us -uc) >"$1.log" 2>&1 || { tail -n 40 "$1.log" >&2; return 1; }
}

step build
unset SOURCE_DATE_EPOCH
build_in "$session/one" &
first=$!
build_in "$session/second-build" || fail "dpkg-buildpackage failed in the second folder"
wait "$first" || fail "dpkg-buildpackage failed in the first folder"
grep -E '^[0-9]+% tests passed' "$session/one.log" || fail "dh_auto_test ran no tests"

step reproducible
for one in "$session"/one/*.deb; do
    two=$session/second-build/${one##*/}
    sha256sum "$one" "$two"
    cmp -s "$one" "$two" || fail "${one##*/} differs between the two builds"
done

# Any error or warning fails; everything it says is shown.
step lintian
lintian --info --pedantic "$session"/one/skitterfall_*.changes >"$session/lintian.log" 2>&1 || true
cat "$session/lintian.log"
! grep -q '^[EW]: ' "$session/lintian.log" || fail "lintian has errors or warnings"

step contents
deb=$(ls "$session"/one/skitterfall_"$version"-*_*.deb)
cpack --config "$SKITTERFALL_BUILD/CPackConfig.cmake" -G DEB -B "$session/cpack" >"$session/cpack.log" 2>&1 \
    || { cat "$session/cpack.log" >&2; fail "cpack failed"; }
listing() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort; }
expected=$(
    listing "$session"/cpack/skitterfall_*.deb
    echo usr/share/doc/skitterfall/changelog.Debian.gz
    echo usr/share/lintian/overrides/skitterfall
)
[ "$(listing "$deb")" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "the two packages hold other files:
$(diff <(LC_ALL=C sort <<<"$expected") <(listing "$deb"))"
