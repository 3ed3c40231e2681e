#!/usr/bin/env bash
# The translators' route: the translation files turned into gettext files
# (tools/trad2po.sh) and back (tools/po2trad.sh) come out byte for byte the same; a text
# changed in a .po file reaches its translation file; a language started from the template
# and left untranslated comes out as the English file. Exit status 77, a skip for ctest,
# when translate-toolkit is not installed.
set -euo pipefail
src="${1:?usage: traductions_round_trip.sh SOURCE_DIR}"
for tool in prop2po po2prop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "translation round trip: $1"; exit 1; }

"$src/tools/trad2po.sh" "$work/po" >/dev/null
[ -s "$work/po/pavo.pot" ] || fail "no template written"
"$src/tools/po2trad.sh" -o "$work/back" "$work/po"/*.po >/dev/null
n=0
for f in "$src"/resources/Traductions/*.txt; do
  cmp "$f" "$work/back/$(basename "$f")" || fail "$(basename "$f") changed on the way"
  n=$((n + 1))
done
[ "$n" -ge 2 ] || fail "only $n translation files"

# A translator's change: the French "new" becomes "Neuf".
grep -q '^new = Nouveau$' "$src/resources/Traductions/FRENCH.txt" || fail "FRENCH.txt has no new = Nouveau"
sed -i 's/^msgstr "Nouveau"$/msgstr "Neuf"/' "$work/po/FRENCH.po"
"$src/tools/po2trad.sh" -o "$work/changed" "$work/po/FRENCH.po" >/dev/null
diff <(grep -v '^new = ' "$src/resources/Traductions/FRENCH.txt") \
  <(grep -v '^new = ' "$work/changed/FRENCH.txt") >/dev/null || fail "more than the one text changed"
grep -q '^new = Neuf$' "$work/changed/FRENCH.txt" || fail "the changed text did not arrive"

# A new language, nothing translated yet: every key keeps its English text.
cp "$work/po/pavo.pot" "$work/po/ESSAI.po"
"$src/tools/po2trad.sh" -o "$work/new" "$work/po/ESSAI.po" >/dev/null
cmp "$src/resources/Traductions/ENGLISH.txt" "$work/new/ESSAI.txt" || fail "the new language lost keys"
echo "translation round trip: $n files came back unchanged"
