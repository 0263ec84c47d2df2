# The real monitor on the private desktop of desktop.sh: a settings file
# prepared in a private config folder, the program started and tracked, its
# window found, and what the Default skin should show at a point.
#
#   source lib/monitor.sh BIN       BIN: the folder of the built programs
#
#   monitor_prepare SETTINGS_TEXT   the settings file the next start reads
#   monitor_settings_file           prints its path
#   monitor_start [ARGS...]         starts the program with ARGS, sets MONITOR_PID;
#                                   it speaks the language of MONITOR_LANGUAGE
#                                   (a LANGUAGE list), Japanese by default: the
#                                   established texts the tests were written
#                                   for; LANG=C.UTF-8 is a locale every machine
#                                   has, so window titles stay UTF-8. With
#                                   MONITOR_LANG set, LANG is that and
#                                   LANGUAGE is unset
#   monitor_window                  prints the id of the program's main window
#   message_boxes                   prints the ids of the message boxes shown
#                                   (captioned with the program's name)
#   one_message_box, no_message_box exactly one is shown, none is
#   monitor_mapped_window           prints the id of the main window mapped now
#                                   (Qt may make a new native one); fails while
#                                   it is hidden
#   monitor_icon_docked             the icon sits in the notification area
#   monitor_wait_exit PID SECONDS   waits until PID has ended, sets MONITOR_STATUS
#   monitor_setting KEY             prints the saved value of a [Generic] key
#   monitor_skin_pixel X Y [R G B]  prints "R G B": the Default skin's pixel at
#                                   (X, Y) of the window over that colour (by
#                                   default the blue wallpaper)
#   monitor_wait_skin_at LEFT TOP SECONDS [R G B]   the skin's pixels at a window
#                                   place, over that colour

# Points where only the background is drawn: its left and top edges, which
# pin the window's place to the pixel, and one inside.
MONITOR_SKIN_PROBES="0,150 116,0 116,139"
MONITOR_BIN=${1:?folder of the built programs}
# The program's skins: beside the executable in a build tree.
MONITOR_SKINS=${MONITOR_SKINS:-$MONITOR_BIN/skin}
MONITOR_PID=""
MONITOR_STATUS=""
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

monitor_settings_file() { echo "$XDG_CONFIG_HOME/Ostrel Monitor/ostrel-monitor.ini"; }

monitor_prepare() {
    export XDG_CONFIG_HOME=$DESKTOP_DIR/config
    mkdir -p "$XDG_CONFIG_HOME/Ostrel Monitor"
    printf '%b' "$1" >"$(monitor_settings_file)"
}

monitor_start() {
    if [ -n "${MONITOR_LANG:-}" ]; then
        env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$MONITOR_LANG" \
            "$MONITOR_BIN/ostrel-monitor" "$@" >>"$DESKTOP_DIR/monitor.log" 2>&1 &
    else
        env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="${MONITOR_LANGUAGE:-ja}" \
            "$MONITOR_BIN/ostrel-monitor" "$@" >>"$DESKTOP_DIR/monitor.log" 2>&1 &
    fi
    MONITOR_PID=$!
    desktop_track "$MONITOR_PID"
}

# The main window is the one of the skin's size among the program's windows.
monitor_window_of_size() {  # WIDTH HEIGHT
    local id
    for id in $(xdotool search --all --pid "$MONITOR_PID" 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q "geometry $1x$2[+-]"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

monitor_window() {
    local size
    size=$(identify -format '%w %h' "$MONITOR_SKINS/Default/background.png")
    desktop_wait 20 monitor_window_of_size $size || return 1
    monitor_window_of_size $size
}

# The window manager's list of managed windows holds the main window only
# while it is mapped; the icon is embedded and the menus are not managed.
monitor_mapped_window() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
        if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $MONITOR_PID\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

message_boxes() { xdotool search --onlyvisible --name '^Ostrel Monitor$' 2>/dev/null; }
one_message_box() { [ "$(message_boxes | wc -l)" = 1 ]; }
no_message_box() { ! message_boxes >/dev/null; }

monitor_icon_docked() {
    local panel
    panel=$(xdotool search --name '^panel$' | head -1) || return 1
    xwininfo -tree -id "$panel" | grep -q ostrel-monitor
}

monitor_ended() { ! kill -0 "$1" 2>/dev/null; }

monitor_wait_exit() {  # PID SECONDS
    desktop_wait "$2" monitor_ended "$1" || return 1
    MONITOR_STATUS=0
    wait "$1" || MONITOR_STATUS=$?
}

monitor_setting() {
    sed -n "/^\[Generic\]/,/^\[/s/^$1=//p" "$(monitor_settings_file)" | tr -d '\r'
}

# Premultiplying and the window's "over" as the compositor does them.
monitor_skin_pixel() {  # X Y [R G B below]
    local r g b a
    read -r r g b a < <(convert "$MONITOR_SKINS/Default/background.png" \
        -crop "1x1+$1+$2" +repage -depth 8 txt:- |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p')
    local br=${3:-0} bg=${4:-0} bb=${5:-255}
    echo "$(( (r * a + br * (255 - a)) / 255 )) $(( (g * a + bg * (255 - a)) / 255 ))" \
        "$(( (b * a + bb * (255 - a)) / 255 ))"
}

monitor_wait_skin_at() {  # LEFT TOP SECONDS [R G B below]
    local probe x y r g b
    for probe in $MONITOR_SKIN_PROBES; do
        x=${probe%,*}
        y=${probe#*,}
        read -r r g b < <(monitor_skin_pixel "$x" "$y" "${@:4}")
        desktop_wait_pixel $(( $1 + x )) $(( $2 + y )) "$r" "$g" "$b" 3 "$3" || return 1
    done
}
