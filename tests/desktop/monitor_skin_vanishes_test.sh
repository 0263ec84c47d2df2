#!/usr/bin/env bash
# The active skin's folder renamed or deleted while the monitor runs: the next
# reload says the skin is missing, falls back to the Default skin, and the
# monitor goes on and ends normally.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

message_boxes() { xdotool search --onlyvisible --name '^Ostrel Monitor$' 2>/dev/null; }
one_message_box() { [ "$(message_boxes | wc -l)" = 1 ]; }
no_message_box() { ! message_boxes >/dev/null; }
compact_window() {
    monitor_window_of_size $(identify -format '%w %h' "$MONITOR_BIN/skin/Compact/body.png")
}

desktop_start
export XDG_DATA_HOME=$DESKTOP_DIR/data
skins="$XDG_DATA_HOME/Ostrel Monitor/skin"
for way in rename delete; do
    rm -rf "$skins"
    mkdir -p "$skins"
    cp -r "$MONITOR_BIN/skin/Compact" "$skins/Mine"
    monitor_prepare '[Generic]\nWinPosX=300\nWinPosY=150\nSkin=Mine/skin.ini\n[HotKey]\nEnable=1\n'
    monitor_start
    desktop_wait 20 compact_window || desktop_fail "$way: the user's skin does not show"
    case $way in
        rename) mv "$skins/Mine" "$skins/Mine.old" ;;
        delete) rm -rf "$skins/Mine" ;;
    esac
    # Ctrl + Shift + F5 is the reload hotkey unless the user changes it.
    xdotool key ctrl+shift+F5
    desktop_wait 20 one_message_box || desktop_fail "$way: no message about the missing skin"
    xdotool windowactivate --sync "$(message_boxes)" key Return
    desktop_wait 20 no_message_box || desktop_fail "$way: the message box did not close"
    monitor_window >/dev/null || desktop_fail "$way: the Default skin does not show"
    kill -0 "$MONITOR_PID" || desktop_fail "$way: the monitor ended"
    kill -TERM "$MONITOR_PID"
    monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "$way: the monitor did not end"
    [ "$MONITOR_STATUS" = 0 ] || desktop_fail "$way: exit status $MONITOR_STATUS"
    [ "$(monitor_setting Skin)" = "Default/skin.ini" ] ||
        desktop_fail "$way: the setting reads $(monitor_setting Skin)"
done
echo "PASS"
