#!/usr/bin/env bash
# Skins made to hurt, in the user's skin folder of the real monitor: one image of
# 5000 x 5000 pixels (100 MB decoded) named sixty ways keeps the monitor under
# 200 MB at its peak; a FIFO named skin.ini lets the menu open and list the other
# skins; an image that is a link out of the skin draws nothing.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$MONITOR_PID/status"; }

desktop_start
export XDG_DATA_HOME=$DESKTOP_DIR/data
user_skins="$XDG_DATA_HOME/Ostrel Monitor/skin"
mkdir -p "$user_skins/Big/sub" "$user_skins/Trap" "$DESKTOP_DIR/outside"
convert -size 60x40 xc:'#102030' "$user_skins/Big/back.png"
convert -size 5000x5000 xc:'#10c020' "$user_skins/Big/big.png"
convert -size 8x8 xc:'#ff0000' "$DESKTOP_DIR/outside/photo.png"
ln -s "$DESKTOP_DIR/outside/photo.png" "$user_skins/Big/photo.png"
mkfifo "$user_skins/Trap/skin.ini"
{
    printf '[Background]\nBitmap=back.png\n'
    # The spellings: "./" runs and trips through a subfolder and back.
    for n in $(seq 0 59); do
        name=""
        for (( i = 0; i < n % 10; i++ )); do name+="./"; done
        for (( i = 0; i < n / 10; i++ )); do name+="sub/../"; done
        printf '[Picture%d]\nFunction=Picture\nBitmap=%sbig.png\nXpos=0\nYpos=%d\n' \
            "$n" "$name" $(( n % 20 ))
    done
    # The link out of the skin, over the lower right corner.
    printf '[PictureOut]\nFunction=Picture\nBitmap=photo.png\nXpos=50\nYpos=30\n'
} >"$user_skins/Big/skin.ini"

monitor_prepare '[Generic]\nWinPosX=200\nWinPosY=200\nSkin=Big/skin.ini\n'
monitor_start
window=""
find_window() { window=$(monitor_window_of_size 60 40); }
desktop_wait 20 find_window || desktop_fail "the skin of the huge image does not show"
# The pictures draw green over the whole window; the link out of the skin, drawn
# after them, leaves them showing where it lies.
desktop_wait_pixel 210 210 16 192 32 8 20 || desktop_fail "the huge image is not drawn"
desktop_wait_pixel 255 235 16 192 32 8 20 || desktop_fail "the link out of the skin was drawn"
peak=$(peak_kb)
echo "peak resident memory: $peak kB"
(( peak < 200 * 1024 )) || desktop_fail "the monitor took $peak kB at its peak"

# The menu opens at once with the FIFO among the skins, and its skin list opens.
menu_open 230 220
menu_key s 2
menu_key Escape 1
menu_key Escape 0
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
[ "$MONITOR_STATUS" = 0 ] || desktop_fail "exit status $MONITOR_STATUS"
echo "PASS"
