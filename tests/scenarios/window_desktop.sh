#!/usr/bin/env bash
# Starts Pavo in a real window (under Xvfb when no display is set) as a desktop user does,
# without --data-dir: the first window fits the screen, a resized window opens at that
# size next time, --fullscreen is remembered until --windowed, a second copy on the same
# store stops with one line, without --verbose the terminal stays quiet over a session with
# presses while the dump's log keeps every line, --verbose shows them, and --mute mutes.
set -euo pipefail
program="${1:?usage: window_desktop.sh PROGRAM}"
source "$(dirname "$0")/window_display.sh"

start_display
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"
store="$XDG_DATA_HOME/pavo/prefs.sqlite"
log="$work/out.log"

fail() {
  echo "window desktop test: $1"; cat "$log"; exit 1
}

# Starts the program with the given arguments; sets app_pid and wid.
start() {
  SDL_AUDIODRIVER=dummy "$program" --skip-intro "$@" >"$log" 2>&1 &
  app_pid=$!
  find_window
  sleep 1
}

geometry() {
  xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'
}

# The back key says goodbye and quits; the program then keeps how its window was left.
back_key() {
  xdotool key --window "$wid" Escape
  await_exit 60 || fail "the back key did not quit"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  return 0
}

# Quits a session started without --verbose, whose terminal must have stayed quiet.
quit() {
  back_key
  [ -s "$log" ] && fail "the program printed on the terminal without --verbose"
  return 0
}

# Taps three points of the middle of the sheet, where nothing lies.
three_taps() {
  local x
  for x in 400 500 600; do
    tap "$x" 350
    sleep 0.2
  done
}

# A value of the store, as the program left it.
kept() {
  python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "")' "$store" "$1"
}

# The info lines of the log of a dump, one a line.
info_lines() {
  python3 -c 'import json, sys
for line in json.load(open(sys.argv[1]))["log"]:
    if line["level"] == "info":
        print(line["text"])' "$1"
}

# The first window is the default size, which fits a 1600x900 screen.
start
[ "$(geometry)" = "1280x720" ] || fail "the first window is $(geometry), not 1280x720"

# A second copy on the same store stops at once with one line and no window.
status=0
SDL_AUDIODRIVER=dummy timeout 20 "$program" --skip-intro >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the second copy ended with status $status, not 1"
[ "$(wc -l <"$work/second.log")" -eq 1 ] || fail "the second copy said: $(cat "$work/second.log")"
grep -q "another copy is already running" "$work/second.log" ||
  fail "the second copy said: $(cat "$work/second.log")"

xdotool windowsize "$wid" 1000 700
sleep 0.5
quit
[ "$(kept window_width)x$(kept window_height)" = "1000x700" ] || fail "the size was not kept"

start
[ "$(geometry)" = "1000x700" ] || fail "the resized window came back at $(geometry)"
quit

# Full screen is kept until the window is asked for again.
start --fullscreen
quit
[ "$(kept window_fullscreen)" = "1" ] || fail "full screen was not kept"
start
quit
[ "$(kept window_fullscreen)" = "1" ] || fail "full screen was not remembered"
start --windowed
quit
[ "$(kept window_fullscreen)" = "0" ] || fail "--windowed was not kept"
[ "$(kept window_width)x$(kept window_height)" = "1000x700" ] ||
  fail "full screen lost the window's size"

# A session with presses, as a child's: each press reached the program (the record holds
# it), the dump's log keeps the info lines, and the terminal stays quiet all the same.
start --record "$work/quiet.txt" --dump "$work/quiet.json"
three_taps
quit
[ "$(grep -c "^press " "$work/quiet.txt" || true)" -eq 3 ] ||
  fail "the record holds $(grep -c "^press " "$work/quiet.txt" || true) presses, not 3"
[ -n "$(info_lines "$work/quiet.json")" ] || fail "the dump's log of a quiet session has no info line"

# Muted, the program says so in an info line, which --verbose shows, with every other info
# line of the log and each press.
start --mute --verbose --dump "$work/verbose.json"
grep -q "^\[info\] audio: muted" "$log" || fail "--mute did not mute"
three_taps
await "^\[info\] pointer down at " 3 || fail "--verbose did not show the three presses"
back_key
logged="$(info_lines "$work/verbose.json")"
[ -n "$logged" ] || fail "the dump's log of a verbose session has no info line"
while IFS= read -r line; do
  grep -qxF "[info] $line" "$log" || fail "--verbose did not show the log's line \"$line\""
done <<<"$logged"

echo "window desktop test passed"
