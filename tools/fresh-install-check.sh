#!/usr/bin/env bash
# Installs a built Debian package into a fresh minimal Debian 12 root, the way a
# user would (apt-get install ./ostrel-monitor_*.deb), with recommended packages
# left out so that Depends alone must carry the program, then checks inside that
# root that every library resolves and that the installed preview tool draws the
# Default skin. Needs root and the Debian mirror; downloads about 200 MB the first
# time, so it is a release check rather than part of the test command.
# Usage: tools/fresh-install-check.sh PACKAGE.deb [ROOT_DIR]   (default build/fresh-root)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
deb=$(readlink -f "${1:?the .deb to install}")
root=${2:-$repo/build/fresh-root}

if [ ! -x "$root/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { echo "debootstrap missing: apt-get install debootstrap" >&2; exit 1; }
  mkdir -p "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.debootstrap.log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
name=$(basename "$deb")

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_root apt-get -qq update
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --reinstall "/tmp/$name" >/dev/null

status=0
for exe in "$root"/usr/lib/ostrel-monitor/*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  if in_root ldd "/usr/lib/ostrel-monitor/$(basename "$exe")" | grep 'not found'; then
    echo "FAIL: $(basename "$exe") has unresolved libraries" >&2
    status=1
  fi
done
if [ -x "$root/usr/bin/ostrel-skinshot" ]; then
  in_root sh -c ': >/tmp/no-values && QT_QPA_PLATFORM=offscreen ostrel-skinshot --values /tmp/no-values \
      /usr/lib/ostrel-monitor/skin/Default/skin.ini /tmp/default.png' ||
    { echo "FAIL: ostrel-skinshot could not draw the Default skin" >&2; status=1; }
fi
[ "$status" -eq 0 ] && echo "installed and ran in the fresh root $root"
exit "$status"
