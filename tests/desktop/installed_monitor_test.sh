#!/usr/bin/env bash
# The monitor as a user gets it: the Debian package unpacked into a scratch root
# and started as the command in usr/bin with an empty home. It finds the skins in
# usr/share/ostrel-monitor through XDG_DATA_DIRS and shows the Default skin,
# writes its settings into the user's config folder, rewrites an autostart entry
# that a build tree had written so that it starts the installed command, and on
# the next start loads a skin the user put in the data folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?folder of the built programs}
source "$here/lib/monitor.sh" "$bin"
source "$here/../package/package_lib.sh"

desktop_start
deb=$(package_build "$(cd "$bin/.." && pwd)" "$DESKTOP_DIR/package") || desktop_fail "no package"
root=$DESKTOP_DIR/root
dpkg -x "$deb" "$root"
# From here on the window sizes are those of the installed skins.
MONITOR_BIN=$root/usr/bin
MONITOR_SKINS=$root/usr/share/ostrel-monitor/skin
[ ! -e "$root/usr/lib/ostrel-monitor" ] || desktop_fail "the package still has usr/lib/ostrel-monitor"
export HOME=$DESKTOP_DIR/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
# The scratch root stands in for the system: its share folder is the one the
# system's data folders name, and its commands are on the PATH.
export XDG_DATA_DIRS=$root/usr/share
export PATH=$root/usr/bin:$PATH
mkdir -p "$HOME"
# The user had turned autostart on from a build tree before installing.
entry=$XDG_CONFIG_HOME/autostart/Ostrel\ Monitor.desktop
mkdir -p "$(dirname "$entry")"
printf '[Desktop Entry]\nType=Application\nName=Ostrel Monitor\nExec="/home/u/src/build/release/bin/ostrel-monitor"\nPath=/home/u/src/build/release/bin/\n' >"$entry"

start_installed() {
    "$root/usr/bin/ostrel-monitor" >>"$DESKTOP_DIR/monitor.log" 2>&1 &
    MONITOR_PID=$!
    desktop_track "$MONITOR_PID"
}
stop_installed() {
    kill -TERM "$MONITOR_PID"
    monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end on SIGTERM"
    [ "$MONITOR_STATUS" = 0 ] || desktop_fail "the monitor ended with $MONITOR_STATUS"
}
background_size() {  # SKIN_FOLDER: prints "W H" of the skin's background image
    local image
    image=$(sed -n '/^\[Background\]/,/^\[/s/^Bitmap=//p' "$1/skin.ini" | head -n1 | tr -d '\r')
    identify -format '%w %h' "$1/$image"
}

start_installed
monitor_window >/dev/null || desktop_fail "the installed monitor shows no window of the Default skin's size"
grep -qx 'Exec=ostrel-monitor' "$entry" && grep -qx 'Icon=ostrel-monitor' "$entry" ||
    desktop_fail "the build tree's autostart entry was not rewritten for the installed command: $(cat "$entry")"
stop_installed
[ -f "$XDG_CONFIG_HOME/Ostrel Monitor/ostrel-monitor.ini" ] ||
    desktop_fail "no settings file in the user's config folder"
[ "$(monitor_setting Skin)" = "Default/skin.ini" ] ||
    desktop_fail "the saved skin is '$(monitor_setting Skin)'"

# The user's own skin: a copy of a shipped one under a name only the data folder has.
user_skin=$XDG_DATA_HOME/Ostrel\ Monitor/skin/Mine
mkdir -p "$(dirname "$user_skin")"
cp -r "$MONITOR_SKINS/Compact" "$user_skin"
sed -i 's|^Skin=.*|Skin=Mine/skin.ini|' "$(monitor_settings_file)"
start_installed
desktop_wait 20 monitor_window_of_size $(background_size "$user_skin") ||
    desktop_fail "the skin in the user's data folder did not load"
stop_installed
[ "$(monitor_setting Skin)" = "Mine/skin.ini" ] || desktop_fail "the saved skin is '$(monitor_setting Skin)'"
echo "PASS"
