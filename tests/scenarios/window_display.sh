# Sourced by the window tests: a scratch folder in $work, removed at the exit together with
# the program started as $app_pid and the X server that start_display starts when no
# display is set (Xvfb, 1600x900).
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
# The program keeps the sheet and the store as it ends: the folder goes once it has ended
# (a rm racing its last writes would fail on a folder not yet empty).
cleanup() {
  if [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; then
    for _ in $(seq 300); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  local n display=""
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Waits for the window of the program started as $app_pid and sets wid; fails (the test's
# own `fail`) when none appears within 60 s or the program ends first. A loaded machine may
# take many seconds to map the first window; the wait ends as soon as it is there.
find_window() {
  wid=""
  for _ in $(seq 600); do
    wid="$(xdotool search --pid "$app_pid" 2>/dev/null | head -n 1 || true)"
    [ -n "$wid" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no window appeared"
}

# Waits until the log ($log) holds `count` lines matching `pattern`, at most `seconds` (30
# by default: generous for a loaded machine, and it returns as soon as the line is there).
await() {
  local pattern="$1" count="${2:-1}" seconds="${3:-30}"
  for _ in $(seq $((seconds * 10))); do
    [ "$(grep -c -- "$pattern" "$log" || true)" -ge "$count" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  return 1
}

# Waits until the program started as $app_pid has ended, at most `seconds` (60 by default);
# false when it still runs.
await_exit() {
  local seconds="${1:-60}"
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$app_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$app_pid" 2>/dev/null
}

# A drag between two pixels of the window, as a quick hand makes it: the first move comes
# at once after the press, often within the press's frame.
drag() {
  local x0="$1" y0="$2" x1="$3" y1="$4"
  xdotool mousemove --window "$wid" "$x0" "$y0" mousedown 1
  for i in $(seq 8); do
    xdotool mousemove --window "$wid" $((x0 + (x1 - x0) * i / 8)) $((y0 + (y1 - y0) * i / 8))
    sleep 0.05
  done
  sleep 0.1
  xdotool mouseup 1
}

# A tap at a pixel of the window.
tap() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.05
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
}

# Where things are, from headless runs of the program ($program) with the test's options
# (its array `options`): `where SCRIPT [OPTION ...]` runs the script's text (printf escapes),
# with those options too, into the dump $work/where.json, and `place NAME WHAT [ARG]` reads a place from it (see window_dump.py's
# `locate`) into NAMEx, NAMEy (world units), NAMEpx and NAMEpy (the window's pixels).
window_dump="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/window_dump.py"
where() {
  printf '%b' "$1" >"$work/where.txt"
  shift
  "$program" --headless "${options[@]}" "$@" --data-dir "$work/where" \
    --script "$work/where.txt" --dump "$work/where.json" >"$work/where.out" 2>&1 ||
    { cat "$work/where.out"; fail "the headless run that finds the places failed"; }
}
place() {
  local name="$1" out
  shift
  out="$(python3 "$window_dump" locate "$work/where.json" "$@")" ||
    fail "no place for $* in the headless dump"
  read -r "${name}x" "${name}y" "${name}px" "${name}py" <<<"$out"
}

# Presses Escape until the program started as $app_pid ends (the back key says goodbye and
# quits, or first closes a window; the window may be gone by the time a second key is sent),
# then fails unless it ended with status 0 within a minute.
quit_with_back_key() {
  for _ in 1 2 3; do
    xdotool key --window "$wid" Escape 2>/dev/null || true
    for _ in $(seq 30); do
      kill -0 "$app_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  await_exit 60 || fail "the back key did not quit"
  wait "$app_pid" || fail "the window ended with a failure"
  app_pid=""
}
