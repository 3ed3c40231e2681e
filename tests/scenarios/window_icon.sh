#!/usr/bin/env bash
# Starts Pavo in a real window (under Xvfb when no display is set) and checks that the window
# carries the program's icon, as the task bar and the window switcher read it
# (_NET_WM_ICON): the 256-pixel picture of the resources; and that its window class is the
# one the desktop entry names (StartupWMClass), by which a dock ties the window to the entry.
set -euo pipefail
program="${1:?usage: window_icon.sh PROGRAM}"
entry="$(dirname "$0")/../../data/org.pavodessin.pavo.desktop"
source "$(dirname "$0")/window_display.sh"

start_display

fail() {
  echo "window icon test: $1"
  cat "$work/out.log"
  exit 1
}

SDL_AUDIODRIVER=dummy "$program" --skip-intro --data-dir "$work/data" >"$work/out.log" 2>&1 &
app_pid=$!
find_window
icon=""
for _ in $(seq 300); do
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
