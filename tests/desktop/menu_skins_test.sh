#!/usr/bin/env bash
# The context menu on the real monitor: a right click on the window opens it
# at the pointer with its Japanese items, each reached by its mnemonic; a skin
# the user added to their data folder is listed after the program's own, and
# choosing it switches the window to that skin, which is saved at exit.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

desktop_start
export XDG_DATA_HOME=$DESKTOP_DIR/data
user_skins="$XDG_DATA_HOME/Ostrel Monitor/skin"
mkdir -p "$user_skins"
cp -r "$MONITOR_BIN/skin/Sidebar" "$user_skins/Mine"
monitor_prepare '[Generic]\nWinPosX=120\nWinPosY=90\n'
monitor_start
monitor_wait_skin_at 120 90 20 || desktop_fail "the Default skin does not show"

# 表示(&V) and 透明度(&L) open their submenus; Esc closes one level at a time.
menu_open 180 150
menu_key v 2
menu_key Escape 1
menu_key l 2
menu_key Escape 1
menu_key Escape 0

# スキン(&S): the user's skin is the last one, above the first as the menu wraps.
menu_open 180 150
menu_key s 2
menu_key Up 2
menu_key Return 0
size=$(identify -format '%w %h' "$user_skins/Mine/background.png")
read -r width height <<<"$size"
desktop_wait 20 monitor_window_of_size "$width" "$height" ||
    desktop_fail "the window did not take the chosen skin's size"
# Its left edge, half-way down, is the skin's own background.
y=$(( height / 2 ))
read -r r g b < <(menu_image_pixel "$user_skins/Mine/background.png" 0 "$y" 255)
desktop_wait_pixel 120 $(( 90 + y )) "$r" "$g" "$b" 3 10 || desktop_fail "the chosen skin is not drawn"

# 終了(&X) ends the program the orderly way, with the skin saved.
menu_open 150 200
xdotool key x
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "終了 did not end the monitor"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
[ "$(monitor_setting Skin)" = "Mine/skin.ini" ] || desktop_fail "the chosen skin was not saved"
echo "PASS"
