#!/usr/bin/env bash
# Checks that the README and the guides in docs/ say what the repository holds:
#  - every relative link and image of README.md and docs/*.md names a file or folder;
#  - the README's gallery shows each image of docs/images/skins once, and each image
#    there belongs to a shipped skin (skin/<folder>/<ini>.ini for <folder>-<ini>.png);
#  - every skin file the README names (`skin/<folder>/<name>.ini`) exists;
#  - the example after "<!-- skin example: PATH -->" is a run of PATH's own lines;
#  - the two commands are the ones CI runs.
# Usage: readme_test.sh <source dir>
set -euo pipefail
src=${1:?source dir}
cd "$src"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for doc in README.md docs/*.md; do
  dir=$(dirname "$doc")
  # Markdown links and images: ](target) with no scheme and no anchor-only target.
  while read -r target; do
    target=${target%%#*}
    [ -n "$target" ] || continue
    [ -e "$dir/$target" ] || fail "$doc links to $target, which does not exist"
  done < <(grep -o '](\([^)]*\))' "$doc" | sed 's/^](\(.*\))$/\1/' | grep -v '^[a-z][a-z0-9+.-]*:' || true)
done

shopt -s nullglob
gallery=(docs/images/skins/*.png)
shopt -u nullglob
[ ${#gallery[@]} -gt 0 ] || fail "the gallery docs/images/skins is empty"
for image in "${gallery[@]}"; do
  name=$(basename "$image" .png)
  [ -f "skin/${name%%-*}/${name#*-}.ini" ] || fail "$image shows no shipped skin"
  count=$(grep -c "](${image})" README.md || true)
  [ "$count" = 1 ] || fail "the README shows $image $count times"
done
for ini in skin/*/*.ini; do
  name=$(basename "$(dirname "$ini")")-$(basename "$ini" .ini)
  [ -f "docs/images/skins/$name.png" ] || fail "no gallery image for $ini"
done

while read -r named; do
  [ -f "$named" ] || fail "the README names $named, which does not exist"
done < <(grep -o '`skin/[^`/ ]*/[^`/ ]*\.ini' README.md | tr -d '`' | sort -u)

# The example: the indented lines after the marker, up to the first line that is
# neither indented nor empty, must appear in that order as consecutive lines.
example_file=$(sed -n 's/^<!-- skin example: \(.*\) -->$/\1/p' README.md)
if [ -z "$example_file" ]; then
  fail "the README has no skin example marker"
elif [ ! -f "$example_file" ]; then
  fail "the README's example skin $example_file does not exist"
else
  mapfile -t example < <(awk '/^<!-- skin example: /{on=1; next} on && /^    /{sub(/^    /, ""); print; next}
                              on && /^$/{print; next} on{exit}' README.md)
  while [ ${#example[@]} -gt 0 ] && [ -z "${example[-1]}" ]; do unset 'example[-1]'; done
  mapfile -t lines < <(tr -d '\r' <"$example_file")
  found=0
  for ((i = 0; i + ${#example[@]} <= ${#lines[@]} && found == 0; i++)); do
    same=1
    for ((j = 0; j < ${#example[@]}; j++)); do
      [ "${lines[i + j]}" = "${example[j]}" ] || { same=0; break; }
    done
    found=$same
  done
  [ ${#example[@]} -gt 0 ] && [ "$found" = 1 ] ||
    fail "the README's example is not a run of lines of $example_file"
fi

grep -qx '    bash scripts/run.sh     # installs what it needs, builds, runs the monitor' README.md ||
  fail "the README lost the run command"
grep -qx '    bash scripts/test.sh    # installs what it needs, builds, runs every test' README.md ||
  fail "the README lost the test command"

if [ "$failures" -ne 0 ]; then
  echo "$failures documentation checks failed" >&2
  exit 1
fi
echo "the README and docs/ match the repository"
