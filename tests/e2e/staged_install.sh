#!/usr/bin/env bash
# A staged install puts every file where a desktop looks for it, and the
# desktop's own validators accept the launcher entry and the metadata.
source "$(dirname "$0")/session.sh"

stage=$(stage_install)
usr=$stage/usr
id=io.github.skitterfall

step files
expected="usr/bin/skitterfall
usr/libexec/skitterfall/skitterfall
usr/libexec/skitterfall/skitterfall-message
usr/share/applications/$id.desktop
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/metainfo/$id.metainfo.xml
usr/share/skitterfall/boss1.bmp
usr/share/skitterfall/boss2.bmp
usr/share/skitterfall/boss3.bmp
usr/share/skitterfall/bossbomb.bmp
usr/share/skitterfall/bug.bmp
usr/share/skitterfall/cloud.bmp
usr/share/skitterfall/explode.bmp
usr/share/skitterfall/fly.bmp"
installed=$(cd "$stage" && find . -not -type d -printf '%P\n' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"

step programs
[ -x "$usr/bin/skitterfall" ] || fail "the launcher is not executable"
readelf -h "$usr/libexec/skitterfall/skitterfall" 2>/dev/null | grep -qE 'Type: +(EXEC|DYN)' \
    || fail "the installed game is no executable"
! readelf -d "$usr/libexec/skitterfall/skitterfall" | grep -qE 'RPATH|RUNPATH' \
    || fail "the installed game keeps a library search path"

step pictures
for bitmap in "$SKITTERFALL_ASSETS"/*.bmp; do
    cmp -s "$bitmap" "$usr/share/skitterfall/$(basename "$bitmap")" || fail "$(basename "$bitmap") differs"
done
cmp -s "$SKITTERFALL_ASSETS/icon.png" "$usr/share/icons/hicolor/32x32/apps/$id.png" || fail "the icon differs"
[ "$(identify -format '%wx%h' "$usr/share/icons/hicolor/32x32/apps/$id.png")" = 32x32 ] \
    || fail "the icon is not 32x32"

step desktop_entry
entry=$usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
grep -qx "Exec=skitterfall" "$entry" || fail "the entry does not start the launcher"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the installed icon"

step metainfo
metainfo=$usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metadata"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch the installed entry"
