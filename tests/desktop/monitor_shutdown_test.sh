#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the monitor the orderly way: it exits 0 and
# its settings file holds the place the window was moved to.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
for signal in TERM INT HUP; do
    monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nLayer=0\n'
    monitor_start
    monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show"
    window=$(monitor_window) || desktop_fail "no window of the skin's size"
    xdotool windowmove "$window" 420 260
    monitor_wait_skin_at 420 260 20 || desktop_fail "the window did not move"
    kill -"$signal" "$MONITOR_PID"
    monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "SIG$signal did not end the monitor"
    [ "$MONITOR_STATUS" = 0 ] || desktop_fail "SIG$signal: exit status $MONITOR_STATUS"
    [ "$(monitor_setting WinPosX),$(monitor_setting WinPosY)" = "420,260" ] ||
        desktop_fail "SIG$signal saved the place $(monitor_setting WinPosX),$(monitor_setting WinPosY)"
    [ "$(monitor_setting Skin)" = "Default/skin.ini" ] || desktop_fail "SIG$signal: Skin not saved"
done
echo "PASS"
