#!/usr/bin/env bash
# Builds the Windows packages from the Windows tree: a zip to unpack anywhere
# and an installer for the current user (NSIS, no administrator rights):
#   windows-package.sh [build dir, default build/windows] [--no-build] [--output DIR]
# The tree is cross-built first (scripts/build.sh with the MinGW-w64
# toolchain) unless --no-build says it is built already. The packages go to
# DIR, by default <build dir>/packages:
#   ostrel-monitor-<version>-windows-x64.zip   the folder "Ostrel Monitor"
#   ostrel-monitor-<version>-setup.exe         the installer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=""
build=1
output=""
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0 ;;
    --output) output=${2:?--output needs a folder}; shift ;;
    -*) echo "usage: windows-package.sh [build dir] [--no-build] [--output DIR]" >&2; exit 2 ;;
    *) dir=$1 ;;
  esac
  shift
done
dir=${dir:-build/windows}
case "$dir" in /*) ;; *) dir=$PWD/$dir ;; esac
output=${output:-$dir/packages}
case "$output" in /*) ;; *) output=$PWD/$output ;; esac

if [ "$build" = 1 ]; then
  bash "$root/scripts/build.sh" "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release
fi
for tool in makensis zip x86_64-w64-mingw32-strip; do
  command -v "$tool" >/dev/null ||
    { echo "windows-package.sh: $tool is missing (bash scripts/install-deps.sh --test)" >&2; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-package.sh: $dir is no configured build tree" >&2; exit 1; }
address=$(sed -n 's/.*kProjectAddress = "\([^"]*\)".*/\1/p' "$root/src/resources/project_address.h")
# The name a running monitor claims; its mutex lives in the user's session.
instance=$(sed -n 's/.*kInstanceName = "\([^"\\]*\)".*/\1/p' "$root/src/shell/monitor_program.h")
[ -n "$address" ] && [ -n "$instance" ] ||
  { echo "windows-package.sh: no project address or instance name in the sources" >&2; exit 1; }
programs=(ostrel-monitor.exe ostrel-skinshot.exe)
for program in "${programs[@]}"; do
  [ -f "$dir/bin/$program" ] || { echo "windows-package.sh: no $dir/bin/$program" >&2; exit 1; }
done

work=$(mktemp -d /tmp/ostrel-windows-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
stage="$work/Ostrel Monitor"
mkdir -p "$stage" "$work/lists" "$output"

# --- the program's folder, as it is installed and as the zip holds it
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$stage/$program" "$dir/bin/$program"
done
cp -R "$root/skin" "$stage/skin"
# Text files with Windows line ends, so every editor shows them as written.
sed 's/\r*$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
sed 's/\r*$/\r/' "$root/data/windows/README.txt" >"$stage/README.txt"
# One time for every file, so the same tree gives the same zip.
find "$stage" -exec touch -h -d "@$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)" {} +

# --- what the installer puts where, and what its uninstaller takes away again
nsis_text() { printf '%s' "$1" | sed 's/\$/$$/g'; }
{
  while IFS= read -r -d '' folder; do
    relative=${folder#"$stage"}
    printf 'SetOutPath "$INSTDIR%s"\n' "$(nsis_text "${relative//\//\\}")"
    while IFS= read -r -d '' file; do
      printf 'File "%s"\n' "$(nsis_text "$file")"
    done < <(find "$folder" -maxdepth 1 -type f -print0 | sort -z)
  done < <(find "$stage" -type d -print0 | sort -z)
} >"$work/lists/install-files.nsh"
{
  while IFS= read -r -d '' file; do
    relative=${file#"$stage"}
    printf 'Delete "$INSTDIR%s"\n' "$(nsis_text "${relative//\//\\}")"
  done < <(find "$stage" -type f -print0 | sort -z)
  # Deepest first; a folder that still holds a file of the user's stays.
  while IFS= read -r -d '' folder; do
    relative=${folder#"$stage"}
    printf 'RMDir "$INSTDIR%s"\n' "$(nsis_text "${relative//\//\\}")"
  done < <(find "$stage" -mindepth 1 -type d -print0 | sort -rz)
} >"$work/lists/uninstall-files.nsh"

zip_file="$output/ostrel-monitor-$version-windows-x64.zip"
installer="$output/ostrel-monitor-$version-setup.exe"
rm -f "$zip_file" "$installer"
(cd "$work" && zip -q -r -X "$zip_file" "Ostrel Monitor")

defines=(-DVERSION="$version" -DSTAGE="$stage" -DLISTS="$work/lists" -DOUTFILE="$installer"
         -DPROJECT_ADDRESS="$address" -DINSTANCE_MUTEX="Local\\$instance")
makensis -V2 -WX -INPUTCHARSET UTF8 "${defines[@]}" "$root/data/windows/ostrel-monitor.nsi"

echo "$zip_file"
echo "$installer"
