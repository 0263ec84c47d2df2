#!/usr/bin/env bash
# The monitor's global hotkeys: with hotkeys on, Ctrl+Shift+F5 reloads the
# skin wherever the focus is; a combination another client holds at start-up
# is reported with a message box, and that entry alone is saved disabled.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
# A one-colour skin of the user's, whose picture the test changes on disk.
export XDG_DATA_HOME=$DESKTOP_DIR/data
plain="$XDG_DATA_HOME/Ostrel Monitor/skin/Plain"
mkdir -p "$plain"
printf '[Background]\r\nBitmap=back.png\r\n' >"$plain/skin.ini"
paint() { convert -size 80x40 "xc:$1" "PNG32:$plain/back.png.new" && mv "$plain/back.png.new" "$plain/back.png"; }
paint '#ff0000'
settings='[Generic]\nWinPosX=100\nWinPosY=100\nLayer=0\nSkin=Plain/skin.ini\n[HotKey]\nEnable=1\n'

monitor_prepare "$settings"
monitor_start
desktop_wait_pixel 140 120 255 0 0 2 20 || desktop_fail "the plain skin did not show"
paint '#00ff00'
xdotool key ctrl+shift+F5
desktop_wait_pixel 140 120 0 255 0 2 10 || desktop_fail "Ctrl+Shift+F5 did not reload the skin"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"

# Another client holds Ctrl+Shift+F5 (id 2, Ctrl+Shift 6, F5 116).
"$MONITOR_BIN/ostrel_hotkey_tray_probe" 2:6:116 >"$DESKTOP_DIR/holder.log" 2>&1 &
desktop_track $!
desktop_wait_line "$DESKTOP_DIR/holder.log" '^ready$' 20 >/dev/null || desktop_fail "the holder did not start"
grep -qx 'registered 2 1' "$DESKTOP_DIR/holder.log" || desktop_fail "the holder has no grab"

monitor_prepare "$settings"
monitor_start
message_box() { xdotool search --all --pid "$MONITOR_PID" --name '^Ostrel Monitor$' | head -1 | grep .; }
desktop_wait 20 message_box || desktop_fail "no message about the refused hotkey"
box=$(message_box)
desktop_wait 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $box ]" || desktop_fail "the message has no focus"
xdotool key Return
desktop_wait_pixel 140 120 0 255 0 2 20 || desktop_fail "the monitor did not go on after the message"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
hotkey() { sed -n "/^\[HotKey\]/,/^\[/s/^$1=//p" "$(monitor_settings_file)" | tr -d '\r'; }
for entry in "Function1=1,Ctrl + Shift + /" "Function2=1,Ctrl + Shift + _" \
    "Function3=0,Ctrl + Shift + F5" "Function4=1,Ctrl + Shift + F6"; do
    [ "$(hotkey "${entry%%=*}")" = "${entry#*=}" ] ||
        desktop_fail "saved ${entry%%=*}=$(hotkey "${entry%%=*}"), wanted ${entry#*=}"
done
echo "PASS"
