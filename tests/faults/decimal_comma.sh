#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Runs the given tests under locales whose decimal point is a comma, made
# for the run in a folder of its own (the locales package's sources, no
# change to the system's locales); skipped (status 77) where they cannot be
# made.
#   decimal_comma.sh TEST...
set -euo pipefail

locales=$(mktemp -d "${TMPDIR:-/tmp}/skitterfall-locales.XXXXXX")
trap 'rm -rf "$locales"' EXIT

status=0
for locale in de_DE.UTF-8 tr_TR.UTF-8 de_DE.ISO-8859-1; do
    if ! localedef -i "${locale%.*}" -f "${locale#*.}" "$locales/$locale" >"$locales/localedef.log" 2>&1; then
        echo "SKIP: the locale $locale cannot be made here (is the locales package installed?):"
        cat "$locales/localedef.log"
        exit 77
    fi
    for test in "$@"; do
        echo "== $(basename "$test") under $locale"
        LOCPATH=$locales LC_ALL=$locale SKITTERFALL_DECIMAL_POINT=, "$test" || status=1
    done
done
exit "$status"
