#!/usr/bin/env bash
# Listens to what a real window plays (under Xvfb when no display is set), through SDL's disk
# audio driver, which writes the mixer's real output at the pace of real time: a circle
# dragged high onto the sheet becomes a sun, with its sound and then its spoken name; the hat
# opens the menu and a menu button is pressed. From the samples, every sound the window's
# dump lists must be heard for at least 90 % of its length at the moment of its frame, and
# the name must come when the drawing's sound ends, as a headless run has it.
#
# Every place pressed comes from headless runs of the same seed, size and language.
set -euo pipefail
program="${1:?usage: window_sound.sh PROGRAM}"
here="$(cd "$(dirname "$0")" && pwd)"
resources="$here/../../resources"
size=1280x720
options=(--skip-intro --seed 11 --size "$size" --lang ENGLISH)
source "$here/window_display.sh"
log="$work/window.log"

fail() {
  echo "window sound test: $1"
  [ -f "$log" ] && cat "$log"
  exit 1
}

where 'wait 4\n'
place s palette Rond
place t point -3 3
place h object Chapeau/Bouton_principal
where "wait 4\npress $hx $hy\nrelease\nwait 1.5\n"
place m object Menu_principal/langue

# --- The window, heard through the disk driver ----------------------------------------------

start_display
recording="$work/heard.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$recording" "$program" "${options[@]}" --verbose \
  --data-dir "$work/data" --dump "$work/window.json" >"$log" 2>&1 &
app_pid=$!
find_window
sleep 4 # the palette filling
drag "$spx" "$spy" "$tpx" "$tpy"
await "^\[info\] n : " 1 || fail "the circle dragged onto the sheet became no drawing"
sleep 3.5 # the drawing's sound, then its name
tap "$hpx" "$hpy"
await "clic bouton principal" || fail "the hat did not answer"
sleep 1.5 # the menu's buttons popping out
tap "$mpx" "$mpy"
sleep 1.5
quit_with_back_key
if grep -q "dummy driver" "$log"; then fail "the disk driver did not open"; fi
[ -s "$recording" ] || fail "the disk driver wrote nothing"

# --- What was played, and when --------------------------------------------------------------

sounds="$(python3 "$window_dump" sounds "$work/window.json")"
frame_of() { awk -v clip="$1" '$2 ~ clip { print $1; exit }' <<<"$sounds"; }
drawing="$(frame_of "Sons/carillon")"
voice="$(frame_of "Sons/Voix/ENGLISH/dessin_soleil")"
[ -n "$drawing" ] || fail "the sun's sound was not played: $sounds"
[ -n "$voice" ] || fail "the sun's name was not said: $sounds"
[ -n "$(frame_of "Sons/clic")" ] || fail "no button said clic: $sounds"
# The name waits for the drawing's sound to end: 1.33 s, 80 frames, one either way.
delay=$((voice - drawing))
[ "$delay" -ge 79 ] && [ "$delay" -le 81 ] ||
  fail "the name came $delay frames after the drawing's sound, where 80 are due"

# --- What was heard -------------------------------------------------------------------------

heard="$(python3 "$here/heard.py" "$recording" "$work/window.json" "$resources")" ||
  fail "a sound was not heard whole:
$heard"
echo "$heard"
echo "window sound test: passed"
