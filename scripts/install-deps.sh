#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the desktop runs need.
# Safe to run again: packages already present are skipped by apt-get.
# With --bench it also installs the peers that bench/compare-peer runs.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev libqt6svg6 qt6-image-formats-plugins libxcb-keysyms1-dev libxcb-xinput-dev libxcb-xfixes0-dev libxcb-shape0-dev libxcb1-dev libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev llvm
)
# The faces the program draws in: one list, shared with the .deb's dependencies.
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t FONT_PKGS < <(sed -n '/# font packages begin/,/# font packages end/{/#/d;s/^ *//;p}' \
  "$root/cmake/FontPackages.cmake")
BUILD_PKGS+=("${FONT_PKGS[@]}")
DESKTOP_PKGS=(
  xvfb xdotool x11-utils x11-xserver-utils imagemagick openbox xcompmgr hsetroot trayer
  dpkg-dev file procps iproute2
  desktop-file-utils appstream librsvg2-bin
)

BENCH_PKGS=(conky-std gkrellm)

wanted=("${BUILD_PKGS[@]}" "${DESKTOP_PKGS[@]}")
if [ "${1:-}" = "--bench" ]; then wanted+=("${BENCH_PKGS[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
