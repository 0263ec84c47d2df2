#!/usr/bin/env bash
# Every shipped skin in the real monitor: chosen by the Skin setting, its
# window takes the size of its background at the settings' place, and
# wherever none of its elements can draw, what the screen shows over the
# wallpaper is its golden frame (the holes included). The elements show live
# values, so their areas are left out of the comparison.
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
# The golden frames are the gallery of shipped skins.
gallery=$(cd "$(dirname "$0")/../../docs/images/skins" && pwd)
left=40
top=40
# The compositor's blending may round an edge pixel by a step or two.
tolerance=1.2%

# Pixels of the shot that differ from the expected frame outside the elements.
differing() {  # SHOT EXPECTED STATIC
    convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max \
        "$3" -compose multiply -composite -threshold "$tolerance" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

skin_on_screen() {  # W H EXPECTED STATIC SHOT
    desktop_screenshot "$DESKTOP_DIR/screen.png" || return 1
    convert "$DESKTOP_DIR/screen.png" -crop "$1x$2+$left+$top" +repage "$5" || return 1
    [ "$(differing "$5" "$3" "$4")" = 0 ]
}

desktop_start
checked=0
for ini in "$MONITOR_BIN"/skin/*/*.ini; do
    setting=${ini#"$MONITOR_BIN/skin/"}
    name=$(dirname "$setting")-$(basename "$setting" .ini)
    golden=$gallery/$name.png
    [ -f "$golden" ] || desktop_fail "no golden frame for $setting"
    read -r w h <<<"$(identify -format '%w %h' "$golden")"
    expected=$DESKTOP_DIR/$name-expected.png
    static=$DESKTOP_DIR/$name-static.png
    shot=$DESKTOP_DIR/$name-shot.png
    convert "$golden" -background '#0000ff' -flatten "$expected"
    "$MONITOR_BIN/ostrel_skin_regions_probe" "$MONITOR_BIN/skin/" "$ini" "$static.regions.png" ||
        desktop_fail "no element regions for $setting"
    convert "$static.regions.png" -negate "$static"
    [ "$(convert "$static" -format '%[fx:int(mean*w*h+0.5)]' info:)" != 0 ] ||
        desktop_fail "$setting leaves no background to compare"

    monitor_prepare "[Generic]\nWinPosX=$left\nWinPosY=$top\nSkin=$setting\n"
    monitor_start
    desktop_wait 20 monitor_window_of_size "$w" "$h" || desktop_fail "$setting: no window of ${w}x$h"
    if ! desktop_wait 20 skin_on_screen "$w" "$h" "$expected" "$static" "$shot"; then
        desktop_fail "$setting: $(differing "$shot" "$expected" "$static") pixels outside its" \
            "elements differ from $golden"
    fi
    kill -TERM "$MONITOR_PID"
    monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "$setting: the monitor did not end"
    checked=$(( checked + 1 ))
done
[ "$checked" -gt 0 ] || desktop_fail "no shipped skin found in $MONITOR_BIN/skin"
echo "PASS"
