#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The real game under a desktop theme, as a player of that desktop starts it,
# opens every window it shows in a game, and every text of every window reads
# dark on a light background, with a contrast of at least 4.5:1 (WCAG AA):
#   theme_contrast.sh [THEME]     (default: $E2E_THEME)
#   gtk3-dark    Qt's GTK platform theme with Adwaita's dark variant, as GNOME
#                gives it to Qt programs
#   qt6ct-dark   qt6ct with its "darker" colour scheme on Fusion, as a desktop's
#                dark colour scheme reaches Qt programs
#   default      no platform theme
# What it reads where each text is shown is printed: the darkest pixel (0
# black to 255 white), whether the text is darker than its background, and
# the contrast; then each window's darkest and weakest. With E2E_LOOK_SHOTS set to a folder, the pictures of
# the windows are kept there.
source "$(dirname "$0")/session.sh"

theme=${1:-${E2E_THEME:?theme_contrast.sh needs a theme}}
shots=${E2E_LOOK_SHOTS:-$session/shots}
mkdir -p "$shots"
failures=()

case $theme in
gtk3-dark)
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    ;;
qt6ct-dark)
    export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$session/config
    scheme=$(ls /usr/share/qt6ct/colors/darker.conf 2>/dev/null) || fail "qt6ct's darker colour scheme is not installed"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    ;;
default)
    unset QT_QPA_PLATFORMTHEME
    ;;
*) fail "no such theme: $theme" ;;
esac

# One line per pixel of a picture: its luminance (WCAG) and its grey value,
# 0 to 255. In sRGB, since ImageMagick 7 (Debian 13's) writes a grey
# picture, as a crop of black text on white is, with one value a pixel.
pixels() {
    convert "$1" -colorspace sRGB -depth 8 txt:- | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | awk '{
        l = 0
        for (i = 1; i <= 3; i++) {
            c = $i / 255
            c = c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
            l += (i == 1 ? 0.2126 : i == 2 ? 0.7152 : 0.0722) * c
        }
        printf "%.6f %d\n", l, 0.2126 * $1 + 0.7152 * $2 + 0.0722 * $3 + 0.5
    }'
}

# Of the pixels of one text's room: the background, its most common luminance,
# and the text, the pixel that differs from it most. Prints the room's
# darkest grey value, the contrast and whether the text is the darker.
#   text_contrast PICTURE
text_contrast() {
    pixels "$1" | awk 'BEGIN { darkest = 255 } { n[$1]++; if ($2 < darkest) darkest = $2 }
        END {
            for (l in n) if (n[l] > most) { most = n[l]; back = l }
            best = 1
            for (l in n) {
                hi = l > back ? l : back; lo = l > back ? back : l
                r = (hi + 0.05) / (lo + 0.05)
                if (r > best) { best = r; text = l }
            }
            printf "%d %.2f %s\n", darkest, best, (text < back ? "dark" : "light")
        }'
}

# Checks every text a window shows, as the probe found them, on a picture of
# the window's own area, and prints the window's darkest text pixel.
#   check_texts ID TITLE NAME
check_texts() {
    local id=$1 title=$2 name=$3 picture=$shots/$3.png rects darkest=255 weakest=99 x y w h
    sleep 0.5
    import -window "$id" "$picture"
    rects=$(awk -F'\t' -v t="$title" '$1 == "Text" && $2 == t { print $3 }' "$window_log" | sort -u)
    [ -n "$rects" ] || fail "the probe found no text in \"$title\""
    while IFS=, read -r x y w h; do
        # Three pixels in from the room's edges, past a button's or a box's
        # frame and the focus mark inside a button's.
        convert "$picture" -crop "$((w - 6))x$((h - 6))+$((x + 3))+$((y + 3))" +repage "$session/text.png"
        read -r grey ratio shade < <(text_contrast "$session/text.png")
        printf '    %s at %s,%s (%sx%s): darkest %3d, %s text, contrast %s:1\n' "$name" "$x" "$y" "$w" "$h" \
            "$grey" "$shade" "$ratio"
        [ "$grey" -lt "$darkest" ] && darkest=$grey
        awk -v r="$ratio" -v m="$weakest" 'BEGIN { exit !(r < m) }' && weakest=$ratio
        if [ "$shade" != dark ] || awk -v r="$ratio" 'BEGIN { exit !(r < 4.5) }'; then
            failures+=("$name: the text at $x,$y (${w}x$h) is $shade, contrast $ratio:1")
        fi
    done <<<"$rects"
    printf '%-12s %-22s darkest text pixel %3d, weakest contrast %5.2f:1\n' "$theme" "$name" "$darkest" "$weakest"
}

# An open menu is a popup with no title bar, which the probe names.
popup_of() { awk -F'\t' -v t="$1" '$1 == "Popup" && $2 == t { id = $3 } END { print id }' "$window_log"; }
has_popup() { [ -n "$(popup_of "$1")" ]; }

start_x
start_wm
folder=$(new_play_folder)
start_game "$folder"

step splash
wait_window "Welcome!"
import -window "$window" "$shots/splash.png"
click_at "$window" 200 100
wait_window "Skitterfall"
game=$window
xdotool mousemove 0 0
# Paused, so that nothing moves until the level select starts the game anew.
press_keys "$game" alt+p

step main
check_texts "$game" Skitterfall main
# Opened with the pointer, which then leaves it, so that no item is
# selected: a selected item reads light on the selection's colour.
click_at "$game" 15 10
xdotool mousemove 0 0
wait_until 10 "the File menu" has_popup "&File"
check_texts "$(popup_of "&File")" "&File" menu
press_keys "$game" Escape

step help
press_keys "$game" F1
wait_window Help
check_texts "$window" Help help
press_keys "$window" Return
wait_gone Help

step about
press_keys "$game" alt+h
sleep 0.3
press_keys "$game" a
wait_window About
check_texts "$window" About about
press_keys "$window" Return
wait_gone About

step scores
press_keys "$game" ctrl+v
wait_window "High Scores"
check_texts "$window" "High Scores" scores
press_keys "$window" Return
wait_gone "High Scores"

step level_select
press_keys "$game" ctrl+c
wait_window Cheat
type_text "$window" 30
check_texts "$window" Cheat level_select
press_keys "$window" Return
wait_gone Cheat

# Idle at level 30, the game is lost within seconds, or a little more on a
# busy machine.
step loss
wait_window "YOU LOSE!!!" 60
check_texts "$window" "YOU LOSE!!!" you_lose
press_keys "$window" Return

step name
name_title="You got a high score! Type in your name..."
wait_window "$name_title"
type_text "$window" "Dora Dark"
check_texts "$window" "$name_title" name
press_keys "$window" Return

step score_row
wait_window "High Scores"
# The probe logs a window's texts each time it is shown: only the table's
# second showing has the new row, which the check covers with the rest.
check_texts "$window" "High Scores" scores_with_row
press_keys "$window" Return
wait_gone "High Scores"

step exit
press_keys "$game" ctrl+q
expect_exit 0
if [ ${#failures[@]} -gt 0 ]; then
    printf '%s\n' "${failures[@]}" >&2
    fail "${#failures[@]} texts do not read dark on light under $theme"
fi
