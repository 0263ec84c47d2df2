#!/usr/bin/env bash
# The transparency and view submenus on the real monitor: 50 % makes the
# whole window half transparent over the wallpaper, and 壁紙にする (wallpaper)
# puts it at the bottom and lets clicks through to the desktop below; both
# are saved at exit.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

desktop_start
monitor_prepare '[Generic]\nWinPosX=120\nWinPosY=90\n'
monitor_start
monitor_wait_skin_at 120 90 20 || desktop_fail "the Default skin does not show"
window=$(monitor_window) || desktop_fail "no window of the skin's size"
background=$MONITOR_BIN/skin/Default/background.png

# 透明度(&L) opens on 0 %; 50 % is eight levels further down.
menu_open 180 150
menu_key l 2
for _ in 1 2 3 4 5 6 7 8; do menu_key Down 2; done
menu_key Return 0
# The window's alpha for 50 % is trunc(50 x 2.55 + 0.5) = 127 of 255.
for probe in $MONITOR_SKIN_PROBES; do
    x=${probe%,*}
    y=${probe#*,}
    read -r r g b < <(menu_image_pixel "$background" "$x" "$y" 127)
    desktop_wait_pixel $(( 120 + x )) $(( 90 + y )) "$r" "$g" "$b" 3 10 ||
        desktop_fail "50 % does not halve the window's alpha at $probe"
done

# 表示(&V) opens on 通常 (normal); 壁紙にする is the sixth item.
menu_open 180 150
menu_key v 2
for _ in 1 2 3 4 5; do menu_key Down 2; done
menu_key Return 0
desktop_wait 10 bash -c "xprop -id $window _NET_WM_STATE | grep _NET_WM_STATE_BELOW" ||
    desktop_fail "the wallpaper mode does not keep the window at the bottom"

root=$(( $(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p') ))
pointer_on_root() { [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$root" ]; }
xdotool mousemove 181 151
desktop_wait 10 pointer_on_root || desktop_fail "the window still takes the pointer"
# A right click reaches the desktop: the window manager's own menu opens there.
wm_menu_at_pointer() { xwininfo -root -children | grep -v ostrel | grep -q '+181+151 '; }
xdotool click 3
desktop_wait 10 wm_menu_at_pointer || desktop_fail "the click did not reach the desktop"
xdotool key Escape

kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end on SIGTERM"
[ "$(monitor_setting Layer)" = 50 ] || desktop_fail "the transparency was not saved"
[ "$(monitor_setting WinView)" = 18 ] || desktop_fail "the view mode was not saved"
echo "PASS"
