#!/usr/bin/env bash
# CPack builds a Debian package holding the installed files, with the
# dependencies that the game's shared libraries call for and the font of its
# windows.
source "$(dirname "$0")/session.sh"

step build
cpack --config "$SKITTERFALL_BUILD/CPackConfig.cmake" -G DEB -B "$session/deb" >"$session/cpack.log" 2>&1 \
    || { cat "$session/cpack.log" >&2; fail "cpack failed"; }
debs=("$session"/deb/skitterfall_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made: $(ls "$session/deb")"
deb=${debs[0]}

step control
[ "$(dpkg-deb -f "$deb" Package)" = skitterfall ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section: $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] || fail "Depends lacks $library: $depends"
done
# Qt's Wayland platform, so that a Wayland desktop runs the game natively.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

step contents
stage=$(stage_install)
installed=$(cd "$stage" && find . -not -type d -printf '%P\n' | LC_ALL=C sort)
packed=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
[ "$packed" = "$installed" ] || fail "the package holds other files than the install:
$(diff <(echo "$installed") <(echo "$packed"))"
