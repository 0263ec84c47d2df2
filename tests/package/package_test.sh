#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it into a scratch root with
# dpkg -x and checks it as a distribution would: lintian finds no error and no
# warning, the files lie where the file system hierarchy wants them (commands in
# usr/bin, the skins in usr/share/ostrel-monitor, nothing in usr/lib), the
# copyright file, changelog and manual pages are there, the desktop files are
# valid and agree with each other, and the Depends line covers every library the
# executables link and the fonts the program's face aliases lead to.
# Usage: package_test.sh <build dir> <folder of the built executables>
#        <source dir> <version> [font alias file...]
set -euo pipefail
build=$1
built_bin=$2
source_dir=$3
version=$4
shift 4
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

# --- what Debian's own checks say; each override in the package has its reason
if ! lintian --fail-on error,warning --pedantic --display-info "$deb" >"$scratch/lintian" 2>&1; then
  cat "$scratch/lintian" >&2
  fail "lintian reports errors or warnings"
fi
grep -v '^running with root privileges' "$scratch/lintian" || true

# --- layout of the unpacked tree
root=$scratch/root
dpkg -x "$deb" "$root"
bin=$root/usr/bin
share=$root/usr/share/ostrel-monitor

executables=(ostrel-monitor)
[ -e "$built_bin/ostrel-skinshot" ] && executables+=(ostrel-skinshot)
for name in "${executables[@]}"; do
  [ -f "$bin/$name" ] && [ ! -L "$bin/$name" ] && [ -x "$bin/$name" ] ||
    fail "usr/bin/$name is not an executable file"
  page=$root/usr/share/man/man1/$name.1.gz
  [ -f "$page" ] || { fail "no manual page $name.1.gz"; continue; }
  # The page is about this command; lintian has man check that it renders cleanly.
  zcat "$page" | grep -q "^$name - " || fail "$name.1 does not name $name"
done

# Read-only data lives below usr/share; usr/lib is for libraries, and there are none.
if [ -e "$root/usr/lib" ]; then
  find "$root/usr/lib" >&2
  fail "the package puts files below usr/lib"
fi
[ -f "$share/skin/Default/skin.ini" ] || fail "usr/share/ostrel-monitor/skin/Default/skin.ini missing"
diff -r "$source_dir/skin" "$share/skin" >"$scratch/skin.diff" ||
  { cat "$scratch/skin.diff" >&2; fail "packaged skin folder differs from skin/"; }

# The copyright file in the machine-readable form, with the project's licence,
# and the changelog whose newest entry is this version.
doc=$root/usr/share/doc/ostrel-monitor
head -n1 "$doc/copyright" 2>/dev/null | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable form"
grep -qx 'License: Expat' "$doc/copyright" 2>/dev/null || fail "copyright names no MIT (Expat) licence"
newest=$(zcat "$doc/changelog.gz" 2>/dev/null | head -n1 || true)
[ "$newest" = "ostrel-monitor ($version) unstable; urgency=medium" ] ||
  fail "the changelog's newest entry is '$newest'"

# The installed preview tool, through its link, draws the installed Default skin
# with everything it names: the frame has the size of the skin's background.
if [ -x "$bin/ostrel-skinshot" ]; then
  : >"$scratch/no-values"
  if QT_QPA_PLATFORM=offscreen "$bin/ostrel-skinshot" --values "$scratch/no-values" \
      "$share/skin/Default/skin.ini" "$scratch/default.png" >"$scratch/skinshot.log" 2>&1; then
    background=$(sed -n 's/^Bitmap=//p' <(sed -n '/^\[Background\]/,/^\[/p' "$share/skin/Default/skin.ini") | head -n1 | tr -d '\r')
    [ "$(png_size "$scratch/default.png")" = "$(png_size "$share/skin/Default/$background")" ] ||
      fail "the Default frame is $(png_size "$scratch/default.png"), its background $background $(png_size "$share/skin/Default/$background")"
  else
    cat "$scratch/skinshot.log" >&2
    fail "the installed ostrel-skinshot could not draw the Default skin"
  fi
fi

# --- hardening: what the Release flags must leave in each executable
for name in "${executables[@]}"; do
  exe=$bin/$name
  [ -f "$exe" ] || continue
  readelf --file-header "$exe" | grep -q 'Type:.*DYN' || fail "$name is not position-independent"
  readelf --program-headers "$exe" | grep -q GNU_RELRO || fail "$name has no RELRO segment"
  readelf --dynamic "$exe" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "$name does not bind at once (-z now)"
  symbols=$(readelf --dyn-syms --wide "$exe")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  grep -Eq '__[a-z_]+_chk@' <<<"$symbols" || fail "$name calls no fortified function (_FORTIFY_SOURCE)"
done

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
  [ -f "$bin/$name" ] || continue
  ldd "$bin/$name" >"$scratch/ldd" || { fail "ldd failed on $name"; continue; }
  for soname in $(readelf --dynamic "$bin/$name" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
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
# Every fixed size the hicolor theme has a folder for (tools/render-icons.sh).
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
  png=$theme/${size}x${size}/apps/$icon.png
  if [ -f "$png" ]; then
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
  else
    fail "icon $icon missing at ${size}x${size}"
  fi
done
grep -q '<svg' "$theme/scalable/apps/$icon.svg" 2>/dev/null || fail "scalable icon $icon.svg missing"

if [ -f "$metainfo" ]; then
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo project licence"
  grep -q "<release version=\"$version\" " "$metainfo" || fail "metainfo has no release $version"
  # Every gallery image is a screenshot, the Default skin's first.
  gallery=$(find "$source_dir/docs/images/skins" -name '*.png' | wc -l)
  [ "$(grep -c '<screenshot ' "$metainfo")" = "$gallery" ] || fail "metainfo screenshots are not the $gallery gallery images"
  grep -A2 '<screenshot type="default">' "$metainfo" | grep -q 'Default-skin.png' ||
    fail "the first screenshot is not the Default skin"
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
echo "package layout, dependencies, documents and desktop files are in order"
