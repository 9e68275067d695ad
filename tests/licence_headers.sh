#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Every source, script and build file that can hold a comment opens with the
# project's licence: an SPDX-License-Identifier line and a copyright line,
# within its first lines (after a #! line). Files that cannot hold one
# (pictures, JSON, the fuzzers' seeds) are under the same LICENSE, and the
# package's copyright file quotes it whole.
#
# Usage: licence_headers.sh [source folder]; prints every file without the
# lines and fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Not a checkout (an unpacked source archive): nothing tells which files are
# the project's.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }

missing=0
while IFS= read -r file; do
    case $file in
    *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.in | *.qrc | *.6.in | *.dict | *.supp | \
        .clang-format | .gitignore | .gitattributes | .ci/run | scripts/* | bench/startup/run | \
        debian/rules | debian/control | debian/watch | debian/upstream/metadata) ;;
    *) continue ;;
    esac
    # AppStream wants its metadata under CC0-1.0, free to copy into catalogues.
    licence=MIT
    case $file in *.metainfo.xml.in) licence=CC0-1.0 ;; esac
    head -n 4 -- "$file" | grep -q "SPDX-License-Identifier: $licence" \
        && head -n 4 -- "$file" | grep -q 'SPDX-FileCopyrightText: ' \
        || { echo "no licence header: $file"; missing=$((missing + 1)); }
done < <(git ls-files)

[ "$missing" -eq 0 ] || { echo "$missing files lack the licence header"; exit 1; }
echo "every source, script and build file carries the licence header"
