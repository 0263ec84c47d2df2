#!/usr/bin/env bash
# A skin whose background image is missing: the monitor says so in message 24,
# shows the Default skin instead of an invisible window, writes one line on
# stderr naming the skin and the missing file, and the settings file it leaves
# names the Default skin, not the broken one.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
export XDG_DATA_HOME=$DESKTOP_DIR/data
broken="$XDG_DATA_HOME/Ostrel Monitor/skin/Broken"
mkdir -p "$broken"
printf '[Information]\nSkinName=Broken\n[Background]\nBitmap=missing.png\n' >"$broken/skin.ini"
monitor_prepare '[Generic]\nWinPosX=300\nWinPosY=150\nSkin=Broken/skin.ini\n'
OSTREL_SHOWN_TEXTS=$DESKTOP_DIR/shown.txt monitor_start
desktop_wait 20 one_message_box || desktop_fail "no message box about the skin"
grep -qxF 'message: スキンが見つかりません。デフォルトスキンを読み込みます。' "$DESKTOP_DIR/shown.txt" ||
    desktop_fail "not message 24: $(cat "$DESKTOP_DIR/shown.txt")"
xdotool windowactivate --sync "$(message_boxes)" key Return
desktop_wait 20 no_message_box || desktop_fail "the message box did not close"
monitor_wait_skin_at 300 150 20 || desktop_fail "the Default skin does not show"

grep -F "$broken/skin.ini" "$DESKTOP_DIR/monitor.log" | grep -qF "missing.png" ||
    desktop_fail "stderr does not name the skin and its missing image: $(cat "$DESKTOP_DIR/monitor.log")"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$(monitor_setting Skin)" = "Default/skin.ini" ] ||
    desktop_fail "the setting reads $(monitor_setting Skin)"
echo "PASS"
