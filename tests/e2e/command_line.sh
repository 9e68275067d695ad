#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The game answers --help and --version, and refuses any other argument,
# without a display and without loading a platform plugin, directly and
# through the installed launcher; its manual page renders without a warning.
# Started without any display for the window system it would use, the game
# says so in one line and fails, without aborting and without a core file.
source "$(dirname "$0")/session.sh"

# No window system at all, and Qt would say if it loaded any plugin.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# English, whatever the desktop running the tests speaks.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
export QT_DEBUG_PLUGINS=1
version=$SKITTERFALL_VERSION
stage=$(stage_install)
launcher=$stage/usr/games/skitterfall
export HOME=$session/home
unset XDG_DATA_HOME

# Runs a program with arguments; sets $status, $out and $err.
run() {
    status=0
    timeout 10 "$@" >"$session/out" 2>"$session/err" || status=$?
    out=$(cat "$session/out")
    err=$(cat "$session/err")
}

# Checks the answer to a command line: the status, and what stdout and
# stderr hold (a line of stderr naming the refused argument, then the usage).
expect() {
    local what=$1 want_status=$2 want_out=$3 want_err=$4
    [ "$status" -eq "$want_status" ] || fail "$what: status $status, not $want_status (stderr: $err)"
    [ "$out" = "$want_out" ] || fail "$what: stdout is
$out"
    [ "$err" = "$want_err" ] || fail "$what: stderr is
$err"
}

step options
for program in "$SKITTERFALL" "$launcher"; do
    run "$program" --help
    expect "$program --help" 0 "$out" ""
    usage=$out
    [[ "$usage" == "Usage: skitterfall [--help | --version]"* ]] || fail "the usage starts: ${usage%%$'\n'*}"
    run "$program" --version
    expect "$program --version" 0 "Skitterfall $version" ""
    # argument               the line before the usage on stderr
    while IFS='|' read -r arguments refused; do
        read -ra words <<<"$arguments"
        run "$program" "${words[@]}"
        expect "$program $arguments" 2 "" "skitterfall: $refused
$usage"
    done <<'CASES'
--bogus|unknown option '--bogus'
-h|unknown option '-h'
-platform offscreen|unknown option '-platform'
--|unknown option '--'
Scores.dat|unexpected argument 'Scores.dat'
--help --version|unexpected argument '--version'
--version extra|unexpected argument 'extra'
CASES
done
# The usage in the first of the player's languages that the game speaks,
# English among them; the synopsis, the options and a refused argument as
# they are typed.
step languages
for program in "$SKITTERFALL" "$launcher"; do
    run env LANGUAGE=en_GB:de "$program" --help
    expect "$program --help, English first" 0 "$usage" ""
    run env LANGUAGE=sv:de LANG=fr_FR.UTF-8 "$program" --help
    expect "$program --help in German" 0 "$out" ""
    german=$out
    [[ "$german" == "Aufruf: skitterfall [--help | --version]"$'\n'* ]] || fail "the German usage starts: ${german%%$'\n'*}"
    for option in "  --help     " "  --version  "; do
        grep -qF -- "$option" <<<"$german" || fail "the German usage has no '$option'"
    done
    [ "$(wc -l <<<"$german")" -eq "$(wc -l <<<"$usage")" ] || fail "the German usage has other lines: $german"
    run env LANGUAGE=de "$program" --bogus
    expect "$program --bogus in German" 2 "" "skitterfall: unbekannte Option »--bogus«
$german"
done
# Answering an option is no start of the game: no play folder is made.
[ ! -e "$HOME/.local/share/skitterfall" ] || fail "the launcher made a play folder to answer an option"

step no_display
export XDG_RUNTIME_DIR=$session/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$session/cwd"
# platform (empty: Qt's choice)   the end of the line on stderr
while IFS='|' read -r platform said; do
    status=0
    (
        cd "$session/cwd"
        ulimit -c unlimited
        QT_QPA_PLATFORM=$platform exec timeout 10 "$SKITTERFALL" >"$session/out" 2>"$session/err"
    ) || status=$?
    err=$(cat "$session/err")
    [ "$status" -eq 1 ] || fail "no display, platform '$platform': status $status (stderr: $err)"
    [ "$err" = "skitterfall: cannot start: no display to show the game on ($said)" ] \
        || fail "no display, platform '$platform': stderr is
$err"
    [ ! -s "$session/out" ] || fail "no display, platform '$platform': stdout is $(cat "$session/out")"
    [ -z "$(ls -A "$session/cwd")" ] || fail "no display, platform '$platform': left $(ls -A "$session/cwd")"
done <<'CASES'
|DISPLAY and WAYLAND_DISPLAY are not set
xcb|none for QT_QPA_PLATFORM=xcb
wayland;xcb|none for QT_QPA_PLATFORM=wayland;xcb
wayland-egl:option|none for QT_QPA_PLATFORM=wayland-egl:option
CASES
# A platform that needs no display still starts: the game runs until stopped.
status=0
(cd "$session/cwd" && QT_QPA_PLATFORM='xcb;offscreen' exec timeout 3 "$SKITTERFALL" >/dev/null 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "on the offscreen platform the game ended with status $status"

# The manual page as installed, rendered as man shows it: any warning of
# groff or man fails.
step manual
page=$stage/usr/share/man/man6/skitterfall.6.gz
gzip -t "$page" || fail "the manual page is not compressed"
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$session/manual" 2>"$session/man.err"
[ ! -s "$session/man.err" ] || fail "man warns: $(cat "$session/man.err")"
grep -q '^SKITTERFALL(6) ' "$session/manual" || fail "the manual page is not skitterfall(6)"
for option in --help --version; do
    grep -qE "^ +$option" "$session/manual" || fail "the manual page does not describe $option"
done
for section in "HOW TO PLAY" LANGUAGES "EXIT STATUS" FILES; do
    grep -qx "$section" "$session/manual" || fail "the manual page has no $section"
done
grep -q 'Scores.dat' "$session/manual" || fail "the manual page does not say where Scores.dat is"
