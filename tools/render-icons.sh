#!/usr/bin/env bash
# Renders the program icon's fixed sizes from its hand-drawn SVG into the hicolor
# tree under data/icons. The PNGs are committed; run this after editing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
theme=$root/data/icons/hicolor
svg=$theme/scalable/apps/ostrel-monitor.svg
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
# Every fixed size the hicolor theme has a folder for (its index.theme), so no
# desktop has to scale the icon.
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
  out=$theme/${size}x${size}/apps/ostrel-monitor.png
  mkdir -p "$(dirname "$out")"
  # Rendering the vector at each size keeps small sizes sharper than scaling the big one.
  rsvg-convert --width "$size" --height "$size" --format png --output "$out" "$svg"
done
