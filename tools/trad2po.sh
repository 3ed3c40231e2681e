#!/usr/bin/env bash
# Turns the translation files into gettext files for translators, with translate-toolkit's
# prop2po (Debian package translate-toolkit):
#
#   tools/trad2po.sh DIR
#
# writes DIR/pavo.pot, the template to start a new language from (the English texts, with
# the section titles as comments for translators), and DIR/NAME.po for every file
# resources/Traductions/NAME.txt, its texts set against the English ones.
# tools/po2trad.sh turns them back.
set -euo pipefail
out="${1:?usage: trad2po.sh DIR}"
here="$(cd "$(dirname "$0")/.." && pwd)"
traductions="${PAVO_TRADUCTIONS:-$here/resources/Traductions}"
command -v prop2po >/dev/null || { echo "prop2po not found: install translate-toolkit"; exit 1; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The files are .properties read as UTF-8; prop2po knows them by that extension only.
for f in "$traductions"/*.txt; do
  cp "$f" "$scratch/$(basename "$f" .txt).properties"
done
[ -f "$scratch/ENGLISH.properties" ] || { echo "no ENGLISH.txt in $traductions"; exit 1; }
# Run inside the scratch folder: the .po files name the file they were read from.
cd "$scratch"
opts=(--personality=java-utf8 --progress=none)
prop2po "${opts[@]}" --pot -i ENGLISH.properties -o "$out/pavo.pot"
for f in *.properties; do
  prop2po "${opts[@]}" -t ENGLISH.properties -i "$f" -o "$out/${f%.properties}.po"
done
