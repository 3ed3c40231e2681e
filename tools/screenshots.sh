#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots/ from real windows under Xvfb: the drawing
# screen with the menu open at several window shapes, the about window with the
# interface turned to portrait, a photo being taken, and the share strip after a photo. Needs
# xvfb, xdotool and imagemagick (tools/install-deps.sh --test installs them).
# Usage: tools/screenshots.sh [PROGRAM [portrait|partage]] (default build/pavo; `portrait`:
# the portrait window's shots alone; `partage`: the share strip's, landscape and portrait).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/pavo}"
out=docs/screenshots
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 2560x1440x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The pixel, rows from the top, of world point X Y in a W x H window: the view holds the
# 17.78 x 10 design area; a window taller than wide shows the view of its landscape self
# turned a quarter, the view's left edge along the window's top and its bottom edge down
# the window's left side.
world_pixel() {
  python3 -c "
w, h, x, y = $1, $2, $3, $4
turned = h > w
vw, vh = (h, w) if turned else (w, h)
half_h = max(5, 160 / 9 / 2 / (vw / vh)); half_w = half_h * vw / vh
u, v = (x + half_w) / (2 * half_w), (y + half_h) / (2 * half_h)
print(*(round(v * w), round(u * h)) if turned else (round(u * w), round(h - v * h)))"
}

# The hat's pixel: 0.99 right of and 0.8 above the view's bottom-left corner.
hat_pixel() {
  python3 -c "
w, h = $1, $2
vw, vh = (h, w) if h > w else (w, h)
half_h = max(5, 160 / 9 / 2 / (vw / vh)); half_w = half_h * vw / vh
print(round(0.99 - half_w, 3), round(0.8 - half_h, 3))" | {
    read -r x y
    world_pixel "$1" "$2" "$x" "$y"
  }
}

# open_window NAME WxH LANG [keep]: starts the program and waits for the drawing screen; sets
# pid and wid. The data folder starts empty unless `keep` says it was filled for this window.
open_window() {
  local name="$1" size="$2" lang="$3"
  [ "${4:-}" = keep ] || rm -rf "$work/data"
  "$program" --verbose --skip-intro --size "$size" --lang "$lang" --seed 3 --data-dir "$work/data" \
    >"$work/$name.log" 2>&1 &
  pid=$! wid=""
  for _ in $(seq 100); do
    wid="$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true)"
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window for $name"; cat "$work/$name.log"; exit 1; }
  sleep 4 # the intro's skip, the hat popping in, the palette filling
}

# shoot NAME WxH LANG ABOVE KEYS...: starts the program, sends the keys, presses the hat,
# then, when ABOVE is not 0, the menu button ABOVE units above the hat; then shoots.
shoot() {
  local name="$1" size="$2" lang="$3" above="$4"; shift 4
  local w="${size%x*}" h="${size#*x}"
  open_window "$name" "$size" "$lang"
  for k in "$@"; do xdotool key --window "$wid" "$k"; sleep 1; done
  read -r x y < <(hat_pixel "$w" "$h")
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 1.5
  if [ "$above" != 0 ]; then
    # The menu's buttons stand above the hat in the world, which a portrait window shows
    # turned: the pixel comes from the world point.
    local hx hy
    read -r hx hy < <(python3 -c "
w, h = $w, $h
vw, vh = (h, w) if h > w else (w, h)
half_h = max(5, 160 / 9 / 2 / (vw / vh)); half_w = half_h * vw / vh
print(round(0.99 - half_w, 3), round(0.8 - half_h + $above, 3))")
    read -r x y < <(world_pixel "$w" "$h" "$hx" "$hy")
    xdotool mousemove --window "$wid" "$x" "$y" click 1
    sleep 1.5
  fi
  import -window "$wid" "$out/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

# drag X0 Y0 X1 Y1: in the window of drag_w x drag_h (1280x720 unless set), drags slowly
# from world point X0 Y0 to X1 Y1, then leaves the palette two seconds to come back.
drag_w=1280 drag_h=720
drag() {
  local x0 y0 x1 y1
  read -r x0 y0 < <(world_pixel "$drag_w" "$drag_h" "$1" "$2")
  read -r x1 y1 < <(world_pixel "$drag_w" "$drag_h" "$3" "$4")
  xdotool mousemove --window "$wid" "$x0" "$y0" mousedown 1
  for i in $(seq 8); do
    xdotool mousemove --window "$wid" $((x0 + (x1 - x0) * i / 8)) $((y0 + (y1 - y0) * i / 8))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 2
}

# take_photo: in the 1280x720 window, presses the hat, then the photo button.
take_photo() {
  local x y
  read -r x y < <(hat_pixel 1280 720)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 1.5
  read -r x y < <(world_pixel 1280 720 -7.9 -0.8)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}

# shoot_photo NAME: in a 1280x720 window, drags the palette's lowest shape (where the seed
# puts the circle) up onto the sheet, takes the photo, and shoots while the viewfinder is over
# the picture.
shoot_photo() {
  local name="$1"
  open_window "$name" 1280x720 FRENCH
  drag -8.14 -2.38 -3 2
  take_photo
  sleep 0.6
  import -window "$wid" "$out/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

# shoot_partage NAME: in a 1280x720 window, drags three shapes from where
# examples/trois_dessins.txt presses the palette onto the sheet (for this seed they become a
# sun, a mouse and a mountain), takes the photo, and shoots the share strip once it is up.
shoot_partage() {
  local name="$1"
  open_window "$name" 1280x720 FRENCH
  drag -8.14 -2.38 -4 2.5
  drag -8.14 -1.46 1 -1.3
  drag -8.14 -1.54 4 1.5
  take_photo
  for _ in $(seq 100); do
    grep -q "fp : affiche" "$work/$name.log" && break
    sleep 0.1
  done
  grep -q "fp : affiche" "$work/$name.log" ||
    { echo "no share strip for $name"; cat "$work/$name.log"; exit 1; }
  sleep 1 # its slide
  import -window "$wid" "$out/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

# fill_album_store: a dozen saved pictures written into the store the program opens (the
# saved-drawing records: shapes of twelve digits, then the tags of name, title and time
# stamp), in a data folder that starts empty.
fill_album_store() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  python3 - "$work/data/prefs.sqlite" <<'PY'
import random, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)")
rng = random.Random(7)
def bloc(kind, colour, turn, x, y):
    return "%d%d%d0%04d%04d" % (kind, colour, turn, round((x + 50) * 100), round((y + 50) * 100))
for k in range(1, 13):
    shapes = bloc(1, 1, 0, rng.uniform(-6, 6), rng.uniform(2, 3.5))  # a sun up high
    for _ in range(rng.randint(2, 5)):
        shapes += bloc(rng.randrange(10), rng.randrange(5), rng.randrange(4),
                       rng.uniform(-7, 7), rng.uniform(-3.5, 1.5))
    db.execute("INSERT INTO prefs VALUES (?, ?)", ("dessin_%d" % k,
               shapes + "#n#t#d2403%02d02453107" % k))
db.execute("INSERT INTO prefs VALUES ('dessinEnregistrer', 12)")
db.commit()
PY
}

# shoot_album_portrait: the album of a dozen pictures in a 720x1280 window, opened with the
# menu's round button: its cards at their landscape size, two to a row.
shoot_album_portrait() {
  local x y
  fill_album_store
  open_window album_720x1280 720x1280 FRENCH keep
  read -r x y < <(hat_pixel 720 1280)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 1.5
  # The menu's buttons keep their world places in the turned view.
  read -r x y < <(world_pixel 720 1280 -3.3 -0.8)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 3
  import -window "$wid" "$out/album_720x1280.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/album_720x1280.png"
}

# The portrait window, a device held upright: the drawing screen, the menu open, the
# share strip come up after the menu's photo of a drawing, and the album.
portrait_shots() {
  open_window dessin_720x1280 720x1280 FRENCH
  import -window "$wid" "$out/dessin_720x1280.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/dessin_720x1280.png"
  shoot menu_720x1280 720x1280 FRENCH 0
  shoot_partage_portrait
}

# The share strip come up after the menu's photo of a drawing, in the portrait window.
shoot_partage_portrait() {
  local x y
  open_window partage_720x1280 720x1280 FRENCH
  # The palette's lowest shape (the seed's circle) up onto the sheet: a picture to take.
  drag_w=720 drag_h=1280
  drag -8.14 -2.38 -4 2.5
  drag_w=1280 drag_h=720
  read -r x y < <(hat_pixel 720 1280)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 1.5
  read -r x y < <(world_pixel 720 1280 -7.9 -0.8)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  for _ in $(seq 100); do
    grep -q "fp : affiche" "$work/partage_720x1280.log" && break
    sleep 0.1
  done
  grep -q "fp : affiche" "$work/partage_720x1280.log" ||
    { echo "no share strip in the portrait window"; cat "$work/partage_720x1280.log"; exit 1; }
  sleep 1 # its slide
  import -window "$wid" "$out/partage_720x1280.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/partage_720x1280.png"
  shoot_album_portrait
}

mkdir -p "$out"
# `tools/screenshots.sh PROGRAM portrait` takes the portrait window's shots alone, and
# `tools/screenshots.sh PROGRAM partage` the share strip's two.
if [ "${2:-}" = portrait ]; then
  portrait_shots
  exit 0
fi
if [ "${2:-}" = partage ]; then
  shoot_partage partage
  shoot_partage_portrait
  exit 0
fi
shoot menu_800x600 800x600 FRENCH 0
shoot menu_1280x800 1280x800 FRENCH 0
shoot menu_1920x1080 1920x1080 ENGLISH 0
shoot menu_2400x1080 2400x1080 ENGLISH 0
portrait_shots
# The interface turned to portrait (Ctrl+Left), the about window opened from the menu.
shoot apropos_portrait 1280x720 FRENCH 6.8 ctrl+Left
# A photo being taken: the viewfinder over a drawing.
shoot_photo photo_objectif
# The share strip after a photo of three drawings.
shoot_partage partage

# The album with a dozen saved pictures, in a 1280x720 window: the album is opened with the
# menu's round button beside the photo button, then a picture is reopened and the strip
# offers the bin.
shoot_album() {
  local x y
  fill_album_store
  open_window album 1280x720 FRENCH keep
  read -r x y < <(hat_pixel 1280 720)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 1.5
  read -r x y < <(world_pixel 1280 720 -3.3 -0.8)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 3
  import -window "$wid" "$out/album.png"
  echo "$out/album.png"
  read -r x y < <(world_pixel 1280 720 0 2.8)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 3
  import -window "$wid" "$out/album_rouvert.png"
  echo "$out/album_rouvert.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
shoot_album

# The tutorial's five screens in one 1280x720 window, as a child goes through them: the
# start button pressed, a triangle taken from the palette (the seed puts it second from the
# bottom), tapped, dragged again, held down; each screen is shot as its hand acts.
tuto_drag() { # X0 Y0 X1 Y1, world units
  local x0 y0 x1 y1
  read -r x0 y0 < <(world_pixel 1280 720 "$1" "$2")
  read -r x1 y1 < <(world_pixel 1280 720 "$3" "$4")
  xdotool mousemove --window "$wid" "$x0" "$y0" mousedown 1
  sleep 0.15
  # Sideways first, as a child pulls a shape out of the column rather than scrolling it.
  for i in $(seq 8); do
    xdotool mousemove --window "$wid" $((x0 + (x1 - x0) * i / 8)) $((y0 + (y1 - y0) * i * i / 64))
    sleep 0.05
  done
  sleep 0.1
  xdotool mouseup 1
}
tuto_click() { # X Y HOLD: a press held HOLD seconds at world point X Y
  local x y
  read -r x y < <(world_pixel 1280 720 "$1" "$2")
  xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
  sleep "$3"
  xdotool mouseup 1
}
tuto_shot() {
  import -window "$wid" "$out/$1.png"
  echo "$out/$1.png"
}
open_window tuto 1280x720 ENGLISH
tuto_click 3 0 0.05 && sleep 2.1 && tuto_shot tuto_0_prendre
tuto_drag -8.14 -0.71 0 2.5 && sleep 1.5 && tuto_shot tuto_1_toucher
tuto_click 0 2.5 0.05 && sleep 2.3 && tuto_shot tuto_2_poser
tuto_drag 0 2.5 3 -2 && sleep 2.2 && tuto_shot tuto_3_couleur
tuto_click 3 -2 0.7 && sleep 2 && tuto_shot tuto_4_tablette
kill "$pid"; wait "$pid" 2>/dev/null || true

# Two drawings just made, each with its name beside it, in French and in English: two shapes
# taken from the palette one after the other, shot while both captions show.
for lang in FRENCH ENGLISH; do
  open_window legende 1280x720 "$lang"
  drag -8.14 -2.38 -3.5 2.2
  tuto_drag -8.14 -2.38 2.5 -2.2
  sleep 0.8
  import -window "$wid" "$out/legendes_${lang,,}.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/legendes_${lang,,}.png"
done

# The profile form with the keyboard the app draws, in French and in English, in a real
# window: the hat, the about button, the page for parents, the profiles' button, the
# parental gate's digits of a birth year, then a name and an address typed with the keyboard.
# The gate's digits come shuffled by the seed: where each one lies, and where the tab and the
# buttons are, comes from a headless run of the same seed, size and language that makes the
# same presses and dumps the scene before each of them.
cat >"$work/place.py" <<'EOF2'
import json, sys

dump = json.load(open(sys.argv[1]))
w, h = dump["screen"]
half_h = max(5, 160 / 9 / 2 / (w / h)); half_w = half_h * w / h
what = sys.argv[2]
if what == "digit":
    shown = [o for o in dump["objects"]
             if o["path"] == "ParentalGate/Boutons/BoutonParentalGate/Texte"
             and o["activeInHierarchy"] and o.get("text") == sys.argv[3]]
    x, y = shown[0]["position"][:2]
else:
    o = next(o for o in dump["objects"] if o["path"] == what and o["activeInHierarchy"])
    x, y = o["position"][0] + float(sys.argv[3]), o["position"][1]
print(round(x, 3), round(y, 3), round((x + half_w) / (2 * half_w) * w),
      round(h - (y + half_h) / (2 * half_h) * h))
EOF2
joueur_presses() { # LANG: prints one "X Y PX PY" line a press, rehearsed headless
  local lang="$1" script="$work/joueur.txt" line
  printf 'wait 4\npress -7.9 -4.2\nrelease\nwait 1.5\npress -7.9 2.6\nrelease\nwait 1.5\n' >"$script"
  echo "-7.9 -4.2 $(world_pixel 1280 720 -7.9 -4.2)"
  echo "-7.9 2.6 $(world_pixel 1280 720 -7.9 2.6)"
  for target in "Fenetres/FenetreApropos/Boutons/BoutonPage2 0" \
    "Fenetres/FenetreApropos/Pages/Page1/BoutonJoueur 2" digit:1 digit:9 digit:8 digit:0; do
    rm -rf "$work/hdata"
    "$program" --headless --skip-intro --size 1280x720 --lang "$lang" --seed 3 \
      --data-dir "$work/hdata" --script "$script" --dump "$work/j.json" >/dev/null 2>&1
    if [[ "$target" == digit:* ]]; then
      line="$(python3 "$work/place.py" "$work/j.json" digit "${target#digit:}")"
    else
      line="$(python3 "$work/place.py" "$work/j.json" $target)"
    fi
    echo "$line"
    read -r x y _ <<<"$line"
    printf 'press %s %s\nrelease\nwait 1.5\n' "$x" "$y" >>"$script"
  done
}
for lang in FRENCH ENGLISH; do
  joueur_presses "$lang" >"$work/presses.txt"
  open_window joueur 1280x720 "$lang"
  while read -r _ _ px py; do
    xdotool mousemove --window "$wid" "$px" "$py" click 1
    sleep 1.5
  done <"$work/presses.txt"
  read -r x y < <(world_pixel 1280 720 4.1 4.0)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 0.5
  # In French the accent comes from a dead key, as a French keyboard types it.
  if [ "$lang" = FRENCH ]; then
    xdotool type --window "$wid" --delay 80 "L"
    xdotool key --window "$wid" --delay 120 dead_acute e
    xdotool type --window "$wid" --delay 80 "a"
  else
    xdotool type --window "$wid" --delay 80 "Léa"
  fi
  read -r x y < <(world_pixel 1280 720 4.1 3.0)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 0.5
  xdotool type --window "$wid" --delay 80 "lea@exemple"
  sleep 1
  import -window "$wid" "$out/joueur_clavier_${lang,,}.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/joueur_clavier_${lang,,}.png"
done
