#!/usr/bin/env bash
# The program's texts and their translations (gettext catalogues in po/).
#
#   scripts/update-po.sh          extracts every text the sources mark for
#                                 translation into po/ostrel-monitor.pot and
#                                 merges it into each po/*.po (new texts come
#                                 in untranslated, for a translator to fill in)
#   scripts/update-po.sh --check  changes nothing; fails, saying why, unless the
#                                 template holds exactly the texts of the
#                                 sources and every catalogue translates each of
#                                 them (no fuzzy or empty entry, none left over),
#                                 with the menu mnemonic ('&') and the
#                                 placeholders of each text kept
#
# Texts are marked with Translate("...") where they are shown and
# Untranslated("...") where a table keeps them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
template=po/ostrel-monitor.pot

extract() {  # OUTPUT
    git ls-files -co --exclude-standard 'src/*.cpp' 'src/*.h' | LC_ALL=C sort |
        xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Translate \
            --keyword=Untranslated --add-comments=TRANSLATORS: --sort-by-file \
            --add-location=file --package-name=ostrel-monitor --files-from=- -o "$1"
}

if [ "${1:-}" != "--check" ]; then
    extract "$template"
    for po in po/*.po; do
        msgmerge --quiet --update --backup=none --add-location=file "$po" "$template"
    done
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
extract "$work/sources.pot"
status=0
fail() { echo "$*" >&2; status=1; }
# Same texts both ways: nothing missing from the template, nothing stale in it.
msgcmp --use-untranslated "$template" "$work/sources.pot" ||
    fail "$template lacks texts of the sources: run scripts/update-po.sh"
msgcmp --use-untranslated "$work/sources.pot" "$template" ||
    fail "$template holds texts the sources no longer have: run scripts/update-po.sh"
for po in po/*.po; do
    # Every text translated (an empty or fuzzy one counts as missing)...
    msgcmp "$po" "$work/sources.pot" || fail "$po does not translate every text"
    # ...and no translation of a text the program no longer shows.
    msgcmp --use-untranslated "$work/sources.pot" "$po" || fail "$po holds texts the sources lack"
    msgfmt --check --check-accelerators='&' -o /dev/null "$po" ||
        fail "$po: a translation lost its mnemonic or a placeholder"
done
exit $status
