#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds the
# monitor without its tests and benchmarks, and starts it; it comes up with
# the Default skin until the user picks another. Without a display (DISPLAY
# unset) the monitor runs for a few seconds on a private headless desktop
# instead, and a screenshot of it is written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=OFF \
  -DOSTREL_BUILD_BENCH=OFF
bin=$root/build/release/bin

if [ -n "${DISPLAY:-}" ]; then
    exec "$bin/ostrel-monitor"
fi

source tests/desktop/lib/monitor.sh "$bin"
shot=$root/build/release/ostrel-monitor-screenshot.png

echo "No display: running the monitor on a private headless desktop."
desktop_start
desktop_start_tray
# Its own settings file, so the user's own stays untouched.
monitor_prepare '[Generic]\nWinPosX=40\nWinPosY=40\n'
monitor_start
monitor_wait_skin_at 40 40 30 || desktop_fail "the monitor did not show"
# A few seconds of samples, so the graphs and rates have something to show.
sleep 4
desktop_screenshot "$shot"
kill -TERM "$MONITOR_PID"
monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end"
echo "Screenshot of the running monitor: $shot"
