#!/usr/bin/env bash
# Draws every shipped skin (each .ini of skin/*/) with the fixed values of
# tests/fixtures/shipped_skins/values.ini into the gallery, docs/images/skins:
# the README shows those images, the AppStream metainfo names them as
# screenshots, and the shipped skins' test compares a fresh frame of each skin
# with them. Run it after a deliberate change to a skin or a painter, look at
# every image, and commit them.
#   scripts/render-skin-images.sh <build dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shot=${1:?usage: render-skin-images.sh <build dir>}/bin/ostrel-skinshot
values=$root/tests/fixtures/shipped_skins/values.ini
gallery=$root/docs/images/skins
export QT_QPA_PLATFORM=offscreen
mkdir -p "$gallery"
rm -f "$gallery"/*.png
for ini in "$root"/skin/*/*.ini; do
  folder=$(basename "$(dirname "$ini")")
  "$shot" --values "$values" "$ini" "$gallery/$folder-$(basename "$ini" .ini).png"
done
