#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it into a scratch root with
# dpkg -x and checks that the unpacked program has what it looks for beside its
# executable, that the desktop files are valid and agree with each other, and that
# the Depends line covers every library the executables link and the fonts the
# program's face aliases lead to.
# Usage: package_test.sh <build dir> <folder of the built executables> <version>
#        [font alias file...]
set -euo pipefail
build=$1
built_bin=$2
version=$3
shift 3
alias_files=("$@")
source "$(dirname "$0")/package_lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
png_size() {
  local hex
  hex=$(od -An -v -N24 -tx1 "$1" | tr -d ' \n')
  [ "${hex:0:16}" = 89504e470d0a1a0a ] || { echo "not-png"; return; }
  echo "$((16#${hex:32:8}))x$((16#${hex:40:8}))"
}

deb=$(package_build "$build" "$scratch/out")
echo "package: $(basename "$deb")"

# --- control fields
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ostrel-monitor ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
# Every package named must exist here in a version the line accepts: this machine
# built the program, so it has everything the program needs.
dpkg-checkbuilddeps -d "$depends" /dev/null || fail "Depends is not satisfied by this machine"
depends_names=" $(echo "$depends" | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/:.*//' | tr -d ' ' | tr '\n' ' ') "
in_depends() { case $depends_names in *" $1 "*) return 0 ;; esac; return 1; }
in_depends fonts-ipafont-gothic || fail "Depends lacks the font of the program's Japanese texts"

# Everything lives below /usr and belongs to root.
dpkg-deb --contents "$deb" >"$scratch/contents"
awk '$2 != "root/root" { print "FAIL: owner " $2 " of " $6; bad = 1 } END { exit bad }' "$scratch/contents" >&2 ||
  fail "files not owned by root"
awk '$6 != "./" && $6 !~ /^\.\/usr\// { print "FAIL: outside /usr: " $6; bad = 1 } END { exit bad }' "$scratch/contents" >&2 ||
  fail "files outside /usr"

# --- layout of the unpacked tree
root=$scratch/root
dpkg -x "$deb" "$root"
prog=$root/usr/lib/ostrel-monitor

executables=(ostrel-monitor)
[ -e "$built_bin/ostrel-skinshot" ] && executables+=(ostrel-skinshot)
for name in "${executables[@]}"; do
  [ -f "$prog/$name" ] && [ -x "$prog/$name" ] || { fail "$name missing from the program folder"; continue; }
  link=$root/usr/bin/$name
  [ -L "$link" ] || { fail "usr/bin/$name is not a link"; continue; }
  # A link that resolves inside the scratch root is relative and lands on the program.
  [ "$(readlink -f "$link")" = "$(readlink -f "$prog/$name")" ] ||
    fail "usr/bin/$name points to '$(readlink "$link")'"
done

# The program reads its skins from the folder beside its executable.
[ -f "$prog/skin/Default/skin.ini" ] || fail "skin/Default/skin.ini missing beside the executable"
diff -r "$built_bin/skin" "$prog/skin" >"$scratch/skin.diff" ||
  { cat "$scratch/skin.diff" >&2; fail "packaged skin folder differs from the built one"; }

# The installed preview tool, through its link, draws the installed Default skin
# with everything it names: the frame has the size of the skin's background.
if [ -x "$root/usr/bin/ostrel-skinshot" ]; then
  : >"$scratch/no-values"
  if QT_QPA_PLATFORM=offscreen "$root/usr/bin/ostrel-skinshot" --values "$scratch/no-values" \
      "$prog/skin/Default/skin.ini" "$scratch/default.png" >"$scratch/skinshot.log" 2>&1; then
    background=$(sed -n 's/^Bitmap=//p' <(sed -n '/^\[Background\]/,/^\[/p' "$prog/skin/Default/skin.ini") | head -n1 | tr -d '\r')
    [ "$(png_size "$scratch/default.png")" = "$(png_size "$prog/skin/Default/$background")" ] ||
      fail "the Default frame is $(png_size "$scratch/default.png"), its background $background $(png_size "$prog/skin/Default/$background")"
  else
    cat "$scratch/skinshot.log" >&2
    fail "the installed ostrel-skinshot could not draw the Default skin"
  fi
fi

# --- libraries: each one an executable links comes from a package in Depends
owner_of() {
  local path=$1 real
  real=$(readlink -f "$path")
  for candidate in "$path" "$real" "/usr${real#/usr}" "${real#/usr}"; do
    dpkg-query --search "$candidate" 2>/dev/null | head -n1 | sed 's/[:,].*//' && return 0
  done
  return 1
}
for name in "${executables[@]}"; do
  [ -f "$prog/$name" ] || continue
  ldd "$prog/$name" >"$scratch/ldd" || { fail "ldd failed on $name"; continue; }
  for soname in $(readelf --dynamic "$prog/$name" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    path=$(awk -v s="$soname" '$1 == s && $2 == "=>" { print $3 }' "$scratch/ldd")
    [ -n "$path" ] && [ "$path" != "not" ] || { fail "$name: $soname not found"; continue; }
    pkg=$(owner_of "$path") || { fail "$name: no package owns $path"; continue; }
    in_depends "$pkg" || fail "$name links $soname from $pkg, which Depends lacks"
  done
done

# --- fonts: each alias prefers at least one family that a package in Depends has
declare -A family_owners  # many aliases share a family; dpkg-query is slow
look_up_family_owners() {
  [ -z "${family_owners[$1]+set}" ] || return 0
  local files
  mapfile -t files < <(fc-list --format '%{file}\n' ":family=$1")
  family_owners[$1]=""
  [ ${#files[@]} -gt 0 ] || return 0
  # Links of the alternatives system have no owner; the files behind them do.
  family_owners[$1]=$(dpkg-query --search "${files[@]}" 2>/dev/null | sed 's/[:,].*//' | sort -u | tr '\n' ' ' || true)
}
for conf in "${alias_files[@]}"; do
  # One <alias> per line whatever the file's layout; the first family names the
  # alias, the ones after it (prefer, accept, default) are what it resolves to.
  while read -r alias_text; do
    families=$(grep -o '<family>[^<]*</family>' <<<"$alias_text" | sed 's:</*family>::g' || true)
    name=$(head -n1 <<<"$families")
    prefer=$(tail -n +2 <<<"$families")
    found=0
    while read -r family; do
      [ -n "$family" ] || continue
      look_up_family_owners "$family"
      for pkg in ${family_owners[$family]}; do in_depends "$pkg" && found=1; done
    done <<<"$prefer"
    [ "$found" -eq 1 ] || fail "no package in Depends has a face the alias '$name' prefers ($(echo $prefer))"
  done < <(tr '\n' ' ' <"$conf" | sed 's:<alias:\n<alias:g' | grep '^<alias')
done

# --- desktop integration
desktop=$root/usr/share/applications/org.ostrel.monitor.desktop
metainfo=$root/usr/share/metainfo/org.ostrel.monitor.metainfo.xml
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the launcher"
  grep -qx 'Name=Ostrel Monitor' "$desktop" || fail "launcher Name"
  grep -qx 'Categories=System;Monitor;' "$desktop" || fail "launcher Categories"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/usr/bin/$exec_name" ] || fail "launcher Exec '$exec_name' is not in usr/bin"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "launcher missing"
  icon=ostrel-monitor
fi

theme=$root/usr/share/icons/hicolor
for size in 16 32 48 128; do
  png=$theme/${size}x${size}/apps/$icon.png
  if [ -f "$png" ]; then
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
  else
    fail "icon $icon missing at ${size}x${size}"
  fi
done
grep -q '<svg' "$theme/scalable/apps/$icon.svg" 2>/dev/null || fail "scalable icon $icon.svg missing"

if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "metainfo does not launch $(basename "$desktop")"
  grep -q "<binary>${exec_name:-ostrel-monitor}</binary>" "$metainfo" || fail "metainfo binary"
else
  fail "metainfo missing"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package checks failed" >&2
  exit 1
fi
echo "package layout, dependencies and desktop files are in order"
