#!/usr/bin/env bash
# The settings folder turned read-only, or its file system full, by the time
# the monitor ends: it still exits 0, and the settings file of the last good
# run is left exactly as it was. Each fault is made in a mount namespace of the
# monitor's own, so nothing outside the test changes.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"

# Enters a private mount namespace as root, or as the mapped root of a user
# namespace; prints nothing and fails where the system allows neither.
in_private_mounts() {
    if [ "$(id -u)" = 0 ]; then
        unshare --mount --propagation private "$@"
    else
        unshare --map-root-user --mount --propagation private "$@"
    fi
}

pid_known() { [ -s "$DESKTOP_DIR/pid" ]; }
result_known() { [ -s "$DESKTOP_DIR/result" ]; }

desktop_start
# Run inside the namespace: make the fault, run the monitor until it ends, and
# tell its status and whether the file still holds the prepared bytes.
cat >"$DESKTOP_DIR/faulty.sh" <<'SCRIPT'
set -eu
fault=$1 dir=$2 bin=$3
folder="$XDG_CONFIG_HOME/Ostrel Monitor"
case $fault in
    read-only)
        mount --bind "$folder" "$folder"
        mount -o remount,bind,ro "$folder" ;;
    disk-full)
        mount -t tmpfs -o size=64k tmpfs "$folder"
        cp "$dir/prepared.ini" "$folder/ostrel-monitor.ini"
        dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null || true ;;
esac
"$bin/ostrel-monitor" >>"$dir/monitor.log" 2>&1 &
echo $! >"$dir/pid"
status=0
wait $! || status=$?
if cmp -s "$folder/ostrel-monitor.ini" "$dir/prepared.ini"; then kept=intact; else kept=changed; fi
leftovers=$(find "$folder" -mindepth 1 ! -name ostrel-monitor.ini ! -name filler | wc -l)
echo "$status $kept $leftovers" >"$dir/result"
SCRIPT

if ! in_private_mounts true 2>/dev/null; then
    echo "SKIP: no mount namespace can be made here"
    exit 0
fi
for fault in read-only disk-full; do
    rm -f "$DESKTOP_DIR/pid" "$DESKTOP_DIR/result"
    monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nSkin=Default/skin.ini\n; kept as it is\n'
    cp "$(monitor_settings_file)" "$DESKTOP_DIR/prepared.ini"
    in_private_mounts bash "$DESKTOP_DIR/faulty.sh" "$fault" "$DESKTOP_DIR" "$MONITOR_BIN" &
    desktop_track $!
    desktop_wait 20 pid_known || desktop_fail "$fault: the monitor did not start"
    MONITOR_PID=$(cat "$DESKTOP_DIR/pid")
    monitor_wait_skin_at 100 100 20 || desktop_fail "$fault: the monitor did not show"
    # A new place, so that the save at the end has something to write.
    xdotool windowmove "$(monitor_window)" 420 260
    monitor_wait_skin_at 420 260 20 || desktop_fail "$fault: the window did not move"
    kill -TERM "$MONITOR_PID"
    desktop_wait 30 result_known || desktop_fail "$fault: the monitor did not end"
    read -r status kept leftovers <"$DESKTOP_DIR/result"
    [ "$status" = 0 ] || desktop_fail "$fault: exit status $status"
    [ "$kept" = intact ] || desktop_fail "$fault: the settings file changed"
    [ "$leftovers" = 0 ] || desktop_fail "$fault: $leftovers files left beside the settings"
    cmp -s "$(monitor_settings_file)" "$DESKTOP_DIR/prepared.ini" ||
        desktop_fail "$fault: the file outside the namespace changed"
done
echo "PASS"
