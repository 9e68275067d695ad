#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Keeps every translation whole: each translations/skitterfall_LANG.ts holds
# a finished translation of every text the code shows and no text the code no
# longer has, and so does each packaging/po/LANG.po for the desktop entry and
# the metainfo. It brings copies of them up to date from the code, as
# scripts/update-translations does, and compares: a text the code gained
# comes in unfinished (or untranslated, or fuzzy), one it lost drops out. The
# launcher's lines must be among the message window's translatable ones, word
# for word.
#
# Usage: translations.sh SOURCE_FOLDER LUPDATE
set -euo pipefail
repo=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

faults=0
fault() {
    echo "$*"
    faults=$((faults + 1))
}

# One message a line: its context, source and translation, with the file's
# places left out.
messages() {
    tr '\n' '\r' <"$1" | grep -o '<message>.*</message>' | sed 's|</message>|&\n|g' \
        | sed -e 's/<location[^>]*>//g' -e 's/^[[:space:]\r]*//' | grep '<source>' || true
}

shopt -s nullglob
files=("$repo"/translations/skitterfall_*.ts)
[ ${#files[@]} -gt 0 ] || fault "no translations in $repo/translations"
mkdir -p "$work/translations"
cp -r "$repo/packaging/po" "$work/po"
cp "${files[@]}" "$work/translations/"
LUPDATE=$lupdate PO_FOLDER=$work/po "$repo/scripts/update-translations" "$work"/translations/*.ts >/dev/null 2>&1 \
    || fault "scripts/update-translations failed"
for ts in "${files[@]}"; do
    name=${ts##*/}
    updated=$work/translations/$name
    unfinished=$(grep -c 'type="unfinished"' "$updated" || true)
    [ "$unfinished" -eq 0 ] || fault "$name: $unfinished texts not translated (new or changed in the code, or unfinished)"
    empty=$(grep -c '<translation></translation>\|<translation/>' "$updated" || true)
    [ "$empty" -eq 0 ] || fault "$name: $empty empty translations"
    if ! diff <(messages "$ts") <(messages "$updated") >"$work/diff"; then
        fault "$name: differs from the code's texts (run scripts/update-translations):"
        sed 's/\r/ /g' "$work/diff" | head -20
    fi
    ! grep -q 'type="vanished"\|type="obsolete"' "$ts" || fault "$name: holds texts the code no longer has"
done

pos=("$repo"/packaging/po/*.po)
[ ${#pos[@]} -eq ${#files[@]} ] || fault "${#pos[@]} .po files for ${#files[@]} languages"
for po in "${pos[@]}"; do
    name=${po##*/}
    lang=${name%.po}
    [ -f "$repo/translations/skitterfall_$lang.ts" ] || fault "$name: the game has no $lang"
    grep -qx "$lang" "$repo/packaging/po/LINGUAS" || fault "$name: not in packaging/po/LINGUAS"
    updated=$work/po/$name
    for kind in untranslated only-fuzzy; do
        [ -z "$(msgattrib --$kind --no-wrap "$updated" | grep '^msgid "[^"]')" ] \
            || fault "$name: $kind texts: $(msgattrib --$kind --no-wrap "$updated" | grep '^msgid "[^"]' | head -3)"
    done
    [ -z "$(msgattrib --only-obsolete "$po")" ] || fault "$name: holds texts the entry and metainfo no longer have"
    if ! diff <(msgattrib --no-wrap --sort-output "$po" | grep '^msg') \
        <(msgattrib --no-wrap --sort-output "$updated" | grep '^msg') >"$work/diff"; then
        fault "$name: differs from the texts of the entry and metainfo (run scripts/update-translations):"
        head -20 "$work/diff"
    fi
done

# The launcher's lines (play_folder.sh writes the folder where %1 stands).
while IFS= read -r line; do
    grep -qF "\"$line\"" "$repo/packaging/message_box.cpp" || fault "the launcher's line is not translatable: $line"
done < <(grep -o '"Skitterfall cannot start: [^"]*"\|"Neither [^"]*"' "$repo/packaging/play_folder.sh" \
    | sed -e 's/^"//' -e 's/"$//' -e 's/\$1/%1/g')

if [ "$faults" -gt 0 ]; then
    echo "$faults faults"
    exit 1
fi
echo "every translation is whole: ${#files[@]} languages"
