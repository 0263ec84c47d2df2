#!/usr/bin/env bash
# The Qt window layer on a real X server: a pushed frame reaches the screen
# with its alpha (blended by the compositor, or by the program itself over
# the wallpaper when none runs), holes show the desktop and let clicks
# through, hints for the task bar and stacking are set, click-through works,
# global key and pointer state is read, a starting notification area and the
# work area it takes are reported, a new wallpaper is blended in, and SIGTERM
# ends the orderly way.
set -euo pipefail
bin=${1:?folder of the built programs}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

desktop_start
log=$DESKTOP_DIR/probe.log
mkfifo "$DESKTOP_DIR/commands"
"$bin/ostrel_window_probe" <"$DESKTOP_DIR/commands" >"$log" 2>"$DESKTOP_DIR/probe.err" &
probe=$!
desktop_track "$probe"
exec 3>"$DESKTOP_DIR/commands"
seen=0

send() {  # COMMAND: waits until the probe has carried it out
    echo "$1" >&3
    seen=$(desktop_wait_line "$log" "^ok $1\$" 10 "$seen") || desktop_fail "probe did not do: $1"
}
ask() {  # COMMAND REGEX: puts the probe's answer to COMMAND in $said
    local from=$seen
    send "$1"
    local line
    line=$(desktop_line_number "$log" "$2" "$from") && (( line < seen )) ||
        desktop_fail "no answer to $1"
    said=$(sed -n "${line}p" "$log")
}
ask_until() {  # COMMAND REGEX WANTED: asks again until the answer is WANTED
    local deadline=$(( $(desktop_now_ms) + 10000 ))
    while :; do
        ask "$1" "$2"
        [ "$said" = "$3" ] && return 0
        (( $(desktop_now_ms) < deadline )) || return 1
    done
}
expect() {  # REGEX: puts the next matching line of the probe's output in $said
    local line
    line=$(desktop_wait_line "$log" "$1" 10 "$seen") || desktop_fail "probe never said: $1"
    seen=$line
    said=$(sed -n "${line}p" "$log")
}

desktop_wait_line "$log" '^ready$' 20 >/dev/null || desktop_fail "probe did not start"

# Window at (100,100): red x 100..159, hole x 160..219 y 100..139,
# half green x 160..219 y 140..179. The wallpaper is blue.
send "move 100 100"
send "push 255"
send "shownoactivate"
desktop_wait_pixel 110 110 255 0 0 2 10 || desktop_fail "opaque pixels do not show"
desktop_wait_pixel 200 110 0 0 255 2 10 || desktop_fail "the hole does not show the wallpaper"
desktop_wait_pixel 200 160 0 128 127 2 10 || desktop_fail "half alpha is not blended"

ask "status" '^status '
window=${said##* window }
[ -n "$window" ] || desktop_fail "no window id"
xprop -id "$window" _NET_WM_STATE | grep _NET_WM_STATE_SKIP_TASKBAR >/dev/null ||
    desktop_fail "the window would get a task bar entry"

# Clicks: the hole passes them on; the next press the window sees is the
# one on its opaque part, in client coordinates.
xdotool mousemove 200 110 click 1
xdotool mousemove 110 115 click 1
expect '^press '
[ "$said" = "press 10 15" ] || desktop_fail "press in the hole reached the window"

send "layer top"
desktop_wait 10 bash -c "xprop -id $window _NET_WM_STATE | grep _NET_WM_STATE_ABOVE" ||
    desktop_fail "topmost hint missing"
send "layer bottom"
desktop_wait 10 bash -c "xprop -id $window _NET_WM_STATE | grep _NET_WM_STATE_BELOW" ||
    desktop_fail "bottom hint missing"
send "layer normal"
desktop_wait 10 bash -c "! xprop -id $window _NET_WM_STATE | grep -E 'ABOVE|BELOW'" ||
    desktop_fail "stacking hints not cleared"

send "clickthrough 1"
xdotool mousemove 120 120 click 1
send "clickthrough 0"
xdotool mousemove 130 125 click 1
expect '^press '
[ "$said" = "press 30 25" ] || desktop_fail "click-through let a press reach the window"

# Global state, read while the pointer is away from the window. The probe
# trusts a reading for an hour unless a raw input event outdates it, so each
# change below is seen only through the raw events (the first, a warp, with
# the key press that comes with it).
xdotool mousemove 700 500 keydown shift
ask_until "input" '^input ' "input 700 500 1 shift 1 ctrl 0 left 0" ||
    desktop_fail "shift or the pointer position not read globally: $said"
xdotool keyup shift keydown ctrl
ask_until "input" '^input ' "input 700 500 1 shift 0 ctrl 1 left 0" ||
    desktop_fail "ctrl not read: $said"
xdotool keyup ctrl
ask_until "input" '^input ' "input 700 500 1 shift 0 ctrl 0 left 0" ||
    desktop_fail "ctrl's release not read: $said"
xdotool mousemove_relative 10 5  # a device motion, unlike a warp
ask_until "input" '^input ' "input 710 505 1 shift 0 ctrl 0 left 0" ||
    desktop_fail "a pointer move not read: $said"
xdotool mousedown 1
ask_until "input" '^input ' "input 710 505 1 shift 0 ctrl 0 left 1" ||
    desktop_fail "the left button not read: $said"
xdotool mouseup 1
ask_until "input" '^input ' "input 710 505 1 shift 0 ctrl 0 left 0" ||
    desktop_fail "the left button's release not read: $said"

# A notification area starting is announced, and its strut changes the work area.
# The two come in either order.
from=$seen
desktop_start_tray
for event in tray workarea; do
    desktop_wait_line "$log" "^$event\$" 10 "$from" >/dev/null || desktop_fail "probe never said: $event"
done
seen=$(wc -l <"$log")

# The window alpha: opaque red at 128 over blue.
send "push 128"
desktop_wait_pixel 110 110 128 0 127 2 10 || desktop_fail "window alpha not applied"

# Without a compositor the program blends over the wallpaper itself and the
# shape still cuts the hole; at a new place it blends with what is there.
desktop_stop_compositor
desktop_wait_pixel 110 110 128 0 127 2 10 || desktop_fail "no blending without a compositor"
desktop_wait_pixel 200 110 0 0 255 2 10 || desktop_fail "hole closed without a compositor"
ask "status" '^status '
[[ "$said" == "status visible 1 wallpaper 1 "* ]] || desktop_fail "not blending itself: $said"
send "push 255"
send "move 300 200"
desktop_wait_pixel 310 210 255 0 0 2 10 || desktop_fail "moved window not shown"
desktop_wait_pixel 400 260 0 128 127 2 10 || desktop_fail "not blended at the new place"
desktop_wait_pixel 400 210 0 0 255 2 10 || desktop_fail "hole not cut at the new place"
ask "rect" '^rect '
[ "$said" = "rect 300 200 420 280" ] || desktop_fail "window rectangle read back as $said"
# A frame that changes a small part is blended only there, over the same
# wallpaper as the whole frame.
send "spot 70 50 80800000"
desktop_wait_pixel 375 255 128 0 127 2 10 || desktop_fail "changed part not blended"
desktop_wait_pixel 400 260 0 128 127 2 10 || desktop_fail "unchanged part lost its blend"

# A new wallpaper is blended in as soon as it is published, with no new frame.
send "hold"
hsetroot -solid '#00ff00' >/dev/null 2>&1
desktop_wait_pixel 400 260 0 255 0 2 10 || desktop_fail "new wallpaper not blended in"
desktop_wait_pixel 310 210 255 0 0 2 10 || desktop_fail "opaque pixels changed with the wallpaper"
desktop_wait_pixel 375 255 128 127 0 2 10 || desktop_fail "changed part not over the new wallpaper"
# Later changes are blended over the new wallpaper, at the new place too.
send "move 320 220"
send "spot 90 50 80800000"
desktop_wait_pixel 415 275 128 127 0 2 10 || desktop_fail "a change after the move not blended"
desktop_wait_pixel 395 275 128 127 0 2 10 || desktop_fail "the earlier change not blended after the move"
desktop_wait_pixel 330 230 255 0 0 2 10 || desktop_fail "opaque pixels lost after the move"

# SIGTERM: the program hears of the session ending and leaves by itself.
kill -TERM "$probe"
expect '^sessionend$'
wait "$probe" || desktop_fail "probe exited with $? after SIGTERM"
echo "window platform test passed"
