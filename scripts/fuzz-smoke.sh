#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one for
# --seconds N, or OSTREL_FUZZ_SECONDS (default 20, what CI runs) from its committed
# corpus. Any crash, leak, timeout or sanitizer report fails the run; the offending
# input is left in build/fuzz/artifacts/ and should be added to
# fuzz/corpus/<target>/ once fixed.
# Targets run side by side, OSTREL_JOBS at a time (default: all processors).
#   fuzz-smoke.sh [--seconds N] [target...]   only the named targets (e.g. settings)
# A nightly-style run gives every target an hour, four at a time:
#   OSTREL_JOBS=4 scripts/fuzz-smoke.sh --seconds 3600
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${OSTREL_FUZZ_SECONDS:-20}
if [ "${1:-}" = --seconds ]; then
  case ${2:-} in
    ''|*[!0-9]*) echo "--seconds takes a whole number of seconds" >&2; exit 2 ;;
  esac
  seconds=$2
  shift 2
fi
jobs=${OSTREL_JOBS:-$(nproc)}
build=build/fuzz

echo "== Fuzz build (clang, ASan + UBSan)"
CC=clang CXX=clang++ bash scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_FUZZ=ON -DOSTREL_WITH_QT=OFF -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=OFF

# The longest input each target is given: about what the real files hold, and
# small enough that a short run still tries many of them.
max_len() {
  case $1 in
    skin_document|skin_name_peek) echo 16384 ;;
    skin_build) echo 8192 ;;
    # Past the settings file's read bound of 256 KiB, so that the saves of long
    # files are tried too; libFuzzer grows its inputs toward this from small ones.
    settings) echo 300000 ;;
    skin_catalogue) echo 16384 ;;
    description_text) echo 24576 ;;
    proc_stat|meminfo|diskstats|mountinfo|power_supply|fixed_values|netlink_addresses) echo 4096 ;;
    *) echo 512 ;;
  esac
}

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name%_fuzz}")
  done
fi

logs=$build/logs
rm -rf "$logs" "$build/work" "$build/artifacts"
mkdir -p "$logs" "$build/artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset LSAN_OPTIONS

# New inputs go to a scratch folder, so the committed corpus only changes by hand.
run_one() {
  local target=$1
  local work=$build/work/$target
  mkdir -p "$work"
  local dict=()
  [ -f "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")
  "$build/bin/${target}_fuzz" "$work" "fuzz/corpus/$target" "${dict[@]}" \
    -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    > "$logs/$target.log" 2>&1
}

status=0
running=0
declare -A pids
for target in "${targets[@]}"; do
  if [ ! -x "$build/bin/${target}_fuzz" ]; then
    echo "no fuzz target named $target" >&2
    exit 2
  fi
  run_one "$target" &
  pids[$target]=$!
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done

for target in "${targets[@]}"; do
  rc=0
  wait "${pids[$target]}" || rc=$?
  log=$logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  # A report the sanitizers could recover from still counts as a failure.
  if [ "$rc" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: " "$log"; then
    status=1
    printf '%-18s FAILED (exit %s) after %s executions; see %s\n' "$target" "$rc" "${runs:-?}" "$log"
    grep -E "ERROR:|runtime error:|SUMMARY:|Test unit written" "$log" | head -n 8 | sed 's/^/    /'
  else
    printf '%-18s %12s executions in %ss\n' "$target" "${runs:-?}" "$seconds"
  fi
done
exit "$status"
