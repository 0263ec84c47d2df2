#!/usr/bin/env bash
# A command's manual page names every option its --help names, so the page
# cannot fall behind the program.
# Usage: man_options_test.sh <command> <page source (.scd)>
set -euo pipefail
command=${1:?command}
page=${2:?manual page source}
help=$(QT_QPA_PLATFORM=offscreen "$command" --help)
options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ -n "$options" ] || { echo "FAIL: $command --help names no option" >&2; exit 1; }
missing=0
for option in $options; do
  grep -q -- "\*$option\*" "$page" || { echo "FAIL: $(basename "$page") does not describe $option" >&2; missing=1; }
done
[ "$missing" = 0 ] && echo "$(basename "$page") describes every option of $(basename "$command") --help"
