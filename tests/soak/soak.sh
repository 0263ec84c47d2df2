#!/usr/bin/env bash
# The real monitor for OSTREL_SOAK_SECONDS (default 600) on a private desktop,
# going round every shipped skin through the context menu's skin list; with each
# skin it opens and closes the skin information dialog and the About dialog, and
# hides the window (最小化) and has a second start bring it back. Readings of
# resident memory, file descriptors and threads are taken each time the round
# comes back to the first skin: the last one must lie within 5 % (memory) of the
# first one after the first minute, and hold no more descriptors or threads.
#   soak.sh BIN      BIN: the folder of the built programs
set -euo pipefail
source "$(dirname "$0")/../desktop/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/../desktop/lib/menu.sh"
seconds=${OSTREL_SOAK_SECONDS:-600}
settle=60
# The end is compared with the reading after the first minute, so a run must
# last longer than that.
(( seconds > settle )) ||
    { echo "OSTREL_SOAK_SECONDS must be more than $settle, not $seconds" >&2; exit 2; }

# Every shipped skin file as the Skin setting names it ("Folder/file.ini"), and
# how to reach it in the skin list: the folder's place among the list's top
# entries and, for a folder of several skins, the file's place in its submenu.
skins=() list_place=() sub_place=()
while IFS= read -r folder; do
    place=$(menu_skin_place "$folder") || desktop_fail "the skin list has no $folder"
    mapfile -t files < <(find -L "$MONITOR_BIN/skin/$folder" -mindepth 1 -maxdepth 1 -iname '*.ini' \
        -printf '%f\n' | LC_ALL=C sort -f)
    for i in "${!files[@]}"; do
        skins+=("$folder/${files[$i]}")
        list_place+=("$place")
        if [ "${#files[@]}" -gt 1 ]; then sub_place+=("$i"); else sub_place+=(-1); fi
    done
done < <(find -L "$MONITOR_BIN/skin" -mindepth 2 -maxdepth 2 -iname '*.ini' -printf '%h\n' |
    xargs -n1 basename | LC_ALL=C sort -fu)
(( ${#skins[@]} >= 2 )) || desktop_fail "fewer than two shipped skins"

size_of() {  # SKIN (Folder/file.ini): the size of its background, "W H"
    local ini="$MONITOR_BIN/skin/$1" image
    image=$(awk -F= '/^\[/ { inside = ($0 ~ /^\[Background\]/) }
        inside && $1 == "Bitmap" { print $2; exit }' "$ini" | tr -d '\r')
    identify -format '%w %h' "$(dirname "$ini")/$image"
}

window_of() { monitor_window_of_size $(size_of "$1"); }

# The middle of the window, where every shipped skin is opaque.
window_middle() {  # WINDOW
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x + int(w / 2), y + int(h / 2) }'
}

current=0
open_menu() {
    local window x y
    window=$(window_of "${skins[$current]}") || desktop_fail "no window of ${skins[$current]}"
    read -r x y < <(window_middle "$window")
    menu_open "$x" "$y"
}

choose_skin() {  # INDEX into skins
    local step
    open_menu
    # スキン(&S) opens the list with its first entry chosen.
    menu_key s 2
    for (( step = 0; step < list_place[$1]; step++ )); do menu_key Down 2; done
    if (( sub_place[$1] >= 0 )); then
        menu_key Right 3
        for (( step = 0; step < sub_place[$1]; step++ )); do menu_key Down 3; done
    fi
    menu_key Return 0
    current=$1
    desktop_wait 10 window_of "${skins[$1]}" || desktop_fail "the switch to ${skins[$1]} did not happen"
}

# The program's mapped windows; `shown` is their number with no menu or dialog
# open (the main window alone, as the menu functions count them too).
windows_shown() { xdotool search --onlyvisible --pid "$MONITOR_PID" 2>/dev/null | wc -l; }
windows_shown_are() { [ "$(windows_shown)" -eq $(( shown + $1 )) ]; }

# A dialog from the top level of the menu: KEY opens it, Escape closes it.
dialog_round() {  # KEY NAME
    open_menu
    xdotool key "$1"
    desktop_wait 10 windows_shown_are 1 || desktop_fail "the $2 did not open"
    xdotool key Escape
    desktop_wait 10 windows_shown_are 0 || desktop_fail "the $2 did not close"
}

# 最小化(&N) hides the window; a second start of the program brings it back.
hide_and_show() {
    local second
    open_menu
    xdotool key n
    desktop_wait 10 windows_shown_are -1 || desktop_fail "the window did not hide"
    "$MONITOR_BIN/ostrel-monitor" >>"$DESKTOP_DIR/second.log" 2>&1 &
    second=$!
    desktop_track "$second"
    monitor_wait_exit "$second" 20 || desktop_fail "the second start did not end"
    desktop_wait 10 window_of "${skins[$current]}" || desktop_fail "the window did not come back"
    desktop_wait 10 windows_shown_are 0 || desktop_fail "the window did not show again"
}

status_value() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$MONITOR_PID/status"; }
descriptors() { ls "/proc/$MONITOR_PID/fd" | wc -l; }

desktop_start
monitor_prepare "[Generic]\nWinPosX=100\nWinPosY=100\nSkin=${skins[0]}\n"
monitor_start
desktop_wait 20 window_of "${skins[0]}" || desktop_fail "the ${skins[0]} skin does not show"
shown=$(windows_shown)

rounds=0 steps=0
start=$(date +%s)
rss_settled="" fds_settled="" threads_settled=""
while :; do
    elapsed=$(( $(date +%s) - start ))
    rss_end=$(status_value VmRSS) fds_end=$(descriptors) threads_end=$(status_value Threads)
    if [ -z "$rss_settled" ] && (( elapsed >= settle )); then
        rss_settled=$rss_end fds_settled=$fds_end threads_settled=$threads_end
    fi
    (( elapsed < seconds )) || break
    for (( next = 1; next <= ${#skins[@]}; next++ )); do
        choose_skin $(( next % ${#skins[@]} ))
        dialog_round k "skin information dialog"
        dialog_round a "About dialog"
        hide_and_show
        steps=$(( steps + 1 ))
    done
    rounds=$(( rounds + 1 ))
done
[ -n "$rss_settled" ] || desktop_fail "the run ended before a reading after ${settle}s"
echo "skins: ${skins[*]}"
echo "rounds: $rounds ($steps skin switches, each with both dialogs and a hide and show) in ${elapsed}s"
echo "resident memory: ${rss_settled} kB after ${settle}s, ${rss_end} kB at the end"
echo "file descriptors: ${fds_settled} after ${settle}s, ${fds_end} at the end"
echo "threads: ${threads_settled} after ${settle}s, ${threads_end} at the end"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "exit status $MONITOR_STATUS"
(( rss_end * 100 <= rss_settled * 105 && rss_end * 100 >= rss_settled * 95 )) ||
    desktop_fail "resident memory moved by more than 5 %"
(( fds_end <= fds_settled )) || desktop_fail "file descriptors grew"
(( threads_end <= threads_settled )) || desktop_fail "threads grew"
echo "PASS"
