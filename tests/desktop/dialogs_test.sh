#!/usr/bin/env bash
# The program's dialogs on a real X server with a window manager: each opens over
# its owner with the keyboard focus, Enter presses the default button, Esc
# cancels, a mnemonic works its check box, and the hotkey dialog hands back the
# set as the user left it.
set -euo pipefail
bin=${1:?folder of the built programs}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

desktop_start --no-compositor
runs=0

# run MODE KEYS...: opens the dialog, waits until it has the focus, types the keys
# and waits for the result; the probe's output is then in $log.
run() {
    local mode=$1 window
    shift
    runs=$(( runs + 1 ))
    log=$DESKTOP_DIR/run$runs.log
    "$bin/ostrel_dialogs_probe" "$mode" "${probe_args[@]}" >"$log" 2>"$log.err" &
    local pid=$!
    desktop_track "$pid"
    desktop_wait_line "$log" '^shown ' 20 >/dev/null || desktop_fail "$mode did not open"
    read -r _ window x y w h < <(grep -m1 '^shown ' "$log")
    has_focus() { [ "$(xdotool getactivewindow)" = "$window" ]; }
    desktop_wait 10 has_focus || desktop_fail "$mode did not get the focus"
    xdotool key --delay 50 "$@"
    desktop_wait_line "$log" '^result ' 10 >/dev/null || desktop_fail "$mode did not close on: $*"
    wait "$pid" || desktop_fail "$mode ended badly"
}
result_is() {
    grep -qx "result $1" "$log" || desktop_fail "wanted result $1, got $(grep '^result' "$log")"
}
set_is() {
    grep -qx "set $1" "$log" || desktop_fail "wanted set $1, got $(grep '^set' "$log")"
}

probe_args=()
run about Escape
result_is 2
# Centred over the owner (300,200 240x160), give or take the title bar.
cx=$(( x + w / 2 )) cy=$(( y + h / 2 ))
(( cx >= 410 && cx <= 430 && cy >= 260 && cy <= 300 )) ||
    desktop_fail "the About dialog is not over its owner: centre $cx,$cy"
run about Return
result_is 1

run hotkeys Return
result_is 1
set_is "1 1 191 1 226 1 116 1 117"
run hotkeys alt+e Return
result_is 1
set_is "0 1 191 1 226 1 116 1 117"
run hotkeys alt+a alt+w Return
result_is 1
set_is "1 0 191 0 226 1 116 1 117"
run hotkeys alt+e alt+a Escape
result_is 0
set_is "1 1 191 1 226 1 116 1 117"

printf 'スキンの説明\r\n二行目\r\n' >"$DESKTOP_DIR/readme.txt"
probe_args=("$DESKTOP_DIR/readme.txt")
run skininfo Escape
result_is 2
echo "dialogs test passed"
