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
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"

server=""
# The prefix's own services (services.exe, winedevice.exe, plugplay.exe...)
# outlive a server that is merely killed and keep every descriptor they were
# started with, this script's output among them: "wineserver -k" ends them
# first, then the server itself goes.
stop_server() {
  if [ -n "$server" ]; then
    "$wineserver" -k 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_server EXIT

# In the foreground (-f) the server keeps the PID it was started with.
"$wineserver" -f -p &
server=$!

echo "== Wine prefix"
"$wine" wineboot --init >/dev/null 2>&1

echo "== Windows tests (under Wine)"
# Wine now and then fails to start a process at all (the test "fails" in a
# hundredth of a second without running); such a test gets one more start,
# and a test that fails twice fails the run.
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --repeat until-pass:2
