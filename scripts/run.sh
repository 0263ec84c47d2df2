#!/usr/bin/env bash
# Installs what is needed, builds the monitor and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release
exec build/release/bin/ostrel-monitor "$@"
