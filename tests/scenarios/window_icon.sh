#!/usr/bin/env bash
# Starts Pavo in a real window (under Xvfb when no display is set) and checks that the window
# carries the program's icon, as the task bar and the window switcher read it
# (_NET_WM_ICON): the 256-pixel picture of the resources; and that its window class is the
# one the desktop entry names (StartupWMClass), by which a dock ties the window to the entry.
set -euo pipefail
program="${1:?usage: window_icon.sh PROGRAM}"
entry="$(dirname "$0")/../../data/org.pavodessin.pavo.desktop"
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

fail() {
  echo "window icon test: $1"
  cat "$work/out.log"
  exit 1
}

SDL_AUDIODRIVER=dummy "$program" --skip-intro --data-dir "$work/data" >"$work/out.log" 2>&1 &
app_pid=$!
wid=""
for _ in $(seq 100); do
  wid="$(xdotool search --pid "$app_pid" 2>/dev/null | head -n 1 || true)"
  [ -n "$wid" ] && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
icon=""
for _ in $(seq 30); do
  icon="$(xprop -id "$wid" -len 100000000 -notype _NET_WM_ICON 2>/dev/null | head -n 2 || true)"
  grep -q "Icon (256 x 256)" <<<"$icon" && break
  sleep 0.1
done
grep -q "Icon (256 x 256)" <<<"$icon" || fail "the window has no 256 x 256 icon: $icon"
class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
[ -n "$class" ] || fail "the desktop entry names no StartupWMClass"
xprop -id "$wid" WM_CLASS | grep -q "\"$class\"\$" || fail "window class $(xprop -id "$wid" WM_CLASS), not $class"
if grep -q "^\[error\]" "$work/out.log"; then fail "the program wrote an error line"; fi
echo "window icon test: the window shows the 256 x 256 icon, class $class"
