# The monitor's context menu on the desktop of monitor.sh, driven from the
# keyboard as a user would: the mnemonic letters of the items, the arrow keys
# and Return. Source it after monitor.sh.
#
#   menu_open X Y            right-clicks the screen point and waits for the
#                            menu to open there
#   menu_wait_popups N       waits until N menu levels of the program are open
#   menu_key KEY LEVELS      presses a key in the menu and waits until that
#                            many levels are open (0 when the key chose an item)
#   menu_wait_closed         waits until no menu of the program is open
#   menu_image_pixel FILE X Y ALPHA [R G B]   prints "R G B": the image's pixel
#                            seen through the window alpha over that colour (by
#                            default the blue wallpaper)

# The program's windows that are mapped now, the main window among them.
menu_visible_windows() { xdotool search --onlyvisible --pid "$MONITOR_PID" 2>/dev/null | wc -l; }

menu_popups_are() { [ $(( $(menu_visible_windows) - 1 )) -eq "$1" ]; }

menu_wait_popups() { desktop_wait 10 menu_popups_are "$1"; }

menu_wait_closed() { menu_wait_popups 0; }

# A popup of the program whose top-left corner is the point.
menu_popup_at() {  # X Y
    local id
    for id in $(xdotool search --onlyvisible --pid "$MONITOR_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Absolute upper-left X: *$1\$" || continue
        xwininfo -id "$id" 2>/dev/null | grep -q "Absolute upper-left Y: *$2\$" && return 0
    done
    return 1
}

menu_open() {  # X Y
    xdotool mousemove "$1" "$2" click 3
    desktop_wait 10 menu_popup_at "$1" "$2" || desktop_fail "no menu opened at $1,$2"
    menu_wait_popups 1 || desktop_fail "more than the menu opened"
}

menu_key() {  # KEY LEVELS: presses the key, then waits until LEVELS menu levels are open
    xdotool key "$1"
    menu_wait_popups "$2" || desktop_fail "after $1 the menu has not $2 levels open"
}

menu_image_pixel() {  # FILE X Y ALPHA [R G B below]
    local r g b a
    read -r r g b a < <(convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p')
    local w=$4 br=${5:-0} bg=${6:-0} bb=${7:-255}
    # The pixel's own alpha and the window's multiply; "over" the colour below.
    local cover=$(( a * w ))
    echo "$(( (r * cover + br * (65025 - cover)) / 65025 ))" \
        "$(( (g * cover + bg * (65025 - cover)) / 65025 ))" \
        "$(( (b * cover + bb * (65025 - cover)) / 65025 ))"
}
