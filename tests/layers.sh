#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Keeps the source's folders in their layers: each includes only from itself
# and the folders below it, so no folder includes from one that includes from
# it, and the plain C++ layers include no Qt header.
#
#   runtime/        the runtime services the rules use
#   runtime/posix/  the files on disk and their saves, in POSIX calls
#   runtime/qt/     the services' Qt side
#   game/         the rules
#   shell/        the windows and the start-up
#   packaging/    the launcher's message program, which shows the runtime's
#                 message box
#
# Usage: layers.sh [source folder]; prints every include out of place and
# fails when there is one, or when a folder of sources is in no layer.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A below=(
    [runtime]="runtime"
    [runtime/posix]="runtime runtime/posix"
    [runtime/qt]="runtime runtime/posix runtime/qt"
    [game]="runtime game"
    [shell]="runtime runtime/posix runtime/qt game shell"
    [packaging]="runtime runtime/posix runtime/qt packaging"
)
plain="runtime runtime/posix game"
faults=0

# Every folder of the program's sources has a layer; tests, benchmarks and the
# pictures' tools sit on top of everything. A build folder, wherever it is
# and whatever its name (a preset's build/, debhelper's obj-*), holds a
# CMakeCache.txt and only what the build made.
while IFS= read -r folder; do
    if [ -z "${below[$folder]+set}" ]; then
        echo "$folder/: a folder of sources in no layer"
        faults=$((faults + 1))
    fi
done < <(find . \( -path ./.git -o -path ./tests -o -path ./bench -o -path ./assets -o -path ./debian \
    -o -type d -exec test -e {}/CMakeCache.txt \; \) -prune \
    -o \( -name '*.cpp' -o -name '*.h' \) -printf '%h\n' | sed 's|^\./||' | sort -u)

for folder in "${!below[@]}"; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            included=${line#*\"}
            included=${included%%\"*}
            from=${included%/*}
            # A name without a folder is the file's own (a .moc file).
            [ "$from" != "$included" ] || continue
            if [[ " ${below[$folder]} " != *" $from "* ]]; then
                echo "$file includes $included: $folder/ includes only from ${below[$folder]// /, }"
                faults=$((faults + 1))
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
        if [[ " $plain " == *" $folder "* ]] && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
            echo "$file includes Qt: $folder/ is plain C++"
            faults=$((faults + 1))
        fi
    done
done

if [ "$faults" -gt 0 ]; then
    echo "$faults fault(s) in the layers"
    exit 1
fi
echo "every include keeps to its layer"
