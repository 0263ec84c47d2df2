#!/usr/bin/env bash
# Draws the shipped skins with the fixed values of tests/fixtures/shipped_skins:
# their golden frames there, and the screenshots of docs/images. Run it after a
# deliberate change to a skin or a painter, look at every image, and commit them.
#   scripts/render-skin-images.sh <build dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shot=${1:?usage: render-skin-images.sh <build dir>}/bin/ostrel-skinshot
values=$root/tests/fixtures/shipped_skins/values.ini
export QT_QPA_PLATFORM=offscreen
for ini in "$root"/skin/*/*.ini; do
  folder=$(basename "$(dirname "$ini")")
  "$shot" --values "$values" "$ini" "$root/tests/fixtures/shipped_skins/$folder-$(basename "$ini" .ini).png"
done
mkdir -p "$root/docs/images"
for pair in Default/skin:default Clock/skin:clock Digital/skin:digital; do
  "$shot" --values "$values" "$root/skin/${pair%%:*}.ini" "$root/docs/images/skin-${pair##*:}.png"
done
