#!/usr/bin/env bash
# The monitor's command line as a terminal user meets it: --help and
# --version answer without a display, in the user's language, and a mistake
# (an unknown option, a --skin folder that does not exist or holds no skin)
# ends with status 2 and says what is wrong; without any X display the
# program says how to get one, and of a display that does not answer that it
# does not. Qt's own options (-display, -style) pass.
set -uo pipefail
bin=${1:?folder of the built programs}
monitor=$bin/ostrel-monitor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# RUN LANGUAGE ARGS...: runs without a display, sets status, out and err.
run() {
    local language=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" \
        "$monitor" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

version=$(sed -n 's/^project(OstrelMonitor VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
run en --version
[ "$status" = 0 ] && [ "$out" = "ostrel-monitor $version" ] || fail "--version said '$out' ($status)"

run en --help
[ "$status" = 0 ] || fail "--help ended with $status"
for option in --help --version --skin --verbose; do
    grep -q -- "$option" <<<"$out" || fail "--help does not describe $option"
done
grep -q 'Show this help' <<<"$out" || fail "--help is not in English: $out"
run ja --help
grep -q 'このヘルプを表示して終了します。' <<<"$out" || fail "--help is not in Japanese: $out"
grep -q 'オプション' <<<"$out" || fail "Qt's own help texts are not in Japanese: $out"

run en --skin "$work/nowhere"
[ "$status" = 2 ] || fail "a missing --skin folder ended with $status"
grep -q "the folder '$work/nowhere' does not exist" <<<"$err" || fail "unclear error: $err"
mkdir "$work/empty"
run en --skin "$work/empty"
[ "$status" = 2 ] && grep -q "holds no skin.ini" <<<"$err" || fail "a folder without a skin: $err ($status)"
run en --no-such-option
[ "$status" = 2 ] && grep -q -- "--help" <<<"$err" || fail "an unknown option: $err ($status)"
run en stray
[ "$status" = 2 ] || fail "a stray argument ended with $status"

# A real skin folder passes the command line; then the missing display stops it.
run en --skin "$bin/skin/Default"
[ "$status" = 1 ] || fail "no display ended with $status"
grep -q 'DISPLAY=:0' <<<"$err" || fail "no way to a display named: $err"
env -u DISPLAY -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=en WAYLAND_DISPLAY=wayland-0 \
    "$monitor" 2>"$work/err"
grep -q 'XWayland' "$work/err" || fail "a Wayland session without X: $(cat "$work/err")"
# A display that nobody answers on is said to be so, not left to Qt's abort,
# whether DISPLAY or Qt's -display names it.
env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=en DISPLAY=:97 "$monitor" 2>"$work/err"
status=$?
[ "$status" = 1 ] && grep -q "the X display ':97' cannot be opened" "$work/err" ||
    fail "an unreachable DISPLAY: $(cat "$work/err") ($status)"
run en -display :98 -style Fusion
[ "$status" = 1 ] && grep -q "':98' cannot be opened" <<<"$err" ||
    fail "Qt's -display was not taken: $err ($status)"
echo "PASS"
