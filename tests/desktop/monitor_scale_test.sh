#!/usr/bin/env bash
# The monitor on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2): the
# skin shows at twice its size, each skin pixel as 2 x 2 screen pixels; a
# click on the skin's minimise button hits that button; a drag moves the
# window by half the screen pixels the pointer went; the Size submenu's 100 %
# shows the skin at its own size in device pixels, where its buttons are hit
# again; the place is saved in the screen's device-independent pixels and
# the size under its own key.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

desktop_start
export QT_SCALE_FACTOR=2
monitor_prepare '[Generic]\nWinPosX=20\nWinPosY=20\n'
monitor_start

# Skin points where only the background is drawn: the left, top and right
# edges and one inside.
probes="$MONITOR_SKIN_PROBES 231,166"
# Every probe's skin pixel covers the 2 x 2 screen pixels at twice its place.
skin_twice_at() {  # LEFT TOP SECONDS: the window's corner in device-independent pixels
    local probe x y r g b
    for probe in $probes; do
        x=${probe%,*}
        y=${probe#*,}
        read -r r g b < <(monitor_skin_pixel "$x" "$y")
        for d in 0 1; do
            desktop_wait_pixel $(( 2 * ($1 + x) + d )) $(( 2 * ($2 + y) + d )) "$r" "$g" "$b" 3 "$3" ||
                return 1
        done
    done
}
skin_twice_at 20 20 20 || desktop_fail "the skin does not show at twice its size"
desktop_wait 10 monitor_mapped_window || desktop_fail "no window is mapped"

# The minimise button spans skin x 184..201, y 7..24 (54 x 18 pixels in
# three frames): its middle is at screen 2 x (20 + 193), 2 x (20 + 16).
xdotool mousemove 426 72 click 1
hidden() { ! monitor_mapped_window >/dev/null; }
desktop_wait 10 hidden || desktop_fail "a click on the minimise button did not minimise"
"$MONITOR_BIN/ostrel-monitor" || desktop_fail "a second start failed"
skin_twice_at 20 20 10 || desktop_fail "the window did not come back in its place"

# Pressed on the background at skin (116, 139); 120 x 40 screen pixels are
# 60 x 20 of the window's.
xdotool mousemove 272 318 mousedown 1
xdotool mousemove 392 358
skin_twice_at 80 40 10 || desktop_fail "the drag did not move the window by half the pointer's way"
xdotool mouseup 1

# サイズ(&Z) opens on 画面に合わせる (follow the screen); 100 % is next: a skin
# pixel on one device pixel. The window is nearer the screen's bottom than
# its top, so its bottom edge stays: at 2 x (40 + 332) = 744, the top now at
# 744 - 332 = 412 (206 of Qt's pixels).
# At twice the size the menu does not fit below the pointer; Qt moves it.
xdotool click 3
menu_wait_popups 1 || desktop_fail "the menu did not open"
menu_key z 2
menu_key Down 2
menu_key Return 0
monitor_wait_skin_at 160 412 10 || desktop_fail "100 % does not show the skin at its own size"
# The minimise button's middle, skin (193, 16), is now at 160 + 193, 412 + 16.
xdotool mousemove 353 428 click 1
desktop_wait 10 hidden || desktop_fail "at 100 % a click on the minimise button did not minimise"
"$MONITOR_BIN/ostrel-monitor" || desktop_fail "a second start failed"
monitor_wait_skin_at 160 412 10 || desktop_fail "the window did not come back at 100 %"

kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end on SIGTERM"
[ "$(monitor_setting WinPosX)" = 80 ] || desktop_fail "the left edge saved is $(monitor_setting WinPosX)"
[ "$(monitor_setting WinPosY)" = 206 ] || desktop_fail "the top edge saved is $(monitor_setting WinPosY)"
[ "$(monitor_setting WinScale)" = 100 ] || desktop_fail "the size was not saved"
echo "PASS"
