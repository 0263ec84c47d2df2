#!/usr/bin/env bash
# The X server goes away under a running monitor right after the window was
# dragged to a new place: the program says so on stderr, saves and exits,
# and the settings file holds the new place and every section, whole.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
xvfb_pid=${DESKTOP_PIDS[0]}
monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nWinView=1\n[HotKey]\nEnable=0\n'
monitor_start
monitor_wait_skin_at 100 100 20 || desktop_fail "the monitor did not show"
window=$(monitor_window) || desktop_fail "no window of the skin's size"

at() {  # LEFT TOP: the window's top-left corner is there
    local info
    info=$(xwininfo -id "$window") || return 1
    grep -q "Absolute upper-left X: *$1\$" <<<"$info" && grep -q "Absolute upper-left Y: *$2\$" <<<"$info"
}
desktop_wait 20 at 100 100 || desktop_fail "the window is not at its saved place"

# Pressed on the background, away from the skin's buttons.
xdotool mousemove 216 239 mousedown 1
xdotool mousemove 416 389
desktop_wait 10 at 300 250 || desktop_fail "the drag did not move the window"
xdotool mouseup 1
kill -KILL "$xvfb_pid"

monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end without its X server"
case $MONITOR_STATUS in
    0|1) ;;
    *) desktop_fail "the monitor died with status $MONITOR_STATUS" ;;
esac
# In the monitor's language, Japanese here.
grep -q 'ostrel-monitor: ディスプレイとの接続が切れました。設定を保存して終了します' \
    "$DESKTOP_DIR/monitor.log" || desktop_fail "no word of the lost connection on stderr"

file=$(monitor_settings_file)
[ "$(monitor_setting WinPosX)" = 300 ] || desktop_fail "the new left edge was not saved"
[ "$(monitor_setting WinPosY)" = 250 ] || desktop_fail "the new top edge was not saved"
[ "$(monitor_setting WinView)" = 1 ] || desktop_fail "the view mode was lost"
for key in '^\[Generic\]' '^WinMin=' '^\[Network\]' '^Interface20=' '^\[Disk\]' '^DriveZ=' \
    '^\[HotKey\]' '^Function4='; do
    grep -q "$key" "$file" || desktop_fail "the settings file lacks $key"
done
[ -z "$(tail -c 1 "$file")" ] || desktop_fail "the settings file does not end with its last line"
echo "PASS"
