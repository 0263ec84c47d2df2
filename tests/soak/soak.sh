#!/usr/bin/env bash
# The real monitor for OSTREL_SOAK_SECONDS (default 600) on a private desktop,
# switching between the Default and the Compact skin every 10 seconds through
# the context menu's skin list. Its resident memory at the end must lie within
# 5 % of what it was after the first minute, and it must hold no more file
# descriptors than it did then.
#   soak.sh BIN      BIN: the folder of the built programs
set -euo pipefail
source "$(dirname "$0")/../desktop/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/../desktop/lib/menu.sh"
seconds=${OSTREL_SOAK_SECONDS:-600}
period=10
settle=60
# The end is compared with the reading after the first minute, so a run must
# last longer than that.
(( seconds > settle )) ||
    { echo "OSTREL_SOAK_SECONDS must be more than $settle, not $seconds" >&2; exit 2; }

# The skins switched between, by the names of their folders, and how far down
# the skin list each one is, found from what the skin folder holds.
skins=(Default Compact)
list_place=()
for skin in "${skins[@]}"; do
    place=$(menu_skin_place "$skin") || desktop_fail "the skin list has no $skin"
    list_place+=("$place")
done

size_of() {  # SKIN: the size of its background, "W H"
    local folder="$MONITOR_BIN/skin/$1" image
    image=$(awk -F= '/^\[/ { inside = ($0 ~ /^\[Background\]/) }
        inside && $1 == "Bitmap" { print $2; exit }' "$folder/skin.ini" | tr -d '\r')
    identify -format '%w %h' "$folder/$image"
}

window_of() { monitor_window_of_size $(size_of "$1"); }

# The middle of the window, where every shipped skin is opaque.
window_middle() {  # WINDOW
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x + int(w / 2), y + int(h / 2) }'
}

choose_skin() {  # INDEX into skins
    local window x y step
    window=$(window_of "${skins[1 - $1]}") || desktop_fail "no window of ${skins[1 - $1]}"
    read -r x y < <(window_middle "$window")
    menu_open "$x" "$y"
    # スキン(&S) opens the list with its first entry chosen.
    menu_key s 2
    for (( step = 0; step < list_place[$1]; step++ )); do menu_key Down 2; done
    menu_key Return 0
    desktop_wait 10 window_of "${skins[$1]}" || desktop_fail "the switch to ${skins[$1]} did not happen"
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$MONITOR_PID/status"; }
descriptors() { ls "/proc/$MONITOR_PID/fd" | wc -l; }

desktop_start
monitor_prepare '[Generic]\nWinPosX=100\nWinPosY=100\nSkin=Default/skin.ini\n'
monitor_start
desktop_wait 20 window_of Default || desktop_fail "the Default skin does not show"

current=0
switches=0
start=$(date +%s)
rss_settled="" fds_settled=""
while :; do
    elapsed=$(( $(date +%s) - start ))
    if [ -z "$rss_settled" ] && (( elapsed >= settle )); then
        rss_settled=$(resident_kb)
        fds_settled=$(descriptors)
    fi
    (( elapsed < seconds )) || break
    # The switches keep to a fixed schedule, one at every multiple of the period.
    sleep $(( period - elapsed % period ))
    current=$(( 1 - current ))
    choose_skin "$current"
    switches=$(( switches + 1 ))
done
rss_end=$(resident_kb)
fds_end=$(descriptors)
echo "switches: $switches in ${seconds}s"
echo "resident memory: ${rss_settled} kB after ${settle}s, ${rss_end} kB at the end"
echo "file descriptors: ${fds_settled} after ${settle}s, ${fds_end} at the end"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "exit status $MONITOR_STATUS"
(( rss_end * 100 <= rss_settled * 105 && rss_end * 100 >= rss_settled * 95 )) ||
    desktop_fail "resident memory moved by more than 5 %"
(( fds_end <= fds_settled )) || desktop_fail "file descriptors grew"
echo "PASS"
