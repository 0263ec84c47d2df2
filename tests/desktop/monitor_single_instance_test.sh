#!/usr/bin/env bash
# One monitor per user and session: a second start exits 0 at once, and the
# running monitor comes forward, over a window that covered it, or out of
# its minimised state.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

# second_start [DISPLAY text]: the same server, however DISPLAY writes it.
second_start() {
    local second display=${1:-$DISPLAY}
    DISPLAY=$display "$MONITOR_BIN/ostrel-monitor" >>"$DESKTOP_DIR/second.log" 2>&1 &
    second=$!
    desktop_track "$second"
    monitor_wait_exit "$second" 20 || desktop_fail "the second start did not end"
    [ "$MONITOR_STATUS" = 0 ] || desktop_fail "the second start ended with $MONITOR_STATUS"
}

desktop_start
desktop_start_tray

# Covered by another window, the monitor comes back to the front.
monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\n'
monitor_start
first=$MONITOR_PID
monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show"
xmessage -geometry 600x500+50+50 -bg '#ff0000' "cover" &
desktop_track $!
desktop_wait_pixel 216 239 255 0 0 2 20 || desktop_fail "the covering window did not show"
second_start
monitor_wait_skin_at 100 100 20 255 0 0 || desktop_fail "the running monitor did not come forward"
kill -0 "$first" || desktop_fail "the running monitor ended"
kill -TERM "$first"
monitor_wait_exit "$first" 20 || desktop_fail "the monitor did not end"

# Minimised, it is restored.
monitor_prepare '[Generic]\nWinPosX=700\nWinPosY=100\nWinMin=1\n'
monitor_start
desktop_wait 20 monitor_icon_docked || desktop_fail "the minimised monitor did not start"
desktop_wait_pixel 816 239 0 0 255 2 5 || desktop_fail "the minimised monitor shows"
second_start
monitor_wait_skin_at 700 100 20 || desktop_fail "the minimised monitor was not restored"

# ":N", ":N.0" and "unix:N" name one X server, so they share one monitor.
number=${DISPLAY#*:}
number=${number%%.*}
for spelling in ":$number.0" "unix:$number" "unix:$number.0"; do
    second_start "$spelling"
    kill -0 "$MONITOR_PID" || desktop_fail "the running monitor ended at $spelling"
done
echo "PASS"
