#!/usr/bin/env bash
# The skin's buttons on the real monitor: the Exit button shows its hover
# frame under the cursor and its pressed frame while the left button is held;
# a press on it never drags the window, and leaving before the release does
# nothing; a click on it ends the program. The SkinChange button loads the
# skin it names.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nLayer=0\n'
monitor_start
monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show"

# The Default skin's Exit button stands at (204, 7) with three 18-pixel frames;
# (4, 9) of a frame tells them apart.
button_x=204 button_y=7 spot_x=4 spot_y=9
frame_pixel() {  # FRAME: prints "R G B" of that frame's spot over the wallpaper
    local r g b a
    read -r r g b a < <(convert "$MONITOR_BIN/skin/Default/button_close.png" \
        -crop "1x1+$(( $1 * 18 + spot_x ))+$spot_y" +repage -depth 8 txt:- |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p')
    echo "$(( r * a / 255 )) $(( g * a / 255 )) $(( (b * a + 255 * (255 - a)) / 255 ))"
}
for frame in 0 1 2; do read -r -a "colour$frame" < <(frame_pixel "$frame"); done
[ "${colour0[*]}" != "${colour1[*]}" ] && [ "${colour1[*]}" != "${colour2[*]}" ] ||
    desktop_fail "the frames do not differ at the spot"
spot=($(( 100 + button_x + spot_x )) $(( 100 + button_y + spot_y )))
shows_frame() {  # FRAME WHAT
    local -n colour="colour$1"
    desktop_wait_pixel "${spot[@]}" "${colour[@]}" 3 10 || desktop_fail "$2: not frame $1"
}

shows_frame 0 "away from the button"
over=($(( 100 + button_x + 9 )) $(( 100 + button_y + 9 )))
xdotool mousemove "${over[@]}"
shows_frame 1 "under the cursor"
xdotool mousedown 1
shows_frame 2 "pressed"
xdotool mousemove $(( 100 + 116 )) $(( 100 + 139 ))
shows_frame 0 "pressed and left"
xdotool mouseup 1
monitor_wait_skin_at 100 100 10 || desktop_fail "a press on the button moved the window"
ps -o stat= -p "$MONITOR_PID" | grep -qv Z || desktop_fail "a release off the button ended the monitor"

# The SkinChange button at (164, 7) names Compact, which is no folder inside
# Default: the sibling skin is loaded and kept.
window=$(monitor_window) || desktop_fail "no window of the skin's size"
read -r compact_w compact_h <<<"$(identify -format '%w %h' "$MONITOR_BIN/skin/Compact/body.png")"
is_compact() { xwininfo -id "$window" | grep -q "geometry ${compact_w}x${compact_h}[+-]"; }
xdotool mousemove $(( 100 + 173 )) $(( 100 + 16 )) click 1
desktop_wait 10 is_compact || desktop_fail "the SkinChange button did not load Compact"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$(monitor_setting Skin)" = "Compact/skin.ini" ] || desktop_fail "saved the skin $(monitor_setting Skin)"

monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nLayer=0\n'
monitor_start
monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show again"
xdotool mousemove "${over[@]}" click 1
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the Exit button did not end the monitor"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
echo "PASS"
