# A private headless desktop for the desktop tests: Xvfb on a display it picks
# itself, a blue wallpaper, openbox, xcompmgr and (on request) a notification
# area. Source this file, call desktop_start; everything started here is
# stopped by its PID when the script exits.
#
#   desktop_start [--no-compositor] [--no-wm]   sets DISPLAY and XDG_RUNTIME_DIR
#   desktop_start_compositor / desktop_stop_compositor
#   desktop_start_tray         a 32-pixel notification area along the bottom,
#                              which takes its height off the work area
#   desktop_icon_spot CLASS    prints the screen centre of the icon that the
#                              program of that window class docked there
#   desktop_track PID          stop PID with the desktop
#   desktop_wait SECONDS CMD...                 until CMD succeeds
#   desktop_screenshot FILE    the composited screen as PNG
#   desktop_pixel FILE X Y     prints "R G B"
#   desktop_wait_pixel X Y R G B TOLERANCE SECONDS
#   desktop_line_number FILE REGEX AFTER_LINE          first matching line after AFTER_LINE
#   desktop_wait_line FILE REGEX SECONDS [AFTER_LINE]  waits for it, prints its number

DESKTOP_PIDS=()
DESKTOP_DIR=""
DESKTOP_COMPOSITOR_PID=""

desktop_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop_now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

desktop_wait() {
    local deadline=$(( $(desktop_now_ms) + $1 * 1000 ))
    shift
    until "$@" >/dev/null 2>&1; do
        (( $(desktop_now_ms) < deadline )) || return 1
        sleep 0.05
    done
}

desktop_track() { DESKTOP_PIDS+=("$1"); }

desktop_stop_pid() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

desktop_stop() {
    local i
    for (( i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i-- )); do
        desktop_stop_pid "${DESKTOP_PIDS[i]}"
    done
    DESKTOP_PIDS=()
    [ -n "$DESKTOP_DIR" ] && rm -rf "$DESKTOP_DIR"
    DESKTOP_DIR=""
}

desktop_display_known() { [ -s "$DESKTOP_DIR/display" ]; }

desktop_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id'; }

# xcompmgr names the window that holds the compositor selection after itself.
desktop_compositor_registered() { xwininfo -root -children | grep '"xcompmgr"'; }

desktop_start() {
    local compositor=1 wm=1 arg
    for arg in "$@"; do
        case $arg in
            --no-compositor) compositor=0 ;;
            --no-wm) wm=0 ;;
        esac
    done
    DESKTOP_DIR=$(mktemp -d /tmp/ostrel-desktop.XXXXXX)
    trap desktop_stop EXIT
    export XDG_RUNTIME_DIR=$DESKTOP_DIR/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    # -displayfd lets the server take a free display number and tell it.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$DESKTOP_DIR/display" >"$DESKTOP_DIR/xvfb.log" 2>&1 &
    desktop_track $!
    desktop_wait 20 desktop_display_known || desktop_fail "Xvfb did not start"
    export DISPLAY=":$(tr -d '[:space:]' < "$DESKTOP_DIR/display")"
    desktop_wait 20 xdpyinfo || desktop_fail "display $DISPLAY does not answer"
    # Compositors read the wallpaper from the root pixmap that hsetroot publishes.
    hsetroot -solid '#0000ff' >/dev/null 2>&1 || desktop_fail "hsetroot failed"
    if [ "$wm" = 1 ]; then
        openbox --sm-disable >"$DESKTOP_DIR/openbox.log" 2>&1 &
        desktop_track $!
        desktop_wait 20 desktop_wm_running || desktop_fail "openbox did not start"
    fi
    if [ "$compositor" = 1 ]; then desktop_start_compositor; fi
}

desktop_start_compositor() {
    xcompmgr >"$DESKTOP_DIR/xcompmgr.log" 2>&1 &
    DESKTOP_COMPOSITOR_PID=$!
    desktop_track "$DESKTOP_COMPOSITOR_PID"
    desktop_wait 20 desktop_compositor_registered || desktop_fail "xcompmgr did not start"
}

desktop_stop_compositor() {
    [ -n "$DESKTOP_COMPOSITOR_PID" ] || return 0
    desktop_stop_pid "$DESKTOP_COMPOSITOR_PID"
    DESKTOP_COMPOSITOR_PID=""
    desktop_wait 20 bash -c '! xwininfo -root -children | grep "\"xcompmgr\""' ||
        desktop_fail "xcompmgr did not stop"
}

desktop_tray_running() { xwininfo -root -tree | grep '"panel"'; }

desktop_start_tray() {
    trayer --edge bottom --align left --widthtype pixel --width 200 --heighttype pixel \
        --height 32 --transparent false --SetDockType true --SetPartialStrut true \
        >"$DESKTOP_DIR/trayer.log" 2>&1 &
    desktop_track $!
    desktop_wait 20 desktop_tray_running || desktop_fail "trayer did not start"
}

desktop_icon_spot() {
    local tree
    tree=$(xwininfo -root -tree) || return 1
    awk -v class="(\"$1\" " 'index($0, class) && !found {
        split($(NF-1), size, /[x+]/); split($NF, at, /\+/)
        if (at[3] >= 736) { print at[2] + int(size[1] / 2), at[3] + int(size[2] / 2); found = 1 }
    }' <<<"$tree" | grep .
}

desktop_screenshot() { import -window root "$1"; }

desktop_pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

desktop_pixel_near() {  # FILE X Y R G B TOLERANCE
    local got r g b
    got=$(desktop_pixel "$1" "$2" "$3") || return 1
    read -r r g b <<<"$got"
    [ -n "$b" ] || return 1
    local d
    for d in $(( r - $4 )) $(( g - $5 )) $(( b - $6 )); do
        (( d <= $7 && d >= -$7 )) || return 1
    done
}

desktop_shot_pixel_near() {  # X Y R G B TOLERANCE
    local shot="$DESKTOP_DIR/wait.png"
    desktop_screenshot "$shot" && desktop_pixel_near "$shot" "$@"
}

desktop_wait_pixel() {  # X Y R G B TOLERANCE SECONDS
    local seconds=$7
    if ! desktop_wait "$seconds" desktop_shot_pixel_near "$1" "$2" "$3" "$4" "$5" "$6"; then
        desktop_screenshot "$DESKTOP_DIR/last.png" || true
        echo "pixel ($1,$2) is $(desktop_pixel "$DESKTOP_DIR/last.png" "$1" "$2"), wanted $3 $4 $5" >&2
        return 1
    fi
}

# Reading the file itself (no pipe) keeps an early match from breaking a
# pipeline under pipefail.
desktop_line_number() {  # FILE REGEX AFTER_LINE: prints the first match after the line
    awk -v after="$3" -v re="$2" 'NR > after && $0 ~ re { print NR; found = 1; exit }
        END { exit !found }' "$1"
}

desktop_wait_line() {  # FILE REGEX SECONDS [AFTER_LINE]
    local after=${4:-0}
    desktop_wait "$3" desktop_line_number "$1" "$2" "$after" || return 1
    desktop_line_number "$1" "$2" "$after"
}
