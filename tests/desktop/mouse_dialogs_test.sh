#!/usr/bin/env bash
# The program's three dialogs on the real monitor: the skin information from
# the skin's Info button, About and the hotkeys from the context menu. Each
# opens with its Japanese caption and its texts drawn, and closes with Esc or
# with OK (Return), after which the monitor takes clicks again.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

desktop_start
monitor_prepare '[Generic]\nWinPosX=120\nWinPosY=90\nLayer=0\n'
monitor_start
monitor_wait_skin_at 120 90 20 || desktop_fail "the Default skin does not show"

dialog_named() { xdotool search --all --onlyvisible --pid "$MONITOR_PID" --name "^$1\$" 2>/dev/null | head -1 | grep .; }
dialog_gone() { ! dialog_named "$1"; }
# The share of pixels inside the window darker than its face, text and frames,
# in thousandths; a dialog without its texts has almost none.
dark_share() {  # WINDOW
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h "+" x "+" y}')
    desktop_screenshot "$DESKTOP_DIR/dialog.png"
    convert "$DESKTOP_DIR/dialog.png" -crop "$geometry" +repage -colorspace Gray \
        -threshold 70% -format '%[fx:int(1000 * (1 - mean))]' info:
}
# CAPTION KEY: the dialog is open with its texts, KEY closes it.
dialog_shows_and_closes() {
    desktop_wait 10 dialog_named "$1" || desktop_fail "$1 did not open"
    local id
    id=$(dialog_named "$1")
    desktop_wait 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $id ]" || desktop_fail "$1 has no focus"
    local share
    share=$(dark_share "$id")
    (( share >= 10 )) || desktop_fail "$1 shows no text ($share per mille dark)"
    xdotool key "$2"
    desktop_wait 10 dialog_gone "$1" || desktop_fail "$1 did not close with $2"
}

# The Info button of the Default skin stands at (144, 7).
xdotool mousemove $(( 120 + 153 )) $(( 90 + 16 )) click 1
dialog_shows_and_closes "スキン情報" Escape
menu_open 180 150
xdotool key a  # バージョン情報(&A)
dialog_shows_and_closes "バージョン情報" Return
menu_open 180 150
menu_key o 2  # オプション(&O)
xdotool key h  # ホットキー(&H)...
dialog_shows_and_closes "ホットキー" Return
# The window is enabled again: a click on Info opens its dialog once more.
xdotool mousemove $(( 120 + 153 )) $(( 90 + 16 )) click 1
dialog_shows_and_closes "スキン情報" Escape
echo "PASS"
