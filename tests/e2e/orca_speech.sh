#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The real game under the real screen reader: Orca on the game's own X
# server, session bus and accessibility bus, speaking through
# speech-dispatcher to ALSA's null device, so nothing is heard. What Orca
# spoke is read from its own debug record, moment by moment: the splash, the
# main window, level 2 reached by the keys' sweep and level 5 by the level
# select, a loss, the name dialog and the score window. Each moment's spoken lines are printed into the
# test's log. Skips, saying why, where Orca or speech-dispatcher is missing.
here=$(dirname "$0")
. "$here/session.sh"
. "$here/accessibility_bus.sh"

for program in orca speech-dispatcher; do
    if ! command -v "$program" >/dev/null; then
        echo "SKIP: $program is not installed (scripts/test installs it with the test packages)"
        exit 77
    fi
done

start_x
start_wm
start_accessibility_bus

# Orca and speech-dispatcher keep their settings in the session's own home.
export HOME=$session/home XDG_CONFIG_HOME=$session/home/.config XDG_DATA_HOME=$session/home/.local/share
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
speech-dispatcher --run-single --communication-method unix_socket --socket-path default --timeout 0 \
    --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" --log-dir "$session" >"$session/speechd.log" 2>&1 &
at_session_end stop_process $!
# Orca's debug record, as it writes it: Orca buffers a record in a file by
# the block, and one on a terminal by the line, so it writes the record to
# a terminal of script's, which keeps each line as it comes.
speech_log=$session/orca.log
# Orca runs once for each user: one that another test or session of this
# user runs has to end first.
other_orca() { pgrep -u "$(id -u)" -x orca >/dev/null; }
for _ in $(seq 600); do
    other_orca || break
    sleep 0.2
done
if other_orca; then
    echo "SKIP: another Orca of this user runs (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' ')), and Orca runs only once"
    exit 77
fi
script -qfec "exec orca --debug-file /dev/tty >'$session/orca.out' 2>&1" "$speech_log" >/dev/null 2>&1 &
terminal=$!
at_session_end stop_process "$terminal"
orca_runs() { pgrep -P "$terminal" -x orca >/dev/null; }
wait_until 10 "Orca starting" orca_runs
at_session_end stop_process "$(pgrep -P "$terminal" -x orca)"
orca_speaks() {
    orca_runs || fail "Orca ended as it started: $(cat "$session/orca.out")"
    grep -q "SPEECH OUTPUT" "$speech_log" 2>/dev/null
}
wait_until 30 "Orca speaking" orca_speaks

# What Orca spoke since the last moment, one line each, without the voice
# that follows each line in the record.
spoken_mark=0
spoken_since() {
    tail -n +"$((spoken_mark + 1))" "$speech_log" | tr -d '\r' | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"
}
# Waits, bounded, until Orca has spoken a line matching a pattern (grep -E)
# since the last moment, then a little more for what follows it; prints
# what it spoke and starts the next moment.
#   moment NAME PATTERN
moment() {
    local name=$1 pattern=$2 deadline=$(($(now_ms) + 20000)) said=false
    until spoken_since | grep -qE -- "$pattern" && said=true; do
        [ "$(now_ms)" -lt "$deadline" ] || break
        sleep 0.1
    done
    sleep 1
    spoken_since >"$session/spoken-$name"
    spoken_mark=$(wc -l <"$speech_log")
    echo "-- Orca spoke ($name):"
    sed 's/^/   /' "$session/spoken-$name"
    $said || fail "Orca said nothing like /$pattern/ within 20 s"
}
spoken_mark=$(wc -l <"$speech_log")

# Qt 6.4's bridge keeps a copy of each key it hands the reader's registry
# until the registry answers, and never frees one whose answer has not come
# when the game ends, or comes after the registry's 100 ms: under load, the
# one leak LeakSanitizer finds in a game played under Orca, in Qt's code.
# The sanitizer build's suppressions gain it for this game alone.
if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
    suppressions=${LSAN_OPTIONS#*suppressions=}
    suppressions=${suppressions%%:*}
    { cat "$suppressions"; echo "leak:libQt6Gui.so"; } >"$session/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$suppressions/suppressions=$session/lsan.supp}
fi
start_game "$(new_play_folder)"

step splash
wait_window "Welcome!"
moment splash "^Welcome! dialog"
press_keys "$window" Return

step main
wait_window "Skitterfall"
game=$window
moment main "^Skitterfall frame"

step level-end
# Level 1 won by the keys, as a player without a mouse wins it (from the
# middle of the bomb, two steps up is the bugs' row): the box that welcomes
# the player to level 2, then level 2 told once the box has gone.
press_keys "$game" Up Up
win_level_1 sweep_by_keys
wait_window "Congrats!"
moment congrats "^Congrats! dialog"
press_keys "$window" Return
wait_gone "Congrats!"
moment level-2 "Level 2"

step level
# Level 5 by the level select: told once its dialog has closed, wherever
# Orca's focus is.
press_keys "$game" ctrl+c
wait_window "Cheat"
moment cheat "^Cheat dialog"
type_text "$window" 5
press_keys "$window" Return
wait_gone "Cheat"
moment level "Level 5"

step loss
# The bugs of level 5 reach the man within seconds.
wait_window "YOU LOSE!!!" 60
moment loss "An enemy got you! Game over"
press_keys "$window" Return

step name
wait_window "You got a high score! Type in your name..."
moment name "^You got a high score! Type in your name\.\.\. dialog"
type_text "$window" "Ida"
press_keys "$window" Return

step scores
wait_window "High Scores"
moment scores "^High Scores dialog .*1\. Ida, level 5"
press_keys "$window" Return
wait_gone "High Scores"
moment back "^Skitterfall frame"

step exit
press_keys "$game" ctrl+q
expect_exit 0
# What the game said of the accessibility bus meanwhile: a key event the
# registry did not answer in time, say.
echo "-- the game's output: $(wc -l <"$game_log") lines"
sort "$game_log" | uniq -c | sort -rn | head -n 5
