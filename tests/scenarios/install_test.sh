#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under the prefix /usr, checks that every file a
# desktop needs is in its place, then starts the installed program headless from / and reads
# its dump: it must have found the installed resources (the build tree is out of its reach)
# and built the shipped scene, with its texts and dictionary, without an error or a warning.
set -euo pipefail
build="${1:?usage: install_test.sh BUILD_DIR}"
id="org.pavodessin.pavo"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install test: $1"
  [ -f "$work/out.txt" ] && cat "$work/out.txt"
  exit 1
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.txt" ||
  fail "cmake --install failed: $(cat "$work/install.txt")"
usr="$work/root/usr"

expected=(
  bin/pavo
  share/pavo/resources/scene.xml
  share/pavo/resources/Traductions/FRENCH.txt
  share/pavo/resources/Divers_png/icone.png
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/doc/pavo/LICENSE
)
for px in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${px}x${px}/apps/$id.png")
done
for f in "${expected[@]}"; do
  [ -f "$usr/$f" ] || fail "not installed: /usr/$f"
done
[ -x "$usr/bin/pavo" ] || fail "/usr/bin/pavo is not executable"
# Nothing of the build tree is installed beside the program.
[ "$(ls "$usr/bin")" = "pavo" ] || fail "bin/ holds more than the program: $(ls "$usr/bin")"

# The installed tree as a software centre reads it: the metadata's launchable names the
# installed desktop entry, and the icon it names is there.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --strict "$work/root" >"$work/tree.txt" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/tree.txt")"
fi

mkdir -p "$work/home"
(cd / && env HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$usr/bin/pavo" --headless --skip-intro --seed 1 --data-dir "$work/data" --frames 90 \
  --dump "$work/dump.json") >"$work/out.txt" 2>&1 || fail "the installed program failed from /"

# The window, on SDL's dummy display, plays the intro through the installed video module:
# once the scene has started (its first info line), a second more, then SIGTERM ends it.
(cd / && exec env HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  XDG_CACHE_HOME="$work/home/cache" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$usr/bin/pavo" --data-dir "$work/window" --verbose) >"$work/window.txt" 2>&1 &
window=$!
for _ in $(seq 600); do
  grep -q '^\[info\]' "$work/window.txt" && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
sleep 1
kill -TERM "$window" 2>/dev/null || true
wait "$window" || true
grep -q "stopped by SIGTERM" "$work/window.txt" || fail "the installed window: $(cat "$work/window.txt")"
if grep "video" "$work/window.txt"; then fail "the installed window played no intro"; fi

python3 - "$work/dump.json" <<'EOF' || fail "the dump of the installed program is not right"
import json
import sys

dump = json.load(open(sys.argv[1]))
problems = []
# A resource missing from the install shows as a warning: none may be written.
bad = [l["text"] for l in dump["log"] if l["level"] in ("error", "warning")]
if bad:
    problems.append("error or warning lines: %s" % bad)
names = {o["name"] for o in dump["objects"]}
for name in ("Main Camera", "TradManager", "Dictionnaire", "Bouton_principal"):
    if name not in names:
        problems.append("no object %s" % name)
# The texts were read from the installed translation files: the labels on screen are words,
# not the missing-text marker.
texts = [o["text"] for o in dump["objects"] if o.get("text") and o["activeInHierarchy"]]
if not texts or any(t == "No traduction" for t in texts):
    problems.append("labels without their texts: %s" % texts[:10])
# The scene's pictures were found: the sheet has its paper.
if not any(o.get("texture", "").endswith("feuille") for o in dump["objects"]):
    problems.append("no object shows the sheet's paper")
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
EOF
echo "install test: the program installed under /usr runs from / on its installed resources"
