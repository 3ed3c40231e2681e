#!/usr/bin/env bash
# Starts Pavo in a real window (under Xvfb when no display is set) and drives it with
# xdotool: a click reaches the program and the main button; during the intro video three
# clicks skip it and the back key quits, as they do in headless runs.
set -euo pipefail
program="${1:?usage: window_smoke.sh PROGRAM}"
source "$(dirname "$0")/window_display.sh"

start_display

fail() {
  echo "window smoke test: $1"; cat "$log"; exit 1
}

# Starts the program with a fresh data folder (a first launch) and the given arguments;
# sets app_pid, log and wid.
runs=0
start() {
  runs=$((runs + 1))
  log="$work/out-$runs.log"
  rm -rf "$work/data"
  SDL_AUDIODRIVER=dummy "$program" --verbose --data-dir "$work/data" "$@" >"$log" 2>&1 &
  app_pid=$!
  find_window
}

# Waits until the log holds `count` lines matching `pattern` (at most 30 s; it returns as
# soon as they are there).
await() {
  local pattern="$1" count="${2:-1}"
  for _ in $(seq 300); do
    [ "$(grep -c -- "$pattern" "$log" || true)" -ge "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

stop() {
  if grep -q "^\[error\]" "$log"; then fail "the program wrote an error line"; fi
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# The drawing screen: a click reaches the program, then a quick click (press and release in
# one frame) on the main button, at the bottom-left corner, reaches it.
start --skip-intro
sleep 0.5
xdotool mousemove --window "$wid" 200 150 mousedown 1
sleep 0.2
xdotool mouseup 1
await "pointer down" || fail "the click did not reach the program"
sleep 2
xdotool mousemove --window "$wid" 71 662 click 1
await "clic bouton principal" || fail "a quick click on the main button was lost"
stop

# The intro video (about four seconds) plays while the scene runs: three clicks on it count
# on the cover, which is there only until the video ends.
start
sleep 0.5
for _ in 1 2 3; do
  xdotool mousemove --window "$wid" 640 360 click 1
  sleep 0.2
done
await "^\[info\] clic$" 3 || fail "three clicks during the intro video did not reach its cover"
stop

# The back key during the intro video says goodbye and quits.
start
sleep 0.5
xdotool key --window "$wid" Escape
await_exit 60 || fail "the back key during the intro video did not quit"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after the back key"

echo "window smoke test passed"
