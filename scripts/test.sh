#!/usr/bin/env bash
# Installs what is needed, builds the Release and the sanitizer trees, and runs
# every test (unit, Linux readers, Qt drawing, desktop) with CTest.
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

echo "== Sanitizer build (ASan + UBSan)"
bash scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_SANITIZE=ON \
  -DOSTREL_BUILD_BENCH=OFF
echo "== Sanitizer tests"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE 'desktop|soak'

if [ -x scripts/fuzz-smoke.sh ]; then
  echo "== Fuzz targets (short runs)"
  bash scripts/fuzz-smoke.sh
fi
echo "All tests passed."
