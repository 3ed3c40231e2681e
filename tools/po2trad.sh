#!/usr/bin/env bash
# Turns translators' gettext files back into translation files, with translate-toolkit's
# po2prop (Debian package translate-toolkit):
#
#   tools/po2trad.sh [-o DIR] NAME.po...
#
# writes DIR/NAME.txt (by default resources/Traductions/NAME.txt) for every NAME.po, laid
# out as ENGLISH.txt is: the same keys in the same order, the same comments. A text left
# untranslated keeps its English one, so the program has a text for every key.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
traductions="${PAVO_TRADUCTIONS:-$here/resources/Traductions}"
out="$traductions"
if [ "${1:-}" = "-o" ]; then
  out="${2:?usage: po2trad.sh [-o DIR] NAME.po...}"
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: po2trad.sh [-o DIR] NAME.po..."; exit 2; }
command -v po2prop >/dev/null || { echo "po2prop not found: install translate-toolkit"; exit 1; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cp "$traductions/ENGLISH.txt" "$scratch/template.properties"
for po in "$@"; do
  name="$(basename "$po" .po)"
  po2prop --personality=java-utf8 --progress=none -t "$scratch/template.properties" \
    -i "$po" -o "$scratch/$name.properties"
  mv "$scratch/$name.properties" "$out/$name.txt"
done
