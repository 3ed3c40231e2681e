#!/usr/bin/env bash
# Starts Pavo in a real window (under Xvfb when no display is set), clicks into it with
# xdotool and looks for the click in the program's output.
set -euo pipefail
program="${1:?usage: window_smoke.sh PROGRAM}"
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/data" --skip-intro >"$work/out.log" 2>&1 &
app_pid=$!

wid=""
for _ in $(seq 100); do
  wid="$(xdotool search --pid "$app_pid" 2>/dev/null | head -n 1 || true)"
  [ -n "$wid" ] && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$wid" ]; then
  echo "window smoke test: no window appeared"; cat "$work/out.log"; exit 1
fi

sleep 0.5
xdotool mousemove --window "$wid" 200 150 mousedown 1
sleep 0.2
xdotool mouseup 1
for _ in $(seq 50); do
  grep -q "pointer down" "$work/out.log" && break
  sleep 0.1
done
if ! grep -q "pointer down" "$work/out.log"; then
  echo "window smoke test: the click did not reach the program"; cat "$work/out.log"; exit 1
fi
# A quick click (press and release in one frame) on the main button, at the bottom-left
# corner, must reach it once the drawing screen is shown.
sleep 2
xdotool mousemove --window "$wid" 71 662 click 1
for _ in $(seq 50); do
  grep -q "clic bouton principal" "$work/out.log" && break
  sleep 0.1
done
if ! grep -q "clic bouton principal" "$work/out.log"; then
  echo "window smoke test: a quick click on the main button was lost"; cat "$work/out.log"; exit 1
fi
if grep -q "^\[error\]" "$work/out.log"; then
  echo "window smoke test: the program wrote an error line"; cat "$work/out.log"; exit 1
fi
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "window smoke test passed"
