#!/usr/bin/env bash
# Installs what is needed, builds the Release, the sanitizer and the Windows
# trees, and runs every test (unit, Linux readers, Qt drawing, desktop, and the
# Windows executables under Wine) with CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${OSTREL_JOBS:-$(nproc)}

bash scripts/install-deps.sh --test

echo "== Release build"
# The tests and benchmarks on, whatever an earlier run.sh left in the tree's cache.
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=ON \
  -DOSTREL_BUILD_BENCH=ON
echo "== Release tests"
# The soak run takes ten minutes and has its own command (see the README).
ctest --test-dir build/release --output-on-failure -j "$jobs" -LE 'desktop|soak'
ctest --test-dir build/release --output-on-failure -L desktop

# With cores to spare the Windows tree builds and runs beside the sanitizer
# tree (after the desktop tests, whose timing it must not disturb); on a small
# machine it runs after it.
windows_pid=""
if [ "$jobs" -ge 4 ]; then
  half=$((jobs / 2))
  windows_log=$(mktemp /tmp/ostrel-windows-test.XXXXXX.log)
  OSTREL_JOBS=$half bash scripts/windows-test.sh >"$windows_log" 2>&1 &
  windows_pid=$!
  # A failure in the sanitizer run ends this script; the Windows run goes with it.
  trap '[ -z "$windows_pid" ] || kill "$windows_pid" 2>/dev/null || true' EXIT
  jobs=$((jobs - half))
fi

echo "== Sanitizer build (ASan + UBSan)"
# -O1 and line tables only: the reports keep their file and line, and the tree
# builds in far less time than at -O2 with full debug information.
OSTREL_JOBS=$jobs bash scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DOSTREL_SANITIZE=ON -DOSTREL_BUILD_BENCH=OFF
echo "== Sanitizer tests"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The package is checked from the Release tree: it is what ships, with the release
# hardening that the sanitizer tree's binaries do not carry.
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE 'desktop|soak|package'

if [ -n "$windows_pid" ]; then
  windows_rc=0
  wait "$windows_pid" || windows_rc=$?
  windows_pid=""
  cat "$windows_log"
  rm -f "$windows_log"
  if [ "$windows_rc" -ne 0 ]; then
    echo "Windows tests failed."
    exit "$windows_rc"
  fi
else
  bash scripts/windows-test.sh
fi

if [ -x scripts/fuzz-smoke.sh ]; then
  echo "== Fuzz targets (short runs)"
  # The targets run side by side, one per core: a small machine gives each
  # half the time, so the step takes about as long everywhere.
  cores=${OSTREL_JOBS:-$(nproc)}
  OSTREL_FUZZ_SECONDS=${OSTREL_FUZZ_SECONDS:-$((cores >= 4 ? 20 : 10))} bash scripts/fuzz-smoke.sh
fi
echo "All tests passed."
