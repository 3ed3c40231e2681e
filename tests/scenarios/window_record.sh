#!/usr/bin/env bash
# Records a session in a real window (under Xvfb when no display is set), driven by xdotool,
# and plays the record again headless: the intro video plays to its end, a shape is dragged
# from the palette onto the sheet and left to say its name, tapped (a quarter turn) and held
# (a new colour), the hat opens the menu, the menu's photo button takes a photo (the clock is
# read for its name), the window is made smaller, Ctrl+Right turns the device, and the back
# key quits. The window writes its dump and screenshot at the quit; the replay's must be the
# same, field for field (every sound at its frame) and pixel for pixel. Then a second session
# is killed with SIGKILL after a drag: its record replays, up to the last frame it had
# written, to a sheet with that shape on it.
#
# The window draws with SDL's software renderer here, the one headless runs use: the same
# picture to the pixel needs the same rasteriser, which a GPU's is not.
set -euo pipefail
program="${1:?usage: window_record.sh PROGRAM}"
size=1280x720
source "$(dirname "$0")/window_display.sh"
log="$work/window.log"

fail() {
  echo "window record test: $1"
  [ -f "$log" ] && cat "$log"
  exit 1
}

# `same.py A B DATA_A DATA_B` compares two dumps field for field, each data folder's path
# taken for the same, leaving out what the first marks as measured with the real clock and
# the service calls that a window does not log; it prints what differs.
cat >"$work/same.py" <<'EOF'
import json, sys
texts = [open(sys.argv[1]).read().replace(sys.argv[3], "DATA"),
         open(sys.argv[2]).read().replace(sys.argv[4], "DATA")]
a, b = (json.loads(t) for t in texts)
if "wallClock" not in a or a["services"] is not None:
    sys.exit("the window's dump marks no real-clock values, or lists service calls")
for key in sorted(set(a) | set(b)):
    # What the resource store decoded counts the renderer's work, not the scene: a window
    # draws nothing of the scene while the intro video plays, a headless run does.
    if key in ("wallClock", "services", "resources"):
        continue
    if key == "objects":
        for x, y in zip(a[key], b[key]):
            if x != y:
                print("object", x["path"], "differs")
        if len(a[key]) != len(b[key]):
            print("objects: not as many")
    elif a.get(key) != b.get(key):
        print(key, "differs:", json.dumps(a.get(key))[:300], json.dumps(b.get(key))[:300])
EOF

# --- Where things are: headless runs of the same seed and size ------------------------------

options=(--seed 11 --size "$size" --lang ENGLISH)
where 'wait 4\n' --skip-intro
place s palette
place t point -3 2
place h object Chapeau/Bouton_principal
where "wait 4\npress $hx $hy\nrelease\nwait 1.5\n" --skip-intro
place p object Menu_principal/enregistrer

# --- The window -----------------------------------------------------------------------------

start_display

# Starts a window session recorded in $work/NAME.txt, its data folder $work/NAME; sets
# app_pid, log and wid.
start() {
  local name="$1"
  shift
  log="$work/$name.log"
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$program" "${options[@]}" \
    --verbose --data-dir "$work/$name" --record "$work/$name.txt" "$@" >"$log" 2>&1 &
  app_pid=$!
  find_window
}

# Replays the record NAME headless into $work/NAME-replay.json and .png.
replay() {
  "$program" --headless --data-dir "$work/$1-replay" --script "$work/$1.txt" \
    --dump "$work/$1-replay.json" --screenshot "$work/$1-replay.png" >"$work/$1-replay.out" 2>&1 ||
    { cat "$work/$1-replay.out"; fail "the replay of the record $1 failed"; }
}

start session --dump "$work/window.json" --screenshot "$work/window.png"
sleep 9 # the intro video to its end, the drawing screen, the palette filling
drag "$spx" "$spy" "$tpx" "$tpy"
await "^\[info\] n : " 1 || fail "the shape dragged onto the sheet became no drawing"
sleep 2.5 # the drawing's sound, then its name, which the window must not sleep through
tap "$tpx" "$tpy"
sleep 1
xdotool mousemove --window "$wid" "$tpx" "$tpy" mousedown 1
sleep 1.5 # held: the colour changes
xdotool mouseup 1
sleep 1
tap "$hpx" "$hpy"
await "clic bouton principal" || fail "the hat did not answer"
sleep 1.5 # the menu's buttons popping out
tap "$ppx" "$ppy"
await "fonction enregistrer" || fail "the menu's photo button did not answer"
sleep 3 # the photo and its strip
xdotool windowsize "$wid" 1000 700
sleep 1
xdotool key --window "$wid" ctrl+Right
sleep 1
quit_with_back_key
if grep -q "^\[error\]" "$log"; then fail "the window wrote an error line"; fi

record="$work/session.txt"
grep -q "^video end" "$record" || fail "the record does not say when the intro video ended"
grep -q "^clock " "$record" || fail "the record does not hold the clock the photo was named by"
grep -q "orient 1" "$record" || fail "the record does not hold the turn"
grep -q "^size 1000x700" "$record" || fail "the record does not hold the new size of the window"
if grep -q "/" "$record"; then fail "the record holds a path: $(grep / "$record")"; fi
replay session
[ "$(python3 "$window_dump" sheet "$work/session-replay.json")" = 1 ] ||
  fail "the replay has no shape on the sheet"
sounds="$(python3 "$window_dump" sounds "$work/session-replay.json")"
for clip in Voix/ENGLISH/dessin_ forme_tourne forme_couleur clic photo; do
  [[ "$sounds" == *"Sons/$clip"* ]] || fail "the replay played no $clip: $sounds"
done
differences="$(python3 "$work/same.py" "$work/window.json" "$work/session-replay.json" \
  "$work/session" "$work/session-replay")" || fail "$differences"
[ -z "$differences" ] || fail "the replay's dump is not the window's: $differences"
cmp -s "$work/window.png" "$work/session-replay.png" ||
  fail "the replay's screenshot is not the window's"

# --- Killed: the record holds every frame it wrote ------------------------------------------

start killed --skip-intro
sleep 4
drag "$spx" "$spy" "$tpx" "$tpy"
await "^\[info\] n : " 1 || fail "the shape dragged onto the sheet became no drawing"
# The frames the record holds so far: the idle run after the drop grows in place.
frames_written() {
  python3 - "$work/killed.txt" <<'EOF'
import sys
n = 0
for line in open(sys.argv[1]):
    words = line.split("#")[0].split()
    if not words or words[0] in ("seed", "screen", "lang", "year", "skip-intro", "smooth",
                                 "step") or words == ["video", "wait"]:
        continue
    n += int(words[1]) if words[0] == "frames" else 1  # a line of input is one frame
print(n)
EOF
}
sleep 1.5
before="$(frames_written)"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
replay killed
frame="$(python3 -c "import json; print(json.load(open('$work/killed-replay.json'))['frame'])")"
[ "$frame" -ge "$before" ] ||
  fail "the killed session's record replays $frame frames, fewer than the $before it held before the kill"
[ "$frame" -le $((before + 30)) ] ||
  fail "the killed session's record replays $frame frames, far more than the $before before the kill"
[ "$(python3 "$window_dump" sheet "$work/killed-replay.json")" = 1 ] ||
  fail "the killed session's replay has no shape on the sheet"
echo "window record test: passed"
