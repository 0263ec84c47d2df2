#!/usr/bin/env bash
# Every way the monitor's window is hidden and shown again, in each view mode
# the menu offers for stacking: after each, the window that is on the screen
# now (Qt may have made a new native one) carries every state of the mode:
# left out of task bars and pagers, above or below the other windows as the
# mode says, and taking the pointer or letting it through.
#
# Paths: 最小化 from the menu and a second start; the icon's double click
# twice; the minimise hotkey twice; a switch to a skin of another size; a
# second start while shown; and, with auto-hide added to the mode, the
# pointer coming near and going away again.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

desktop_start
desktop_start_tray

# A normal window to measure the stacking against, away from the monitor's.
xmessage -geometry +600+300 -name ostrel-reference 'reference window' \
    >"$DESKTOP_DIR/xmessage.log" 2>&1 &
desktop_track $!
desktop_wait 20 xdotool search --onlyvisible --classname ostrel-reference ||
    desktop_fail "the reference window did not show"
reference=$(xdotool search --onlyvisible --classname ostrel-reference | head -1)
reference_hex=$(printf '0x%x' "$reference")

hex_list() { sed 's/^[^#]*#//; s/,/ /g'; }

main_window() { monitor_mapped_window; }

window_gone() { ! main_window >/dev/null; }

# Position of a window in the stacking order, bottom first.
stack_place() {
    xprop -root _NET_CLIENT_LIST_STACKING | hex_list | tr ' ' '\n' | grep -n . |
        awk -F: -v id="$(printf '0x%x' "$1")" '$2 == id { print $1 }'
}

WHY=""
# The states of view mode MODE on the window mapped now. The other window
# is raised first, so that only the layer can keep the order asked for.
states_hold() {  # MODE
    local mode=$1 w state input
    w=$(main_window) || { WHY="no window is mapped"; return 1; }
    state=$(xprop -id "$w" _NET_WM_STATE)
    input=$("$MONITOR_BIN/ostrel_input_shape_probe" "$w") || { WHY="no input shape"; return 1; }
    WHY="window $w: $state; input $input"
    grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || return 1
    grep -q _NET_WM_STATE_SKIP_PAGER <<<"$state" || return 1
    if (( mode & 1 )); then grep -q _NET_WM_STATE_ABOVE <<<"$state" || return 1
    else ! grep -q _NET_WM_STATE_ABOVE <<<"$state" || return 1; fi
    if (( mode & 2 )); then grep -q _NET_WM_STATE_BELOW <<<"$state" || return 1
    else ! grep -q _NET_WM_STATE_BELOW <<<"$state" || return 1; fi
    # The pointer meets the window manager's frame first: its input shape
    # must follow the window's.
    if (( mode & 16 )); then [ "$input" = "none none" ] || return 1
    else [[ "$input" != *none* ]] || return 1; fi
    local ours theirs
    if (( mode & 1 )); then
        xdotool windowraise "$reference"
        ours=$(stack_place "$(( w ))") theirs=$(stack_place "$reference")
        WHY="$WHY; stacking $ours over $theirs"
        (( ours > theirs )) || return 1
    fi
    if (( mode & 2 )); then
        xdotool windowraise "$(( w ))"
        ours=$(stack_place "$(( w ))") theirs=$(stack_place "$reference")
        WHY="$WHY; stacking $ours under $theirs"
        (( ours < theirs )) || return 1
    fi
}

check() {  # MODE WHAT
    desktop_wait 10 states_hold "$1" || { states_hold "$1" || true; desktop_fail "mode $1, $2: $WHY"; }
}

hidden() {  # MODE WHAT
    desktop_wait 10 window_gone || desktop_fail "mode $1, $2: the window did not hide"
}

icon_click() {  # BUTTON [REPEAT]
    local x y
    read -r x y < <(desktop_icon_spot ostrel-monitor) || desktop_fail "the icon has no place"
    xdotool mousemove "$x" "$y" click --repeat "${2:-1}" --delay 60 "$1"
}

# Windows of the program that are mapped, with the icon and the main window.
mapped_count() { xdotool search --onlyvisible --pid "$MONITOR_PID" 2>/dev/null | wc -l; }
mapped_count_is() { [ "$(mapped_count)" -eq "$1" ]; }

# The context menu opened from the icon (the window may pass clicks on), a
# key pressed in it for each level, the last one choosing.
menu_from_icon() {  # KEY...
    local base
    base=$(mapped_count)
    icon_click 3
    desktop_wait 10 mapped_count_is $(( base + 1 )) || desktop_fail "the menu did not open"
    local key
    for key in "$@"; do xdotool key "$key"; done
}

netdisk_shown() {
    local w
    w=$(main_window) && xwininfo -id "$w" | grep -q 'geometry 260x350[+-]'
}

second_start() {
    local status=0
    "$MONITOR_BIN/ostrel-monitor" >>"$DESKTOP_DIR/second.log" 2>&1 || status=$?
    [ "$status" = 0 ] || desktop_fail "a second start ended with $status"
}

start_monitor() {  # WINVIEW
    monitor_prepare "[Generic]\nWinPosX=120\nWinPosY=90\nWinView=$1\n[HotKey]\nEnable=1\n"
    monitor_start
    desktop_wait 20 monitor_icon_docked || desktop_fail "the icon did not dock"
}

stop_monitor() {
    kill -TERM "$MONITOR_PID"
    monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
}

# The skin list's entry for NetDisk, a skin of another size than Default.
place=$(MONITOR_BIN=$MONITOR_BIN bash -c "source '$(dirname "$0")/lib/menu.sh'; menu_skin_place NetDisk") ||
    desktop_fail "no NetDisk skin"
downs=()
for (( i = 0; i < place; i++ )); do downs+=(Down); done

for mode in 0 1 2 18; do
    start_monitor "$mode"
    check "$mode" "start"

    menu_from_icon n
    hidden "$mode" "最小化"
    second_start
    check "$mode" "最小化 and a second start"
    if (( mode & 16 )); then
        # The pointer over an opaque part of the window is on the desktop.
        root=$(( $(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p') ))
        pointer_on_root() { [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$root" ]; }
        xdotool mousemove 121 240
        desktop_wait 10 pointer_on_root || desktop_fail "mode $mode: the window takes the pointer"
    fi

    icon_click 1 2
    hidden "$mode" "a double click"
    icon_click 1 2
    check "$mode" "two double clicks"

    xdotool key ctrl+shift+underscore
    hidden "$mode" "the minimise hotkey"
    xdotool key ctrl+shift+underscore
    check "$mode" "the minimise hotkey twice"

    menu_from_icon s "${downs[@]}" Return
    desktop_wait 10 netdisk_shown || desktop_fail "mode $mode: the skin did not change"
    check "$mode" "a skin switch"

    second_start
    check "$mode" "a second start while shown"
    stop_monitor

    # Auto-hide on top of the mode: the window shows once the pointer is away.
    xdotool mousemove 1000 20
    start_monitor $(( mode | 4 ))
    check $(( mode | 4 )) "auto-hide, pointer away"
    xdotool mousemove 200 200
    hidden $(( mode | 4 )) "the pointer near"
    xdotool mousemove 1000 20
    check $(( mode | 4 )) "auto-hide out and back"
    stop_monitor
done
echo "PASS"
