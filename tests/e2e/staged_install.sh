#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A staged install puts every file where a desktop looks for it, and the
# desktop's own validators accept the launcher entry and the metadata.
source "$(dirname "$0")/session.sh"

stage=$(stage_install)
usr=$stage/usr
id=io.github.skitterfall.Skitterfall
icon_sizes="16 22 24 32 48 64 128 256"

step files
expected="usr/games/skitterfall
usr/libexec/skitterfall/skitterfall
usr/libexec/skitterfall/skitterfall-message
usr/share/applications/$id.desktop
usr/share/doc/skitterfall/changelog.gz
usr/share/doc/skitterfall/copyright
$(for size in $icon_sizes; do echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done | LC_ALL=C sort)
usr/share/man/man6/skitterfall.6.gz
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
[ -x "$usr/games/skitterfall" ] || fail "the launcher is not executable"
readelf -h "$usr/libexec/skitterfall/skitterfall" 2>/dev/null | grep -E 'Type: +(EXEC|DYN)' >/dev/null \
    || fail "the installed game is no executable"
! readelf -d "$usr/libexec/skitterfall/skitterfall" | grep -E 'RPATH|RUNPATH' >/dev/null \
    || fail "the installed game keeps a library search path"

step pictures
for bitmap in "$SKITTERFALL_ASSETS"/*.bmp; do
    cmp -s "$bitmap" "$usr/share/skitterfall/$(basename "$bitmap")" || fail "$(basename "$bitmap") differs"
done
for size in $icon_sizes; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    cmp -s "$SKITTERFALL_ASSETS/icon-$size.png" "$icon" || fail "the $size px icon differs"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the $size px icon is not ${size}x$size"
done

step copyright
# The copyright file quotes LICENSE whole, and names the metadata's licence.
copyright=$usr/share/doc/skitterfall/copyright
mit=$(awk -v RS= '/^License: MIT\n/' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
[ "$mit" = "$(sed -n '/^Permission/,$p' "$SKITTERFALL_SOURCE/LICENSE")" ] || fail "the copyright file does not quote LICENSE"
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$SKITTERFALL_SOURCE/LICENSE")" "$copyright" \
    || fail "the copyright file has another copyright line than LICENSE"
grep -qx "License: $(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' \
    "$usr/share/metainfo/$id.metainfo.xml")" "$copyright" || fail "the copyright file lacks the metadata's licence"

step desktop_entry
entry=$usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
# By its full path, which holds however the desktop session sets PATH.
grep -qx "Exec=/usr/games/skitterfall" "$entry" || fail "the entry does not start the launcher: $(grep ^Exec= "$entry")"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the installed icon"
# In every language the game has.
languages=$(grep -v '^#' "$SKITTERFALL_SOURCE/packaging/po/LINGUAS")
for language in $languages; do
    grep -q "^Comment\[$language\]=." "$entry" || fail "the entry has no comment in $language"
done

step metainfo
metainfo=$usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli refuses the metadata"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata has another id"
grep -q '<translation type="qt">skitterfall</translation>' "$metainfo" \
    || fail "the metadata does not name the game's translations"
for language in $languages; do
    # Newer gettext (Debian 13's) writes the language as a BCP 47 tag (pt-BR).
    tag=$language
    grep -q "<summary xml:lang=\"$tag\">" "$metainfo" || tag=${language/_/-}
    grep -q "<summary xml:lang=\"$tag\">" "$metainfo" || fail "the metadata has no summary in $language"
    grep -q "<lang>$language</lang>" "$metainfo" || fail "the metadata does not list $language"
    # Software centres cut a longer summary, in every language.
    translated=$(sed -n "s|.*<summary xml:lang=\"$tag\">\(.*\)</summary>.*|\1|p" "$metainfo")
    [ "$(printf '%s' "$translated" | LC_ALL=C.UTF-8 wc -m)" -le 35 ] || fail "the $language summary is too long: $translated"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch the installed entry"
# Software centres cut a longer summary.
summary=$(sed -n 's|.*<summary>\(.*\)</summary>.*|\1|p' "$metainfo")
[ ${#summary} -le 35 ] || fail "the summary has ${#summary} characters: $summary"
# Each screenshot is the repository's at the release's tag, of the size the
# metadata declares, and at least 620 pixels wide, as software centres ask.
images=$(sed -n 's|.*<image width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>.*|\1 \2 \3|p' "$metainfo")
[ "$(grep -c '<image' "$metainfo")" -eq "$(wc -l <<<"$images")" ] || fail "a screenshot without its size"
[ "$(wc -l <<<"$images")" -ge 4 ] || fail "the metadata shows too few screenshots: $images"
while read -r width height image; do
    [[ $image == https://raw.githubusercontent.com/skitterfall/skitterfall/v$SKITTERFALL_VERSION/* ]] \
        || fail "a screenshot not at the release's tag: $image"
    file=$SKITTERFALL_SOURCE/${image#*/v"$SKITTERFALL_VERSION"/}
    [ "$(identify -format %m "$file" 2>/dev/null)" = PNG ] || fail "the repository has no picture $file"
    [ "$(identify -format %wx%h "$file")" = "${width}x$height" ] \
        || fail "$file is $(identify -format %wx%h "$file"), not the ${width}x$height the metadata says"
    [ "$width" -ge 620 ] || fail "$file is only $width pixels wide"
done <<<"$images"
