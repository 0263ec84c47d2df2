#!/usr/bin/env bash
# Dragging the monitor with the left button: an edge 9 pixels from the work
# area's edge snaps onto it, one 10 pixels away does not; at exit the settings
# file holds the place the drag left. The window is in the bottom view mode: it
# leaves the bottom layer while it is dragged and goes back at the release.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nLayer=0\nWinView=2\n'
monitor_start
monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show"
window=$(monitor_window) || desktop_fail "no window of the skin's size"
below() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW; }
above() { ! below; }
desktop_wait 10 below || desktop_fail "the bottom view mode does not keep the window below"
read -r width height <<<"$(identify -format '%w %h' "$MONITOR_BIN/skin/Default/background.png")"

# The press lands on the background, away from the skin's buttons.
grab_x=116 grab_y=139
xdotool mousemove $(( 100 + grab_x )) $(( 100 + grab_y )) mousedown 1
desktop_wait 10 above || desktop_fail "a drag does not lift the window out of the bottom layer"
# wanted left, wanted top, where the window ends up (the screen is 1024 x 768)
while read -r left top end_left end_top; do
    xdotool mousemove $(( left + grab_x )) $(( top + grab_y ))
    monitor_wait_skin_at "$end_left" "$end_top" 10 ||
        desktop_fail "dragged to $left,$top: not at $end_left,$end_top"
done <<EOF_MOVES
9 100 0 100
10 100 10 100
10 $(( 768 - height - 9 )) 10 $(( 768 - height ))
10 $(( 768 - height - 10 )) 10 $(( 768 - height - 10 ))
$(( 1024 - width - 9 )) 200 $(( 1024 - width )) 200
$(( 1024 - width - 10 )) 9 $(( 1024 - width - 10 )) 0
EOF_MOVES
xdotool mouseup 1
desktop_wait 10 below || desktop_fail "the window did not go back to the bottom after the drag"
left=$(( 1024 - width - 10 )) top=0

kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
[ "$(monitor_setting WinPosX),$(monitor_setting WinPosY)" = "$left,$top" ] ||
    desktop_fail "saved $(monitor_setting WinPosX),$(monitor_setting WinPosY), not $left,$top"
echo "PASS"
