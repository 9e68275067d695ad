#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Keeps every translation whole: each translations/skitterfall_LANG.ts holds
# a finished translation of every text the code shows and no text the code no
# longer has. It brings copies of them up to date from the code, as
# scripts/update-translations does, and compares: a text the code gained
# comes in unfinished, one it lost drops out. The launcher's lines must be
# among the message window's translatable ones, word for word.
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
for ts in "${files[@]}"; do
    name=${ts##*/}
    mkdir -p "$work/translations"
    cp "$ts" "$work/translations/$name"
    LUPDATE=$lupdate "$repo/scripts/update-translations" "$work/translations/$name" >/dev/null 2>&1 \
        || fault "$name: lupdate failed"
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
