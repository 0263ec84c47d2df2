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
#   menu_skin_place NAME     prints how far below the first entry of the skin
#                            list the program's skin folder NAME stands; fails
#                            when the folder holds no skin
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

# The top of the skin list as the program makes it from its skin folder: the
# skin files lying directly in it, then one entry for each folder holding a
# skin file within two levels (a submenu, or the skin itself when it is the
# folder's only one), each group in name order ignoring ASCII case, equal
# names in byte order. The user's skins come after all of these.
menu_skin_top_entries() {
    local root="$MONITOR_BIN/skin" name
    find -L "$root" -mindepth 1 -maxdepth 1 -iname '*.ini' -printf '%f\n' | LC_ALL=C sort -f
    find -L "$root" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | while IFS= read -r name; do
        if [ -n "$(find -L "$root/$name" -mindepth 1 -maxdepth 2 -iname '*.ini' -print -quit)" ]; then
            echo "$name"
        fi
    done | LC_ALL=C sort -f
}

menu_skin_place() {  # NAME
    local place
    place=$(menu_skin_top_entries | grep -m1 -nxF -- "$1" | cut -d: -f1) || return 1
    echo $(( place - 1 ))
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
