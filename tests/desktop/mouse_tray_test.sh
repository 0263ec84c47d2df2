#!/usr/bin/env bash
# The monitor's icon in the notification area: a double click hides the
# window, a second one shows it again.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
desktop_start_tray
monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nLayer=0\n'
monitor_start
monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show"
desktop_wait 20 monitor_icon_docked || desktop_fail "the icon did not dock"
window=$(monitor_window) || desktop_fail "no window of the skin's size"

mapped() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
unmapped() { ! mapped; }

read -r x y < <(desktop_icon_spot ostrel-monitor) || desktop_fail "the icon has no place"
xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
desktop_wait 10 unmapped || desktop_fail "a double click did not hide the window"
# A double click starts afresh: its first click never pairs with the last one.
xdotool click --repeat 2 --delay 60 1
desktop_wait 10 mapped || desktop_fail "a second double click did not show the window"
monitor_wait_skin_at 100 100 10 || desktop_fail "the window came back elsewhere"
echo "PASS"
