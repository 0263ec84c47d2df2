#!/usr/bin/env bash
# The monitor starts on a desktop that has no notification area yet: the
# Default skin appears where the settings file put it, its transparent
# corners show the wallpaper, it has no task bar entry, it shares no image
# memory with the server, and its icon docks once a notification area starts.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
monitor_prepare '[Generic]\nWinPosX=120\nWinPosY=90\n'
monitor_start

monitor_wait_skin_at 120 90 20 || desktop_fail "the skin does not show at WinPosX, WinPosY"
read -r r g b < <(monitor_skin_pixel 0 0)
[ "$r $g $b" = "0 0 255" ] || desktop_fail "the skin's corner is not transparent"
desktop_wait_pixel 120 90 0 0 255 2 10 || desktop_fail "the corner does not show the wallpaper"

# The window's pixels go over the connection: no image shared with the
# server, whose every paint would wait for it.
if grep -E 'memfd:xorg|SYSV' "/proc/$MONITOR_PID/maps"; then
    desktop_fail "the window paints through shared memory"
fi

window=$(monitor_window) || desktop_fail "no window of the skin's size"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    desktop_fail "the window would get a task bar entry"

desktop_start_tray
desktop_wait 20 monitor_icon_docked || desktop_fail "the icon did not dock in the notification area"

kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end on SIGTERM"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
echo "PASS"
