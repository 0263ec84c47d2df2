#!/usr/bin/env bash
# The real ostrel-monitor.exe under Wine on a private desktop (Xvfb, openbox,
# xcompmgr) and in a Wine prefix of its own: the window shows at the saved
# place through the saved transparency, a right click opens the context menu,
# choosing a skin there switches the window to it, Exit writes the settings
# file, and a second start exits at once and brings the first forward.
#   monitor_test.sh BIN    BIN: the Windows tree's bin folder (ostrel-monitor.exe, skin/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../desktop/lib/monitor.sh" "${1:?folder of the built programs}"
source "$here/../../desktop/lib/menu.sh"

wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

desktop_start
export WINEPREFIX=$DESKTOP_DIR/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# English texts: the items are found by their English mnemonics.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
mkdir -p "$WINEPREFIX"
# The prefix's own server, in the foreground so its PID is the one started;
# "wineserver -k" first ends the prefix's services, which outlive a killed server.
"$wineserver" -f -p &
server=$!
stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    desktop_stop_pid "$server"
    desktop_stop
}
trap stop_wine EXIT
"$wine" wineboot --init >"$DESKTOP_DIR/wineboot.log" 2>&1 || desktop_fail "wineboot failed"

# The user's roaming folder of the new prefix (named after the Unix user).
roaming=$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' \
    ! -path '*/Public/*' -print -quit)
[ -n "$roaming" ] || desktop_fail "the prefix has no user folder"
settings_dir="$roaming/Ostrel Monitor"
settings="$settings_dir/ostrel-monitor.ini"
monitor_settings_file() { echo "$settings"; }
mkdir -p "$settings_dir"
printf '[Generic]\r\nWinPosX=140\r\nWinPosY=90\r\nLayer=20\r\n' >"$settings"

monitor_start() {
    "$wine" "$MONITOR_BIN/ostrel-monitor.exe" "$@" >>"$DESKTOP_DIR/monitor.log" 2>&1 &
    MONITOR_PID=$!
    desktop_track "$MONITOR_PID"
}

monitor_start
# Layer 20 is a window alpha of 204 over the blue wallpaper.
default_at() {  # X Y: the Default skin's pixel there, through the window alpha
    menu_image_pixel "$MONITOR_SKINS/Default/background.png" "$1" "$2" 204
}
for probe in $MONITOR_SKIN_PROBES; do
    x=${probe%,*}
    y=${probe#*,}
    read -r r g b < <(default_at "$x" "$y")
    desktop_wait_pixel $(( 140 + x )) $(( 90 + y )) "$r" "$g" "$b" 3 40 ||
        desktop_fail "the Default skin does not show at the saved place with its alpha"
done

# A second start ends at once with 0, and the first comes forward over a
# window that covered it.
xmessage -geometry 400x400+100+60 -bg '#ff0000' "cover" &
desktop_track $!
desktop_wait_pixel 256 229 255 0 0 2 20 || desktop_fail "the covering window did not show"
"$wine" "$MONITOR_BIN/ostrel-monitor.exe" >>"$DESKTOP_DIR/second.log" 2>&1 &
second=$!
desktop_track "$second"
monitor_wait_exit "$second" 30 || desktop_fail "the second start did not end"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the second start ended with $MONITOR_STATUS"
read -r r g b < <(menu_image_pixel "$MONITOR_SKINS/Default/background.png" 116 139 204 255 0 0)
desktop_wait_pixel 256 229 "$r" "$g" "$b" 3 20 || desktop_fail "the first monitor did not come forward"
kill -0 "$MONITOR_PID" || desktop_fail "the first monitor ended"

# A right click opens the context menu; Skin, then Up wraps to the last skin
# of the list, which the window then shows.
menu_open 200 150
menu_key s 2
menu_key Up 2
menu_key Return 0
last=$(ls "$MONITOR_SKINS" | LC_ALL=C sort | tail -1)
size=$(identify -format '%w %h' "$MONITOR_SKINS/$last/background.png")
read -r width height <<<"$size"
desktop_wait 20 monitor_window_of_size "$width" "$height" ||
    desktop_fail "the window did not take the size of the skin $last"

# Exit ends the program the orderly way and saves where it was and the skin.
menu_open 145 95
xdotool key x
monitor_wait_exit "$MONITOR_PID" 30 || desktop_fail "Exit did not end the monitor"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
[ "$(monitor_setting Skin)" = "$last/skin.ini" ] || desktop_fail "the skin was not saved: $(monitor_setting Skin)"
[ "$(monitor_setting WinPosX)" = 140 ] || desktop_fail "the place was not saved"
echo "PASS"
