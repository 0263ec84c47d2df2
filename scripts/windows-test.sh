#!/usr/bin/env bash
# Cross-builds the Windows tree with MinGW-w64 and runs its tests (the core's
# and the Win32 layer's) as Windows executables under Wine:
#   windows-test.sh [build dir, default build/windows]
# Wine runs in a private prefix with one persistent wineserver that this script
# starts and stops itself, so each test process starts in a few milliseconds
# and nothing of the user's own Wine setup is touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
dir=${1:-build/windows}
jobs=${OSTREL_JOBS:-$(nproc)}

echo "== Windows build (MinGW-w64)"
bash scripts/build.sh "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release

# Debian's wine64 has no `wine` wrapper; its loader and server live here.
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

scratch=$(mktemp -d /tmp/ostrel-wine.XXXXXX)
export WINEPREFIX=$scratch/prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
# No menu builder: the shortcuts the tests and the installer make would
# otherwise become menu entries of this machine's own desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"

server=""
xvfb=""
keeper=""
# The prefix's own services (services.exe, winedevice.exe, plugplay.exe...)
# outlive a server that is merely killed and keep every descriptor they were
# started with, this script's output among them: "wineserver -k" ends them
# first, then the server itself goes.
stop_server() {
  if [ -n "$keeper" ]; then
    kill "$keeper" 2>/dev/null || true
    wait "$keeper" 2>/dev/null || true
  fi
  if [ -n "$server" ]; then
    "$wineserver" -k 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_server EXIT

# Wine makes its windows on an X server: a private Xvfb on a display it picks
# itself, with no window manager and no compositor, so that a test reading the
# screen sees each window blended over the black root window and nothing else.
unset WAYLAND_DISPLAY
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' < "$scratch/display")"

# In the foreground (-f) the server keeps the PID it was started with.
"$wineserver" -f -p &
server=$!

echo "== Wine prefix"
"$wine" wineboot --init >/dev/null 2>&1
# While no program of the prefix runs, the server ends its services; the next
# program that initialises a single-threaded COM apartment then waits ten
# seconds for the RPC service that fails to come back. One idle console for
# the whole run keeps them going: it reads from a pipe nothing writes to.
mkfifo "$scratch/keeper"
"$wine" cmd.exe /k <"$scratch/keeper" >/dev/null 2>&1 &
keeper=$!
exec {keeper_input}>"$scratch/keeper"

echo "== Windows tests (under Wine)"
# Wine now and then fails to start a process at all (the test "fails" in a
# hundredth of a second without running); such a test gets one more start,
# and a test that fails twice fails the run.
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --repeat until-pass:2
