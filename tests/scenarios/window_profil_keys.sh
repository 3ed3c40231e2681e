#!/usr/bin/env bash
# The machine's own keyboard in the profile form of a real window (under Xvfb when no
# display is set), driven by xdotool: past the parental gate to the profile window, a press
# on the name field, then a name with a capital, an accent and a space typed on the keys
# and a letter taken back with Backspace; a press on the paper ends the typing. The name is
# in the field when Escape quits (the dump written at the quit), and Space took no capture.
set -euo pipefail
program="${1:?usage: window_profil_keys.sh PROGRAM}"
size=1280x720
options=(--skip-intro --seed 3 --size "$size" --lang FRENCH)
source "$(dirname "$0")/window_display.sh"
data="$work/data"
log="$work/window.log"

fail() {
  echo "window profile keys test: $1"
  [ -f "$log" ] && cat "$log"
  exit 1
}

# Where a press goes, from a headless run of the same seed, size and language that makes the
# same presses first: "X Y PX PY" (world units, then the window's pixels).
cat >"$work/place.py" <<'PY'
import json, sys

dump = json.load(open(sys.argv[1]))
w, h = dump["screen"]
half_h = max(5, 160 / 9 / 2 / (w / h)); half_w = half_h * w / h
if sys.argv[2] == "digit":
    shown = [o for o in dump["objects"]
             if o["path"] == "ParentalGate/Boutons/BoutonParentalGate/Texte"
             and o["activeInHierarchy"] and o.get("text") == sys.argv[3]]
    x, y = shown[0]["position"][:2]
elif sys.argv[2] == "at":
    x, y = float(sys.argv[3]), float(sys.argv[4])
else:
    o = next(o for o in dump["objects"] if o["path"] == sys.argv[2] and o["activeInHierarchy"])
    x, y = o["position"][0] + float(sys.argv[3]), o["position"][1]
print(round(x, 3), round(y, 3), round((x + half_w) / (2 * half_w) * w),
      round(h - (y + half_h) / (2 * half_h) * h))
PY
script="$work/rehearsal.txt"
printf 'wait 4\n' >"$script"
: >"$work/presses.txt"
for target in "at -7.9 -4.2" "at -7.9 2.6" "Fenetres/FenetreApropos/Boutons/BoutonPage2 0" \
  "Fenetres/FenetreApropos/Pages/Page1/BoutonJoueur 2" "digit 1" "digit 9" "digit 8" "digit 0" \
  "Fenetres/FenetreJoueur/InfoJoueur/Nom/Fond 0"; do
  "$program" --headless "${options[@]}" --data-dir "$work/rehearsal" --script "$script" \
    --dump "$work/r.json" >"$work/headless.out" 2>&1 || { cat "$work/headless.out"; fail "rehearsal"; }
  rm -rf "$work/rehearsal"
  # shellcheck disable=SC2086
  line="$(python3 "$work/place.py" "$work/r.json" $target)" || fail "no place for $target"
  echo "$line" >>"$work/presses.txt"
  read -r x y _ <<<"$line"
  printf 'press %s %s\nrelease\nwait 1.5\n' "$x" "$y" >>"$script"
done

start_display
SDL_AUDIODRIVER=dummy "$program" --verbose "${options[@]}" --data-dir "$data" \
  --dump "$work/quit.json" >"$log" 2>&1 &
app_pid=$!
find_window
sleep 4 # the drawing screen, then the palette filling
while read -r _ _ px py; do
  tap "$px" "$py"
  sleep 1.5
done <"$work/presses.txt"
xdotool type --window "$wid" --delay 80 "Zoé Jeanx"
xdotool key --window "$wid" BackSpace
sleep 0.5
read -r _ _ px py < <(python3 "$work/place.py" "$work/r.json" at -4.5 -4.2)
tap "$px" "$py" # the paper: the typing ends
sleep 0.5
xdotool key --window "$wid" Escape
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Escape did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -f "$work/quit.json" ] || fail "no dump written at the quit"
if ls "$data"/save-*.png >/dev/null 2>&1; then fail "Space took a capture"; fi
python3 - "$work/quit.json" <<'PY' || fail "the name typed is not in the field"
import json, sys

dump = json.load(open(sys.argv[1]))
info = "Fenetres/FenetreJoueur/InfoJoueur/Nom/"
objects = {o["path"]: o for o in dump["objects"]}
text = objects[info + "Texte"]["text"]
fields = next(c["fields"] for c in objects[info + "Fond"]["components"]
              if c["type"] == "TextMeshInput")
if text != "Zoé Jean" or fields["inputFocused"]:
    sys.exit(f"name {text!r}, focused {fields['inputFocused']}")
PY
echo "window profile keys test passed"
