#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again: packages
# already present are skipped.
#   install-deps.sh           what building and running the monitor need
#                             (scripts/run.sh), the private headless desktop included
#   install-deps.sh --test    that and everything the tests need (scripts/test.sh)
#   install-deps.sh --bench   that and the benchmarks with the peers that
#                             bench/compare-peer runs
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Building the monitor, its preview tool and manual pages.
BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config scdoc
  qt6-base-dev qt6-translations-l10n libqt6svg6 qt6-image-formats-plugins libxcb-keysyms1-dev libxcb-xinput-dev libxcb-xfixes0-dev libxcb-shape0-dev libxcb1-dev libfontconfig-dev
)
# The faces the program draws in: one list, shared with the .deb's dependencies.
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t FONT_PKGS < <(sed -n '/# font packages begin/,/# font packages end/{/#/d;s/^ *//;p}' \
  "$root/cmake/FontPackages.cmake")
BUILD_PKGS+=("${FONT_PKGS[@]}")
# The private headless desktop that run.sh starts when there is no display.
RUN_PKGS=(
  xvfb xdotool x11-utils imagemagick openbox xcompmgr hsetroot trayer file procps
)
# The test suites, the sanitizer and fuzz builds, the desktop and package tests.
TEST_PKGS=(
  git libgtest-dev libgmock-dev googletest libbenchmark-dev gettext
  clang libclang-rt-14-dev llvm
  x11-xserver-utils iproute2
  dpkg-dev lintian desktop-file-utils appstream librsvg2-bin
  # The Windows tree: the MinGW-w64 cross compiler (posix threads) and Wine to
  # run its tests; GoogleTest is built for it from the googletest sources. Its
  # packages: the installer compiler and zip, unzip to check the zip.
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis zip unzip
)
BENCH_PKGS=(conky-std gkrellm)

wanted=("${BUILD_PKGS[@]}" "${RUN_PKGS[@]}")
case "${1:-}" in
  "") ;;
  --test) wanted+=("${TEST_PKGS[@]}") ;;
  --bench) wanted+=("${TEST_PKGS[@]}" "${BENCH_PKGS[@]}") ;;
  *) echo "usage: install-deps.sh [--test | --bench]" >&2; exit 2 ;;
esac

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
