#!/usr/bin/env bash
# Saves a picture as a photo and shares it from a real window (under Xvfb when no display is
# set), driven by xdotool: two shapes dragged from the palette onto the sheet, the hat, the
# menu's photo button; a JPEG lands in the data folder's pictures and the share strip comes
# up; its share button, past the parental gate, hands a PNG from the cache folder to the
# e-mail composer, here a stand-in first on the PATH that writes down its arguments; then the
# strip's envelope hands the picture to the composer again, addressed to the player chosen
# last (a profile put into the store before the start).
#
# Every place pressed comes from headless runs of the same seed, size, language and time,
# which make the same gestures step by step and dump the scene where the window will be
# pressed next; world points become pixels through the dump's camera.
set -euo pipefail
program="${1:?usage: window_save_share.sh PROGRAM}"
size=1280x720
options=(--skip-intro --seed 7 --size "$size" --lang ENGLISH --now 2031-03-15T14:05:09)
source "$(dirname "$0")/window_display.sh"
data="$work/data"
log="$work/window.log"

fail() {
  echo "window save and share test: $1"
  [ -f "$log" ] && cat "$log"
  exit 1
}

# --- Where things are: the headless program, step by step ----------------------------------

# The dump's reader. `locate DUMP WHAT [ARG]` prints "X Y PX PY", a world point and its pixel
# in the window: WHAT is `object PATH` (the first active object with that path), `palette`
# (the shape at the bottom of the palette's column), `digit D` (the gate's button showing D)
# or `point X Y`. `sheet DUMP` prints how many shapes lie on the sheet; `share DUMP` the
# subject and body the program handed to the share sheet, one a line.
cat >"$work/dump.py" <<'EOF'
import json, sys

dump = json.load(open(sys.argv[2]))
objects = dump["objects"]

def find(path, active=True):
    for o in objects:
        if o["path"] == path and (o["activeInHierarchy"] or not active):
            return o
    sys.exit(f"no active object {path} in {sys.argv[2]}")

def fields(path, component):
    for c in find(path, active=False)["components"]:
        if c["type"] == component:
            return c["fields"]
    sys.exit(f"no {component} on {path}")

def pixel(x, y):
    w, h = dump["screen"]
    camera = find("Main Camera")
    cam = fields("Main Camera", "Camera")
    half_h = cam["orthographicSize"]
    if half_h * w / h < cam["designWidth"] / 2:
        half_h = cam["designWidth"] / 2 / (w / h)
    half_w = half_h * w / h
    cx, cy = camera["position"][:2]
    return round((x - cx + half_w) / (2 * half_w) * w), round(h - (y - cy + half_h) / (2 * half_h) * h)

def names(value):
    return [n for n in value.split("; ") if n]

command = sys.argv[1]
if command == "sheet":
    print(len(names(fields("Menu/Menu_forme", "_formeMenu")["formes"])))
    sys.exit()
if command == "share":
    calls = [c for c in dump["services"] if c["service"] == "ShareSheet.share"]
    if len(calls) != 1:
        sys.exit(f"{len(calls)} calls to the share sheet in {sys.argv[2]}")
    print(calls[0]["args"][1])
    print(calls[0]["args"][2])
    sys.exit()
what = sys.argv[3]
if what == "object":
    x, y = find(sys.argv[4])["position"][:2]
elif what == "palette":
    column = names(fields("Menu/Menu_forme", "_formeMenu")["formesDuMenu"])
    x, y = find("Menu/Menu_forme/" + column[0])["position"][:2]
elif what == "digit":
    shown = [o for o in objects if o["path"] == "ParentalGate/Boutons/BoutonParentalGate/Texte"
             and o["activeInHierarchy"] and o.get("text") == sys.argv[4]]
    if len(shown) != 1:
        sys.exit(f"{len(shown)} gate buttons show {sys.argv[4]} in {sys.argv[2]}")
    x, y = shown[0]["position"][:2]
elif what == "point":
    x, y = float(sys.argv[4]), float(sys.argv[5])
else:
    sys.exit(f"unknown {what}")
print(round(x, 3), round(y, 3), *pixel(x, y))
EOF
# `place NAME DUMP WHAT [ARG]` sets NAMEx, NAMEy, NAMEpx and NAMEpy.
place() {
  local name="$1" out
  shift
  out="$(python3 "$work/dump.py" locate "$@")" || fail "no place for ${*:2} in the dump $1"
  read -r "${name}x" "${name}y" "${name}px" "${name}py" <<<"$out"
}

# The headless script grows with every step; `rehearse NAME` runs it from the start and dumps
# the end as $work/NAME.json.
script="$work/script.txt"
: >"$script"
# The player chosen last and the address of that profile, written into a store as the
# program keeps it, before the program opens it.
address=lea.martin@exemple.fr
profile() {
  python3 - "$1" "$address" <<'PY'
import os, sqlite3, sys
os.makedirs(sys.argv[1], exist_ok=True)
db = sqlite3.connect(os.path.join(sys.argv[1], "prefs.sqlite"))
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)")
db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?)", [("profil", 1), ("1_mail", sys.argv[2])])
db.commit()
PY
}
rehearse() {
  rm -rf "$work/headless"
  profile "$work/headless"
  "$program" --headless --verbose "${options[@]}" --data-dir "$work/headless" --script "$script" \
    --dump "$work/$1.json" >"$work/$1.out" 2>&1 ||
    { cat "$work/$1.out"; fail "the headless run up to \"$1\" failed"; }
}

# A drag in the headless script: the press, eight moves three frames apart (about as far
# apart as the window's), the release.
rehearse_drag() {
  local x0="$1" y0="$2" x1="$3" y1="$4"
  echo "press $x0 $y0" >>"$script"
  python3 -c "
for i in range(1, 9):
    print(f'frames 3\nmove {$x0 + ($x1 - $x0) * i / 8:.3f} {$y0 + ($y1 - $y0) * i / 8:.3f}')" >>"$script"
  printf 'frames 3\nrelease\n' >>"$script"
}
rehearse_tap() { printf 'press %s %s\nrelease\n' "$1" "$2" >>"$script"; }

# Without the intro the drawing screen comes after a second; the palette fills in 2.3 more.
echo "wait 4" >>"$script"
rehearse palette
place s1 "$work/palette.json" palette
place t1 "$work/palette.json" point -3 2
rehearse_drag "$s1x" "$s1y" "$t1x" "$t1y"
echo "wait 2" >>"$script"
rehearse first
[ "$(python3 "$work/dump.py" sheet "$work/first.json")" = 1 ] ||
  fail "headless, the first drag did not put a shape on the sheet"
place s2 "$work/first.json" palette
place t2 "$work/first.json" point 2 -2.5
place h "$work/first.json" object Chapeau/Bouton_principal
rehearse_drag "$s2x" "$s2y" "$t2x" "$t2y"
echo "wait 2" >>"$script"
rehearse_tap "$hx" "$hy"
echo "wait 1.5" >>"$script"
rehearse menu
[ "$(python3 "$work/dump.py" sheet "$work/menu.json")" = 2 ] ||
  fail "headless, the second drag did not put a shape on the sheet"
place p "$work/menu.json" object Menu_principal/enregistrer
rehearse_tap "$px" "$py"
echo "wait 3" >>"$script"
rehearse strip
place b "$work/strip.json" object Fenetres/FenetrePartager/Boutons/Bouton_partager
place e "$work/strip.json" object Fenetres/FenetrePartager/Boutons/Bouton_envoyer
rehearse_tap "$bx" "$by"
echo "wait 1" >>"$script"
rehearse gate
year=1985
digit_px=() digit_py=()
for d in $(echo "$year" | grep -o .); do
  place d "$work/gate.json" digit "$d"
  rehearse_tap "$dx" "$dy"
  echo "frames 12" >>"$script"
  digit_px+=("$dpx") digit_py+=("$dpy")
done
echo "wait 2" >>"$script"
rehearse shared
grep -q "Share result: Shared" "$work/shared.out" ||
  fail "headless, pressing the gate's digits did not share the picture"
mapfile -t texts < <(python3 "$work/dump.py" share "$work/shared.json")
[ "${#texts[@]}" = 2 ] || fail "headless, the share sheet's subject and body are not known"

# --- The window -----------------------------------------------------------------------------

start_display

# The e-mail composer's stand-in: its arguments, one a line.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-email" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$work/xdg-email.args"
EOF
chmod +x "$work/bin/xdg-email"

profile "$data"
PATH="$work/bin:$PATH" SDL_AUDIODRIVER=dummy "$program" --verbose "${options[@]}" --data-dir "$data" \
  >"$log" 2>&1 &
app_pid=$!
find_window
geometry="$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')"
[ "$geometry" = "$size" ] || fail "the window is $geometry, not $size"

sleep 4 # the drawing screen, then the palette filling
drag "$s1px" "$s1py" "$t1px" "$t1py"
await "^\[info\] n : " 1 || fail "the first shape dragged onto the sheet became no drawing"
sleep 2 # the palette coming back
drag "$s2px" "$s2py" "$t2px" "$t2py"
await "^\[info\] n : " 2 || fail "the second shape dragged onto the sheet became no drawing"
sleep 2
tap "$hpx" "$hpy"
await "clic bouton principal" || fail "the hat did not answer"
sleep 1.5 # the menu's buttons popping out
tap "$ppx" "$ppy"
await "fonction enregistrer" || fail "the menu's photo button did not answer"
# The viewfinder, the flash, the photo, and 2.2 s after the press the share strip.
await "fp : affiche" || fail "the share strip did not come up after the photo"
photos="$data/Pictures/Dessins_Pavo"
for _ in $(seq 300); do
  [ -n "$(find "$photos" -name '*.jpg' 2>/dev/null)" ] && break
  sleep 0.1
done
mapfile -t jpegs < <(find "$photos" -name '*.jpg' 2>/dev/null)
[ "${#jpegs[@]}" = 1 ] || fail "${#jpegs[@]} JPEG files in $photos after the photo, not one"
[ "$(head -c 3 "${jpegs[0]}" | od -An -tx1 | tr -d ' ')" = ffd8ff ] ||
  fail "${jpegs[0]} does not begin as a JPEG does"
sleep 1 # its slide
tap "$bpx" "$bpy"
await "_envoyer : pg close" || fail "the share button did not ask for the parental gate"
sleep 1 # the gate's buttons popping in
for i in "${!digit_px[@]}"; do
  tap "${digit_px[$i]}" "${digit_py[$i]}"
  sleep 0.3
done
await "open: true/pt: Partage/fn : PostToActivity" || fail "the year $year did not pass the gate"
await "Share result: Shared, selected app: xdg-email" ||
  fail "the share sheet did not report the e-mail composer taking the picture"

args="$work/xdg-email.args"
[ -f "$args" ] || fail "the e-mail composer was not started"
mapfile -t got <"$args"
[ "${#got[@]}" = 6 ] || fail "the e-mail composer got ${#got[@]} arguments: ${got[*]}"
[ "${got[0]}" = --subject ] && [ "${got[1]}" = "${texts[0]}" ] ||
  fail "the subject is not \"${texts[0]}\": ${got[*]}"
[ "${got[2]}" = --body ] && [ "${got[3]}" = "${texts[1]}" ] ||
  fail "the body is not \"${texts[1]}\": ${got[*]}"
[ "${got[4]}" = --attach ] || fail "no --attach: ${got[*]}"
png="${got[5]}"
[[ "$png" == "$data/cache/pavo-2031-03-15-14"*.png ]] ||
  fail "the attachment $png is not a pavo- PNG of the cache folder named for the time"
[ -f "$png" ] || fail "the attachment $png does not exist"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
  fail "the attachment $png does not begin as a PNG does"

# The envelope, the gate passed already: the picture of the data folder, to the player.
mv "$args" "$work/xdg-email.share.args"
tap "$epx" "$epy"
await "Mail result: Shared, selected app: xdg-email" ||
  fail "the envelope did not hand the picture to the e-mail composer"
[ -f "$args" ] || fail "the e-mail composer was not started by the envelope"
mapfile -t got <"$args"
[ "${#got[@]}" = 7 ] || fail "the envelope gave the composer ${#got[@]} arguments: ${got[*]}"
[ "${got[0]}" = --subject ] && [ "${got[1]}" = "${texts[0]}" ] &&
  [ "${got[2]}" = --body ] && [ "${got[3]}" = "${texts[1]}" ] && [ "${got[4]}" = --attach ] ||
  fail "the envelope's subject and body are not the share's: ${got[*]}"
[[ "${got[5]}" == "$data/share-2031-03-15-14"*.png ]] && [ -f "${got[5]}" ] ||
  fail "the envelope's attachment ${got[5]} is not a share- PNG of the data folder"
[ "${got[6]}" = "$address" ] || fail "the envelope's mail is not addressed to $address: ${got[*]}"

if grep -q "^\[error\]" "$log"; then fail "the program wrote an error line"; fi
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "window save and share test passed"
