#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The Debian source package: dpkg-buildpackage builds it from the release
# tarball of the last commit (scripts/release HEAD) in two clones at once:
# folders of different names, the first's files an hour older, one built
# under a new account's umask (0002), running the unit and window tests, and
# the other under 0077 with nocheck, which builds and runs no tests. The two
# tarballs are the same byte for byte, and so are the two binary packages,
# whose files have Debian's modes; lintian finds no error or warning in the
# source or the binary package, and shows all it says; the binary package
# holds the files the CPack package holds, and besides the Debian changelog
# and lintian's override.
source "$(dirname "$0")/session.sh"

git -C "$SKITTERFALL_SOURCE" rev-parse --verify --quiet HEAD >/dev/null || { echo "not a git checkout"; exit 77; }

step clone
clone_source "$session/one" 1
clone_source "$session/elsewhere/the-second-clone"

# Makes the clone's release tarball in a folder under a umask, unpacks it
# there as its upstream tarball, adds the clone's Debian packaging, which the
# tarball leaves out, and builds the source and binary packages there, with
# any further DEB_BUILD_OPTIONS.
#   build_in CLONE FOLDER UMASK [OPTION]
build_in() (
    umask "$3"
    mkdir -p "$2"
    tarball=$("$1/scripts/release" HEAD "$2/release") || exit 1
    name=$(basename "$tarball" .tar.xz)
    cp "$tarball" "$2/skitterfall_${name#skitterfall-}.orig.tar.xz"
    tar -xJf "$tarball" -C "$2"
    [ ! -e "$2/$name/debian" ] || { echo "the release tarball holds debian/" >&2; exit 1; }
    git -C "$1" archive --prefix=debian/ HEAD:debian | tar -x -C "$2/$name"
    (cd "$2/$name" && DEB_BUILD_OPTIONS="${4:-} parallel=$(($(nproc) / 2 + 1))" \
        dpkg-buildpackage -us -uc) >"$2.log" 2>&1 || { tail -n 40 "$2.log" >&2; exit 1; }
)

step build
unset SOURCE_DATE_EPOCH
build_in "$session/one" "$session/first-build" 0002 &
first=$!
build_in "$session/elsewhere/the-second-clone" "$session/second" 0077 nocheck \
    || fail "dpkg-buildpackage failed in the second folder"
wait "$first" || fail "dpkg-buildpackage failed in the first folder"
grep -E '^[0-9]+% tests passed' "$session/first-build.log" || fail "dh_auto_test ran no tests"
! grep -qE 'tests passed|Building CXX object tests/' "$session/second.log" || fail "the nocheck build built or ran tests"
tarball=$(ls "$session"/first-build/release/skitterfall-*.tar.xz)
version=$(basename "$tarball" .tar.xz)
version=${version#skitterfall-}

step reproducible
for one in "$tarball" "$session"/first-build/*.deb; do
    two=$session/second/${one#"$session"/first-build/}
    sha256sum "$one" "$two"
    cmp -s "$one" "$two" || fail "${one##*/} differs between the two clones"
done

step modes
for deb in "$session"/first-build/*.deb; do
    wrong=$(package_modes "$deb" | wrong_modes)
    [ -z "$wrong" ] || fail "${deb##*/} holds:
$wrong"
done

# Any error or warning fails; everything it says is shown.
step lintian
lintian --info --pedantic "$session"/first-build/skitterfall_*.changes >"$session/lintian.log" 2>&1 || true
cat "$session/lintian.log"
! grep -q '^[EW]: ' "$session/lintian.log" || fail "lintian has errors or warnings"

step contents
deb=$(ls "$session"/first-build/skitterfall_"$version"-*_*.deb)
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
