# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# A desktop session for one end-to-end test: its own X server, a fresh play
# folder, the real game driven with real input, and bounded waits that leave a
# screenshot behind when they give up. Sourced by each test script.
#
# The test's environment names what it drives:
#   SKITTERFALL         the game's executable
#   SKITTERFALL_ASSETS  the folder with the game's bitmaps
#   E2E_PROBE           the window probe library (window_probe.cpp)

set -Eeuo pipefail

test_name=e2e_$(basename "$0" .sh)
current_step=start
session=$(mktemp -d "${TMPDIR:-/tmp}/skitterfall-e2e.XXXXXX")
x_pid=
wm_pid=
game_pid=
game_log=$session/game.log
window_log=$session/windows.log
window=

# Milliseconds since the epoch, without starting a process.
now_ms() {
    local us=${EPOCHREALTIME/[.,]/}
    echo $((us / 1000))
}

step() {
    current_step=$1
    echo "== $current_step"
}

# Ends the test as failed, with a picture of the screen next to the test log.
fail() {
    tell_failure "$*"
    exit 1
}

tell_failure() {
    echo "FAIL [$current_step]: $1" >&2
    if [ -n "${DISPLAY:-}" ]; then
        local shot=$PWD/$test_name-$current_step.png
        if import -window root "$shot" 2>/dev/null; then
            echo "screenshot: $shot" >&2
        fi
    fi
    if [ -s "$game_log" ]; then
        # The first lines hold the cause: a sanitizer's report ends in a legend.
        echo "--- game output" >&2
        head -n 40 "$game_log" >&2
    fi
}

# A command that fails outside the checks ends the test as well (set -e),
# and so does a signal, such as the one ctest sends when the test runs out
# of time: either way the test says in which step, at which command and why.
# Only the test's own shell speaks, and only where a failure ends it, not in
# a command substitution, a subshell or a condition.
trap 'stopped_by_failure $? "$BASH_COMMAND" "${BASH_SOURCE[0]}:$LINENO"' ERR
# A signal's trap has no line of its own to tell.
trap 'stopped_by_signal 143 "$BASH_COMMAND" "${BASH_SOURCE[0]}" \
    "SIGTERM (as from ctest when the test runs out of time)"' TERM
trap 'stopped_by_signal 130 "$BASH_COMMAND" "${BASH_SOURCE[0]}" SIGINT' INT

# Where the trap that calls this was sprung: the script (and line) and the
# functions it was in.
#   trap_place FILE[:LINE]
trap_place() {
    local functions=("${FUNCNAME[@]:2}")
    if [ ${#functions[@]} -le 1 ]; then
        echo "${1##*/}"
    else
        echo "${1##*/} in ${functions[*]::${#functions[@]}-1}"
    fi
}

#   stopped_by_failure STATUS COMMAND FILE:LINE
stopped_by_failure() {
    [ "$BASHPID" = "$$" ] && [[ $- == *e* ]] || return 0
    tell_failure "\`$2\` failed with status $1 ($(trap_place "$3"))"
}

#   stopped_by_signal STATUS COMMAND FILE WHY
stopped_by_signal() {
    [ "$BASHPID" = "$$" ] || exit "$1"
    trap - ERR
    tell_failure "stopped at \`$2\` ($(trap_place "$3")) by $4"
    exit "$1"
}

# A command that fails outside the test's own checks stops the test, as set -e
# asks; it says so as fail does: the step, the command and its status, and
# where the script ran it. A command substitution, where bash leaves set -e
# off, and a command whose failure the test handles are not such a stop.
command_failed() {
    local status=$1 command=$2 where=$3
    [[ $- == *e* ]] || return "$status"
    fail "the command \`$command\` ended with status $status ($where)"
}
set -E
trap 'command_failed $? "$BASH_COMMAND" "${BASH_SOURCE[0]##*/}:$LINENO"' ERR

# Commands that stop what a test started besides the game, the window
# manager and the X server (a session bus, say): run as the session ends,
# after the game stops, the last one added first.
session_end_steps=()
at_session_end() {
    session_end_steps+=("$(printf '%q ' "$@")")
}

end_session() {
    local status=$? i
    set +e
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    for ((i = ${#session_end_steps[@]} - 1; i >= 0; i--)); do
        eval "${session_end_steps[i]}"
    done
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$session"
    exit "$status"
}
trap end_session EXIT

# Polls a command every 50 ms until it succeeds; gives up after the given
# number of seconds, or at once when the game has ended while it waits.
#   wait_until SECONDS WHAT COMMAND...
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(now_ms) + seconds * 1000))
    until "$@"; do
        if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
            fail "the game ended while waiting for $what"
        fi
        [ "$(now_ms)" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.05
    done
}

# Checks a command keeps succeeding for the given number of seconds.
#   holds_for SECONDS WHAT COMMAND...
holds_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(now_ms) + seconds * 1000))
    while [ "$(now_ms)" -lt "$deadline" ]; do
        "$@" || fail "$what no longer holds"
        sleep 0.05
    done
}

start_x() {
    local display_file=$session/display
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$display_file" >"$session/xvfb.log" 2>&1 &
    x_pid=$!
    local deadline=$(($(now_ms) + 20000))
    until grep -q '^[0-9]' "$display_file"; do
        kill -0 "$x_pid" 2>/dev/null || { cat "$session/xvfb.log" >&2; fail "Xvfb did not start"; }
        [ "$(now_ms)" -lt "$deadline" ] || fail "Xvfb gave no display number"
        sleep 0.05
    done
    export DISPLAY=:$(head -n1 "$display_file")
    export XDG_RUNTIME_DIR=$session/runtime
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# A window manager on the X server, as a desktop has: openbox, which frames
# each window with a title bar and announces itself on the root window.
#   start_wm [OPENBOX OPTIONS...]
start_wm() {
    openbox "$@" >"$session/wm.log" 2>&1 &
    wm_pid=$!
    wait_until 10 "the window manager" wm_running
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }

# Sets $frame_x, $frame_y, $frame_width and $frame_height to the rectangle
# a window covers with its frame: the window itself without a window manager.
window_frame() {
    local id=$1 info extents left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$id")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r left right top bottom <<<"$extents"
    frame_x=$(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$info") - left))
    frame_y=$(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info") - top))
    frame_width=$(($(awk '/Width:/ { print $2 }' <<<"$info") + left + right))
    frame_height=$(($(awk '/Height:/ { print $2 }' <<<"$info") + top + bottom))
}

# A fresh folder holding the game's eight bitmaps and nothing else.
new_play_folder() {
    local folder=$session/play
    mkdir -p "$folder"
    cp "$SKITTERFALL_ASSETS"/*.bmp "$folder/"
    echo "$folder"
}

# The probe has to come after any sanitizer runtime the game is linked with.
probe_preload() {
    local runtimes
    runtimes=$(ldd "$SKITTERFALL" | awk '/lib(asan|ubsan|tsan)\.so/ { print $3 }' | tr '\n' ' ')
    echo "$runtimes$E2E_PROBE"
}

# For a game run as another user, who may not reach into the build (a clone
# in root's home, say): the game, the probe and the leak checker's
# suppressions become copies in the session's folder, which is then open to
# all.
share_programs() {
    local shared=$session/programs
    mkdir -p "$shared"
    cp "$SKITTERFALL" "$E2E_PROBE" "$shared/"
    chmod 755 "$session" "$shared" "$shared"/*
    SKITTERFALL=$shared/$(basename "$SKITTERFALL")
    E2E_PROBE=$shared/$(basename "$E2E_PROBE")
    if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]+) ]]; then
        local file=${BASH_REMATCH[2]}
        install -m 644 "$file" "$shared/lsan.supp"
        export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$file/suppressions=$shared/lsan.supp}
    fi
}

# Starts a program as the game, in a folder, with the window probe watching.
#   start_game FOLDER [PROGRAM]
start_game() {
    local folder=$1 program=${2:-$SKITTERFALL}
    # Only the game itself takes the probe: preloaded with the sanitizers'
    # runtimes, a launcher's shell and tools hang.
    local preload=
    [ "$program" != "$SKITTERFALL" ] || preload=$(probe_preload)
    : >"$window_log"
    (
        cd "$folder"
        E2E_WINDOW_LOG=$window_log LD_PRELOAD=$preload exec "$program"
    ) >"$game_log" 2>&1 &
    game_pid=$!
}

# Waits for the game to end and checks its exit status.
expect_exit() {
    local expected=$1 seconds=${2:-10}
    local deadline=$(($(now_ms) + seconds * 1000))
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "the game did not end within $seconds s"
        sleep 0.05
    done
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq "$expected" ] || fail "the game ended with status $status, not $expected"
}

# The shown windows whose whole title is the given text, one id a line.
shown_windows() {
    local title=$1
    xdotool search --onlyvisible --name "^$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<<"$title")\$" 2>/dev/null
}

is_shown() { [ -n "$(shown_windows "$1")" ]; }
is_not_shown() { ! is_shown "$1"; }

# Sets $window to the first shown window with the given title; fails when
# there is none. A search that meets a window going away fails as well.
find_window() {
    window=$(shown_windows "$1" | head -n1) && [ -n "$window" ]
}

# Waits for a window with the given title and sets $window to it.
wait_window() {
    local title=$1 seconds=${2:-10}
    wait_until "$seconds" "window \"$title\"" find_window "$title"
}

# The first step of a game: the splash, clicked away, then the game window,
# which $game is set to.
enter_game() {
    step start
    wait_window "Welcome!"
    click_at "$window" 200 100
    wait_window "Skitterfall"
    game=$window
}

# Presses the mouse button on the bomb, which starts a drag, and sets
# $client_top: the client area lies below the menu bar and is 273 px high.
press_bomb() {
    window_size "$game"
    client_top=$((height - 273))
    xdotool mousemove --window "$game" 36 $((client_top + 236)) mousedown 1
}

# Drags the pressed bomb to and fro along each given row of the playfield,
# in pixels from the frame's top (the frame starts 8 px into the client
# area): bugs walk with their tops at 170, flies fly near 137, both 20 px high.
sweep_rows() {
    local x y moves=()
    for y in "$@"; do
        for x in $(seq 60 16 424) $(seq 424 -16 60); do
            moves+=(mousemove --window "$game" "$x" $((client_top + 8 + y)) sleep 0.01)
        done
    done
    xdotool "${moves[@]}"
}

# Holds a key for a while; the X server repeats it after its delay.
#   hold_key KEY SECONDS
hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# The bomb's outline by the keys, right to the frame's edge and back, along
# its row, in the game's window.
sweep_by_keys() {
    xdotool windowfocus --sync "$game"
    hold_key Right 1.5
    is_shown "Congrats!" || hold_key Left 1.5
}

# Sweeps the bomb with a command, again and again, until level 1 is won.
# Fails when a bug gets past the bomb, the game ends, or 40 s go by.
#   win_level_1 COMMAND...
win_level_1() {
    local deadline=$(($(now_ms) + 40000))
    until is_shown "Congrats!"; do
        is_not_shown "YOU LOSE!!!" || fail "a bug got past the sweeping bomb"
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the sweep"
        [ "$(now_ms)" -lt "$deadline" ] || fail "no level 2 within 40 s"
        "$@"
    done
}

# After a won level 1: the box that welcomes the player to level 2, closed
# with Enter, and the end of the game with Ctrl+Q.
welcomed_to_level_2() {
    step level2
    wait_window "Congrats!"
    message_box_seen "Congrats!" "Welcome to level  2" || fail "the level box says: $(cat "$window_log")"
    press_keys "$window" Return
    wait_gone "Congrats!"
    step exit
    press_keys "$game" ctrl+q
    expect_exit 0
}

wait_gone() {
    local title=$1 seconds=${2:-10}
    wait_until "$seconds" "closing of \"$title\"" is_not_shown "$title"
}

# The titles of all shown windows, one a line.
shown_titles() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$id"
    done
}

# A window's size in pixels: sets $width and $height.
window_size() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH
    height=$HEIGHT
}

# Keys to a window; with no window manager the test gives it the focus.
press_keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id"
    xdotool key --delay 30 "$@"
}

type_text() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 30 "$2"
}

# XTEST input reaches the server in order, so the click lands where the move
# went; waiting for the move would hang when the pointer is there already.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Whether the probe saw a message box with this title and text.
message_box_seen() {
    grep -qxF "MessageBox	$1	$2" "$window_log"
}

# Installs the build into a staging folder, as a package build does, and
# prints that folder; SKITTERFALL_BUILD names the build.
#   stage_install [FOLDER]   (default: the session's stage/)
stage_install() {
    local stage=${1:-$session/stage}
    DESTDIR=$stage cmake --install "$SKITTERFALL_BUILD" --prefix /usr >"$session/install.log" 2>&1 \
        || { cat "$session/install.log" >&2; fail "cmake --install failed"; }
    echo "$stage"
}

# The entries of a listing, "MODE PATH" a line (find's %M %P, or tar -tv),
# whose modes are not Debian's, each with the mode it should have: folders
# drwxr-xr-x, the programs in games/, bin/ or libexec/ -rwxr-xr-x, and
# every other file -rw-r--r--. Links have no mode of their own.
wrong_modes() {
    awk 'NF >= 2 && $1 !~ /^l/ {
        if ($1 ~ /^d/) want = "drwxr-xr-x"
        else if ($NF ~ /(^|\/)(games|bin|libexec)\//) want = "-rwxr-xr-x"
        else want = "-rw-r--r--"
        if ($1 != want) print $NF, $1, "rather than", want
    }'
}

# The files and folders in a Debian package, "MODE PATH" a line.
package_modes() { dpkg-deb --fsys-tarfile "$1" | tar -tv | awk '{ print $1, $NF }'; }

# A clone of the source's last commit in a folder, as a user makes one, its
# files dated the given number of hours back, as a clone made then would be.
#   clone_source FOLDER [HOURS]
clone_source() {
    local commit
    commit=$(git -C "$SKITTERFALL_SOURCE" rev-parse --verify HEAD) || fail "the source is no git checkout"
    git clone --quiet --no-hardlinks --no-checkout "$SKITTERFALL_SOURCE" "$1" || fail "git clone failed"
    git -C "$1" checkout --quiet --detach "$commit" || fail "the clone has no $commit"
    [ "${2:-0}" -eq 0 ] || find "$1" -exec touch -h -d "@$(($(date +%s) - $2 * 3600))" {} +
}
