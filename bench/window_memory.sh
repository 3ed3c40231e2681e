#!/usr/bin/env bash
# Resident memory of the program in a window with thirty drawings on its sheet, beside the
# plain SDL window's floor and, when it is installed, the peer's, all in the same Xvfb.
#
#   bench/window_memory.sh BUILD_DIR [SECONDS]
#
# A headless run of the same size drags thirty shapes from the bottom of the palette onto a
# 6 x 5 grid over the sheet; the sheet in progress it leaves in its data folder comes back in
# the window, where each shape turns into its drawing. The window is then left alone for
# SECONDS (60) and its VmRSS and VmHWM are read from /proc. `PAVO_PROGRAM=OTHER/pavo`
# measures another build of the program with this build's floor.
set -euo pipefail
build="${1:?usage: window_memory.sh BUILD_DIR [SECONDS]}"
seconds="${2:-60}"
program="${PAVO_PROGRAM:-$build/pavo}"
floor="$build/bench/pavo_plain_window"
size=800x600
for f in "$program" "$floor"; do
  [ -x "$f" ] || { echo "window_memory.sh: no $f (build the pavo and pavo_plain_window targets)"; exit 2; }
done

# The scratch folder $work, the clean-up of $app_pid and an Xvfb when no display is set.
source "$(dirname "$0")/../tests/scenarios/window_display.sh"
export HOME="$work/home" XDG_DATA_HOME="$work/xdg" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"
export SDL_AUDIODRIVER=dummy

# --- The sheet, made headless ----------------------------------------------------------------
headless() { SDL_VIDEODRIVER=dummy "$program" --headless --skip-intro --seed 3 --size "$size" "$@"; }
headless --data-dir "$work/probe" --frames 240 --dump "$work/palette.json" >/dev/null
python3 - "$work/palette.json" >"$work/sheet.txt" <<'EOF'
import json, sys
dump = json.load(open(sys.argv[1]))
# The shape at the bottom of the palette's column, above the hat: a new shape takes its
# place each time one is dragged away.
hat = next(o["position"][1] for o in dump["objects"] if o["path"] == "Chapeau/Bouton_principal")
best = None
for o in dump["objects"]:
    p = o["path"]
    if p.startswith("Menu/Menu_forme/+") and "/" not in p[16:]:
        x, y = o["position"][:2]
        if y > hat + 1.2 and (best is None or y < best[1]):
            best = (x, y)
x0, y0 = best
print("wait 4")  # the palette filled, as in the run that found its bottom
for i in range(30):
    x1, y1 = -4.5 + 2.2 * (i % 6), -3.6 + 1.8 * (i // 6)
    print(f"press {x0:.3f} {y0:.3f}")
    for k in range(1, 7):
        print(f"move {x0 + (x1 - x0) * k / 6:.3f} {y0 + (y1 - y0) * k / 6:.3f}")
    print("release")
    print("wait 0.8")
EOF
data="$work/data"
headless --data-dir "$data" --script "$work/sheet.txt" --frames 120 --dump "$work/sheet.json" >/dev/null
shapes="$(python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
for o in d["objects"]:
    if o["path"] == "Menu/Menu_forme":
        for c in o["components"]:
            if c["type"] == "_formeMenu":
                print(len([n for n in c["fields"]["formes"].split("; ") if n]))
' "$work/sheet.json")"
echo "shapes on the sheet made headless: $shapes"

# --- The window runs -------------------------------------------------------------------------
start_display

kib() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/status"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

# measure NAME COMMAND...: starts it, reads its memory after 5 s and after $seconds.
measure() {
  local name="$1"
  shift
  "$@" >"$work/$name.log" 2>&1 &
  app_pid=$!
  sleep 5
  kill -0 "$app_pid" 2>/dev/null || { echo "$name ended early:"; cat "$work/$name.log"; exit 1; }
  local rss5 hwm5
  rss5="$(kib "$app_pid" VmRSS)"
  hwm5="$(kib "$app_pid" VmHWM)"
  sleep "$((seconds - 5))"
  printf '| %s | %s MB | %s MB | %s MB | %s MB |\n' "$name" "$(mb "$rss5")" "$(mb "$hwm5")" \
    "$(mb "$(kib "$app_pid" VmRSS)")" "$(mb "$(kib "$app_pid" VmHWM)")"
  kill "$app_pid" 2>/dev/null || true
  # The peer does not always end on SIGTERM.
  for _ in $(seq 30); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

echo "| | RSS at 5 s | peak at 5 s | RSS at ${seconds} s | peak at ${seconds} s |"
echo "|---|---|---|---|---|"
measure "pavo, $shapes drawings" "$program" --windowed --size "$size" --skip-intro --data-dir "$data"
measure "pavo, empty sheet" "$program" --windowed --size "$size" --skip-intro --data-dir "$work/empty"
measure "plain SDL window" "$floor"
if command -v tuxpaint >/dev/null; then
  measure "peer (tuxpaint), blank canvas" tuxpaint --windowed --800x600 --nosound
fi
