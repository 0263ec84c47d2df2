#!/usr/bin/env bash
# The startup entry through the Options submenu on the real monitor: 登録
# (register) asks first and writes the autostart entry only after Yes, 削除
# (remove) asks and deletes it; 終了 (exit) then ends the program with the
# settings saved.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

desktop_start
monitor_prepare '[Generic]\nWinPosX=120\nWinPosY=90\n'
entry="$XDG_CONFIG_HOME/autostart/Ostrel Monitor.desktop"
monitor_start
monitor_wait_skin_at 120 90 20 || desktop_fail "the Default skin does not show"

# オプション(&O), スタートアップ(&U), then the item; its question box is
# one more window of the program, answered from the keyboard.
startup_item() {  # KEY ANSWER_KEY
    menu_open 180 150
    menu_key o 2
    menu_key u 3
    menu_key "$1" 1
    xdotool key "$2"
    menu_wait_closed || desktop_fail "the question did not close"
}

startup_item a Escape
[ ! -e "$entry" ] || desktop_fail "the entry was written after No"
startup_item a Return
[ -f "$entry" ] || desktop_fail "the entry was not written after Yes"
grep -qx "Exec=\"$(cd "$MONITOR_BIN" && pwd -P)/ostrel-monitor\"" "$entry" ||
    desktop_fail "the entry does not start the program: $(cat "$entry")"
grep -qx "Name=Ostrel Monitor" "$entry" || desktop_fail "the entry is not named after the program"
grep -qx "Icon=ostrel-monitor" "$entry" || desktop_fail "the entry has no icon: $(cat "$entry")"
startup_item d Escape
[ -f "$entry" ] || desktop_fail "the entry was deleted after No"
startup_item d Return
[ ! -e "$entry" ] || desktop_fail "the entry was not deleted after Yes"

# A setting changed in this run (位置を固定, the position lock, is the last
# item of 表示) is in the file once 終了 has ended the program.
menu_open 180 150
menu_key v 2
menu_key Up 2
menu_key Return 0
menu_open 180 150
xdotool key x
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "終了 did not end the monitor"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
[ "$(monitor_setting WinLock)" = 1 ] || desktop_fail "the settings were not saved at exit"
echo "PASS"
