#!/usr/bin/env bash
# A Skin setting that names a missing folder: the monitor says so in one
# message box captioned with its name, then shows the Default skin in its
# place, and saves the setting naming the Default skin.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
monitor_prepare '[Generic]\nWinPosX=300\nWinPosY=150\nSkin=Missing/skin.ini\n'
monitor_start
desktop_wait 20 one_message_box || desktop_fail "no message box about the missing skin"
box=$(message_boxes)
# The window waits for the answer before it shows.
desktop_wait_pixel 416 470 0 0 255 2 5 || desktop_fail "the window showed before the answer"
xdotool windowactivate --sync "$box" key Return
desktop_wait 20 no_message_box || desktop_fail "the message box did not close"
monitor_wait_skin_at 300 150 20 || desktop_fail "the Default skin does not show"
one_message_box && desktop_fail "a second message box opened"

kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$(monitor_setting Skin)" = "Default/skin.ini" ] ||
    desktop_fail "the setting reads $(monitor_setting Skin)"
echo "PASS"
