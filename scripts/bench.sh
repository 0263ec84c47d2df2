#!/usr/bin/env bash
# Installs what is needed, builds the Release tree, runs every benchmark
# program and then the whole-process comparison with conky.
#   bench.sh [--no-peer] [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
peer=1
if [ "${1:-}" = "--no-peer" ]; then peer=0; shift; fi

bash scripts/install-deps.sh --bench
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=ON -DOSTREL_BUILD_BENCH=ON

for program in build/release/bin/*_bench; do
    echo "== $(basename "$program")"
    "$program" "$@"
done
if [ "$peer" = 1 ]; then
    echo "== bench/compare-peer"
    bash bench/compare-peer --monitor build/release/bin/ostrel-monitor
fi
