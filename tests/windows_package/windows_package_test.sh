#!/usr/bin/env bash
# The Windows packages as a user gets them: the zip holds the program's folder,
# the installer installs it silently for the current user (program files,
# Start-menu entry, uninstaller registered with the user's programs), the
# installed preview tool draws the installed Default skin, the installed
# monitor starts and shows it at its saved place, and the silent
# uninstaller takes away what was installed, the Startup shortcut too, while
# the user's settings and own skins stay; asked to, it removes the settings.
# Neither the installer nor the uninstaller goes ahead while a monitor runs.
# Usage: windows_package_test.sh <source dir> <Windows build dir> <hold_instance.exe>
# Runs in the Wine prefix of $WINEPREFIX (scripts/windows-test.sh sets one up).
set -euo pipefail
src=${1:?source dir}
build=${2:?build dir}
holder=${3:?hold_instance.exe}
if [ -z "${WINEPREFIX:-}" ]; then
  # Never the user's own ~/.wine: the test installs and uninstalls programs.
  echo "no WINEPREFIX: run through scripts/windows-test.sh"
  exit 77
fi
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d /tmp/ostrel-windows-package-test.XXXXXX)
product="Ostrel Monitor"
uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
instdir=""
user_folder=""
monitor=""
holder_pid=""
cleanup() {
  if [ -n "$holder_pid" ]; then
    kill "$holder_pid" 2>/dev/null || true
    wait "$holder_pid" 2>/dev/null || true
  fi
  if [ -n "$monitor" ]; then
    kill "$monitor" 2>/dev/null || true
    wait "$monitor" 2>/dev/null || true
  fi
  [ -z "$instdir" ] || rm -rf "$instdir"
  [ -z "$user_folder" ] || rm -f "$user_folder/ostrel-monitor.ini"
  "$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== packages"
mapfile -t made < <(bash "$src/scripts/windows-package.sh" --no-build --output "$work/out" "$build")
zip_file=${made[0]}
installer=${made[1]}
listing=$(unzip -Z1 "$zip_file")
wanted=("$product/ostrel-monitor.exe" "$product/ostrel-skinshot.exe" "$product/LICENSE.txt"
        "$product/README.txt" "$product/skin/Default/skin.ini")
for entry in "${wanted[@]}"; do
  grep -qxF "$entry" <<<"$listing" || fail "the zip lacks $entry"
done
for ini in "$src"/skin/*/*.ini; do
  entry="$product/skin/${ini#"$src/skin/"}"
  grep -qxF "$entry" <<<"$listing" || fail "the zip lacks the shipped skin $entry"
done
grep -v "^$product/" <<<"$listing" && fail "the zip holds files outside its folder"
unzip -p "$zip_file" "$product/README.txt" | head -1 | grep -q $'\r$' ||
  fail "the readme lacks Windows line ends"

# The user's folders as this prefix names them, as Unix paths.
windows_folder() {
  "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' \
    /v "$1" | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"
}
shell_folder() { "$wine" winepath.exe -u "$(windows_folder "$1")" | tr -d '\r'; }
local_appdata=$(shell_folder "Local AppData")
appdata=$(shell_folder AppData)
programs=$(shell_folder Programs)
startup=$(shell_folder StartUp)
instdir="$local_appdata/Programs/$product"
user_folder="$appdata/$product"
[ ! -e "$instdir" ] || fail "$instdir is there before the installer ran"

# The settings the program would have written, and a skin of the user's own.
mkdir -p "$user_folder"
printf '[Generic]\r\nSkin=Default\\skin.ini\r\n' >"$user_folder/ostrel-monitor.ini"

install() {
  "$wine" "$installer" /S
  [ -f "$instdir/uninstall.exe" ] || { fail "the installer put nothing in $instdir"; return 1; }
}

# The uninstaller copies itself away and runs from there, so it is done when its
# own file has gone.
uninstall() {
  "$wine" "$instdir/uninstall.exe" /S "$@"
  local deadline=$((SECONDS + 60))
  while [ -e "$instdir/uninstall.exe" ] || "$wine" reg query "$uninstall_key" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { fail "the uninstaller did not finish in 60 s"; return 1; }
    sleep 0.2
  done
}

# A stand-in for a monitor the user left running: it holds the program's
# instance name until its input ends.
hold_start() {
  rm -f "$work/hold-in"
  mkfifo "$work/hold-in"
  "$wine" "$holder" <"$work/hold-in" >"$work/hold-out" 2>&1 &
  holder_pid=$!
  exec {hold_input}>"$work/hold-in"
  local deadline=$((SECONDS + 30))
  until grep -q holding "$work/hold-out"; do
    kill -0 "$holder_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] ||
      { fail "the stand-in monitor did not start: $(cat "$work/hold-out")"; return 1; }
    sleep 0.1
  done
}
hold_stop() {
  exec {hold_input}>&-
  wait "$holder_pid" || fail "the stand-in monitor failed: $(cat "$work/hold-out")"
  holder_pid=""
}

echo "== no install over a running monitor"
hold_start
status=0
"$wine" "$installer" /S || status=$?
[ "$status" = 2 ] || fail "the installer ran beside a running monitor (exit code $status)"
[ ! -e "$instdir" ] || fail "the installer installed beside a running monitor"
hold_stop

echo "== silent install"
install
for entry in "${wanted[@]}"; do
  [ -f "$instdir/${entry#"$product/"}" ] || fail "the installer did not install ${entry#"$product/"}"
done
registered=$("$wine" reg query "$uninstall_key" | tr -d '\r')
grep -q "UninstallString *REG_SZ *\"C:.*\\\\Programs\\\\$product\\\\uninstall.exe\"" <<<"$registered" ||
  fail "no uninstaller registered: $registered"
grep -q "DisplayVersion *REG_SZ *$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")$" \
  <<<"$registered" || fail "the registered version is not the project's: $registered"
[ -f "$programs/$product.lnk" ] || fail "no Start-menu entry in $programs"

echo "== the installed program"
"$wine" "$instdir/ostrel-skinshot.exe" "$instdir/skin/Default/skin.ini" "$work/default.png" ||
  fail "the installed ostrel-skinshot.exe could not draw the installed Default skin"
png_size() { od -An -tu1 -j16 -N8 "$1" | tr -s ' '; }
[ -f "$work/default.png" ] && [ "$(png_size "$work/default.png")" = \
  "$(png_size "$src/docs/images/skins/Default-skin.png")" ] ||
  fail "the installed Default skin does not draw at the gallery frame's size"

echo "== the installed monitor shows the Default skin"
# Opaque, at a known place: the Default skin's background shows there as it
# is in its image, over the black root window of the tests' X server.
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY for the installed monitor (scripts/windows-test.sh sets one)"
printf '[Generic]\r\nSkin=Default\\skin.ini\r\nWinPosX=60\r\nWinPosY=40\r\nLayer=0\r\n' \
  >"$user_folder/ostrel-monitor.ini"
"$wine" "$instdir/ostrel-monitor.exe" >"$work/monitor.log" 2>&1 &
monitor=$!
background="$instdir/skin/Default/background.png"
# The skin's pixel over black, as the screen shows it.
skin_pixel() {
  convert "$background" -crop "1x1+$1+$2" +repage -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
    { read -r r g b a; echo "$((r * a / 255)) $((g * a / 255)) $((b * a / 255))"; }
}
screen_pixel() {
  convert "$work/screen.png" -crop "1x1+$1+$2" +repage -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
near() {  # "R G B" "R G B": each within 3
  local a b i
  read -ra a <<<"$1"; read -ra b <<<"$2"
  for i in 0 1 2; do
    (( ${a[i]:-999} - ${b[i]:-0} <= 3 && ${b[i]:-0} - ${a[i]:-999} <= 3 )) || return 1
  done
}
# Its left and top edges, which pin the place to the pixel, and one inside:
# points where nothing but the background is drawn.
skin_shows() {
  import -display "$DISPLAY" -window root "$work/screen.png" 2>/dev/null || return 1
  local probe x y
  for probe in 0,150 116,0 116,139; do
    x=${probe%,*}; y=${probe#*,}
    near "$(screen_pixel $((60 + x)) $((40 + y)))" "$(skin_pixel "$x" "$y")" || return 1
  done
}
deadline=$((SECONDS + 60))
until skin_shows; do
  if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$monitor" 2>/dev/null; then
    fail "the installed monitor does not show the Default skin at its place: $(cat "$work/monitor.log")"
    break
  fi
  sleep 0.3
done
kill "$monitor" 2>/dev/null || true
wait "$monitor" 2>/dev/null || true
monitor=""
printf '[Generic]\r\nSkin=Default\\skin.ini\r\n' >"$user_folder/ostrel-monitor.ini"

echo "== no uninstall while the monitor runs"
hold_start
status=0
# Run in place (_?=), the uninstaller's exit code is its own. It reads the
# folder up to the line's end unquoted, so it gets the short name, which has
# no blank.
short_instdir=$("$wine" winepath.exe -s "$(windows_folder "Local AppData")\\Programs\\$product" |
  tr -d '\r')
"$wine" "$instdir/uninstall.exe" /S "_?=$short_instdir" || status=$?
[ "$status" = 2 ] || fail "the uninstaller ran beside a running monitor (exit code $status)"
[ -f "$instdir/ostrel-skinshot.exe" ] || fail "the uninstaller removed files of a running monitor"
hold_stop

echo "== silent uninstall: the settings stay"
mkdir -p "$startup" "$instdir/skin/Mine"
printf 'not a real shortcut' >"$startup/$product.lnk"
printf '[Skin]\r\n' >"$instdir/skin/Mine/skin.ini"
uninstall
[ -f "$user_folder/ostrel-monitor.ini" ] || fail "the uninstaller removed the settings"
[ ! -e "$startup/$product.lnk" ] || fail "the Startup shortcut outlived the program"
[ ! -e "$programs/$product.lnk" ] || fail "the Start-menu entry outlived the program"
left=$(cd "$instdir" && find . -type f | sort)
[ "$left" = "./skin/Mine/skin.ini" ] || fail "the uninstaller left or took the wrong files: $left"
rm -rf "$instdir"

echo "== silent uninstall asked to remove the settings"
install
uninstall /REMOVESETTINGS
[ ! -e "$user_folder/ostrel-monitor.ini" ] || fail "/REMOVESETTINGS kept the settings"
[ ! -e "$instdir" ] || fail "the uninstaller left $instdir"

if [ "$failures" -ne 0 ]; then
  echo "$failures checks of the Windows packages failed" >&2
  exit 1
fi
echo "the Windows packages install and uninstall as they should"
