#!/usr/bin/env bash
# Global hotkeys and the tray icon on a real X server: a grabbed combination
# reaches the program whatever the Caps Lock and Num Lock states, and only with
# its modifiers; a combination another client holds, or another id of the same
# client, fails to register and works again once its holder is gone; an icon
# added before any notification area exists docks when one starts and reports
# single, double and right clicks.
set -euo pipefail
bin=${1:?folder of the built programs}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
probe_bin=$bin/ostrel_hotkey_tray_probe

desktop_start --no-compositor

start_probe() {  # NAME ARGS...: starts a probe logging to $DESKTOP_DIR/NAME.log
    local name=$1
    shift
    "$probe_bin" "$@" >"$DESKTOP_DIR/$name.log" 2>"$DESKTOP_DIR/$name.err" &
    probe_pid=$!
    desktop_track "$probe_pid"
    desktop_wait_line "$DESKTOP_DIR/$name.log" '^ready$' 20 >/dev/null ||
        desktop_fail "$name did not start: $(cat "$DESKTOP_DIR/$name.err")"
}
says() {  # NAME LINE: the probe has printed exactly this line
    grep -qx "$2" "$DESKTOP_DIR/$1.log" || desktop_fail "$1 did not say: $2"
}
seen_a=0
next_a() {  # REGEX: the next line of probe a after the last one matched
    seen_a=$(desktop_wait_line "$DESKTOP_DIR/a.log" "$1" 10 "$seen_a") ||
        desktop_fail "a never said: $1"
}
next_a_is() {  # LINE: the next event line of probe a is exactly this one
    next_a '^(hotkey|tray) '
    [ "$(sed -n "${seen_a}p" "$DESKTOP_DIR/a.log")" = "$1" ] ||
        desktop_fail "a said $(sed -n "${seen_a}p" "$DESKTOP_DIR/a.log"), wanted $1"
}

# Ctrl+Shift is 6; 116 is F5, 117 F6, 191 the '/' key cap.
start_probe a --tray 2:6:116 0:6:191 3:6:116
probe_a=$probe_pid
seen_a=$(grep -n -m1 '^ready$' "$DESKTOP_DIR/a.log" | cut -d: -f1)
says a "tray added 1"
says a "registered 2 1"
says a "registered 0 1"
says a "registered 3 0"  # the same combination as id 2

xdotool key ctrl+shift+F5
next_a_is "hotkey 2"
# Without its modifiers the key is not the hotkey: the next event is the slash one.
xdotool key F5 ctrl+F5 shift+F5 ctrl+shift+slash
next_a_is "hotkey 0"
for lock in Caps_Lock Num_Lock; do
    xdotool key "$lock" ctrl+shift+F5 "$lock"
    next_a_is "hotkey 2"
done

start_probe b 2:6:116 1:6:117
probe_b=$probe_pid
says b "registered 2 0"  # held by probe a
says b "registered 1 1"
xdotool key ctrl+shift+F5
next_a_is "hotkey 2"
xdotool key ctrl+shift+F6
desktop_wait_line "$DESKTOP_DIR/b.log" '^hotkey 1$' 10 >/dev/null || desktop_fail "b got no F6"

# A grab dies with its client.
desktop_stop_pid "$probe_b"
start_probe c 1:6:117
says c "registered 1 1"

# The icon was added while no notification area ran; it docks once one starts.
desktop_start_tray
desktop_wait 20 desktop_icon_spot ostrel_hotkey_tray_probe || desktop_fail "the icon did not dock"
read -r x y < <(desktop_icon_spot ostrel_hotkey_tray_probe)
xdotool mousemove "$x" "$y" click 1
next_a_is "tray LeftPress"
# The right click in between keeps the double click from pairing with the first.
xdotool click 3
next_a_is "tray RightRelease"
xdotool click --repeat 2 --delay 60 1
next_a_is "tray LeftPress"
next_a_is "tray DoubleClick"

kill -0 "$probe_a" || desktop_fail "probe a ended"
echo "hotkey and tray test passed"
