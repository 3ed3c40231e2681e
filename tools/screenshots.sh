#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots/ from real windows under Xvfb: the drawing
# screen with the menu open at several window shapes, the about window with the
# interface turned to portrait, and a photo being taken. Needs xvfb, xdotool and imagemagick (tools/install-deps.sh
# --test installs them). Usage: tools/screenshots.sh [PROGRAM] (default build/pavo).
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

# The hat's pixel: 0.99 right of and 0.8 above the view's bottom-left corner, the view
# holding the 17.78 x 10 design area.
hat_pixel() {
  python3 -c "
w, h = $1, $2
half_h = max(5, 160 / 9 / 2 / (w / h)); half_w = half_h * w / h
print(round(0.99 / (2 * half_w) * w), round(h - 0.8 / (2 * half_h) * h))"
}

# The pixel of world point X Y in a W x H window, the view holding the design area.
world_pixel() {
  python3 -c "
w, h, x, y = $1, $2, $3, $4
half_h = max(5, 160 / 9 / 2 / (w / h)); half_w = half_h * w / h
print(round((x + half_w) / (2 * half_w) * w), round(h - (y + half_h) / (2 * half_h) * h))"
}

# open_window NAME WxH LANG: starts the program and waits for the drawing screen; sets pid
# and wid.
open_window() {
  local name="$1" size="$2" lang="$3"
  rm -rf "$work/data"
  "$program" --skip-intro --size "$size" --lang "$lang" --seed 3 --data-dir "$work/data" \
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
    local up
    up="$(python3 -c "
w, h = $w, $h
half_h = max(5, 160 / 9 / 2 / (w / h))
print(round($above / (2 * half_h) * h))")"
    xdotool mousemove --window "$wid" "$x" "$((y - up))" click 1
    sleep 1.5
  fi
  import -window "$wid" "$out/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

# shoot_photo NAME: in a 1280x720 window, drags the palette's lowest shape (where the seed
# puts the circle) up onto the sheet, presses the hat, then the photo button, and shoots
# while the viewfinder is over the picture.
shoot_photo() {
  local name="$1" x0 y0 x1 y1 x y
  open_window "$name" 1280x720 FRENCH
  read -r x0 y0 < <(world_pixel 1280 720 -8.14 -2.38)
  read -r x1 y1 < <(world_pixel 1280 720 -3 2)
  xdotool mousemove --window "$wid" "$x0" "$y0" mousedown 1
  for i in $(seq 8); do
    xdotool mousemove --window "$wid" $((x0 + (x1 - x0) * i / 8)) $((y0 + (y1 - y0) * i / 8))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 2
  read -r x y < <(hat_pixel 1280 720)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 1.5
  read -r x y < <(world_pixel 1280 720 -7.9 -0.8)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 0.6
  import -window "$wid" "$out/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$out/$name.png"
}

mkdir -p "$out"
shoot menu_800x600 800x600 FRENCH 0
shoot menu_1280x800 1280x800 FRENCH 0
shoot menu_1920x1080 1920x1080 ENGLISH 0
shoot menu_2400x1080 2400x1080 ENGLISH 0
shoot menu_720x1280 720x1280 FRENCH 0
# The interface turned to portrait (Ctrl+Left), the about window opened from the menu.
shoot apropos_portrait 1280x720 FRENCH 6.8 ctrl+Left
# A photo being taken: the viewfinder over a drawing.
shoot_photo photo_objectif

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
