#!/usr/bin/env bash
# Installs a built Debian package into a fresh minimal Debian 12 root, the way a
# user would (apt-get install ./ostrel-monitor_*.deb), with recommended packages
# left out so that Depends alone must carry the program, then checks inside that
# root that every library resolves, that the installed preview tool draws the
# Default skin, and that the monitor opens its window of the Default skin's size on
# an X server of this machine. Needs root, Xvfb and xdotool here, and the Debian
# mirror; downloads about 200 MB the first time, so it is a release check rather
# than part of the test command.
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
for name in ostrel-monitor ostrel-skinshot; do
  [ -x "$root/usr/bin/$name" ] || continue
  if in_root ldd "/usr/bin/$name" | grep 'not found'; then
    echo "FAIL: $name has unresolved libraries" >&2
    status=1
  fi
done
if [ -x "$root/usr/bin/ostrel-skinshot" ]; then
  in_root sh -c ': >/tmp/no-values && QT_QPA_PLATFORM=offscreen ostrel-skinshot --values /tmp/no-values \
      /usr/share/ostrel-monitor/skin/Default/skin.ini /tmp/default.png' ||
    { echo "FAIL: ostrel-skinshot could not draw the Default skin" >&2; status=1; }
fi

# The monitor finds its skins in /usr/share and draws on this machine's X server,
# whose socket the root borrows.
xvfb_pid="" monitor_pid=""
cleanup() {
  [ -z "$monitor_pid" ] || { kill "$monitor_pid" 2>/dev/null; wait "$monitor_pid" 2>/dev/null; }
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  mountpoint -q "$root/tmp/.X11-unix" && umount "$root/tmp/.X11-unix"
  mountpoint -q "$root/proc" && umount "$root/proc"
  rm -f "$root.display"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$root.display" >/dev/null 2>&1 &
xvfb_pid=$!
waited=0
until [ -s "$root.display" ] && DISPLAY=":$(tr -d '[:space:]' <"$root.display")" xdpyinfo >/dev/null 2>&1; do
  sleep 0.2; waited=$((waited + 1))
  [ "$waited" -lt 100 ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
done
display=":$(tr -d '[:space:]' <"$root.display")"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mount -t proc proc "$root/proc"
rm -rf "$root/root/.config/Ostrel Monitor"
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$display" \
  XDG_RUNTIME_DIR=/tmp/runtime-root ostrel-monitor >"$root.monitor.log" 2>&1 &
monitor_pid=$!
want=$(identify -format '%wx%h' "$root/usr/share/ostrel-monitor/skin/Default/background.png")
shown=""
for _ in $(seq 1 100); do
  for id in $(DISPLAY=$display xdotool search --onlyvisible --pid "$monitor_pid" 2>/dev/null); do
    DISPLAY=$display xwininfo -id "$id" | grep -q "geometry $want[+-]" && shown=$id
  done
  [ -n "$shown" ] && break
  sleep 0.2
done
[ -n "$shown" ] || { echo "FAIL: the monitor showed no window of the Default skin's size $want" >&2; status=1; }

[ "$status" -eq 0 ] && echo "installed and ran in the fresh root $root"
exit "$status"
