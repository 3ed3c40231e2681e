#!/usr/bin/env bash
# A small hand on the keyboard of a real window (under Xvfb when no display is set), driven
# by xdotool: started with --noquit, a shape dragged onto the sheet, then Escape, letters,
# Tab, function keys, Super, Enter and Space mashed: the program goes on, takes no capture,
# and the shape stays. Closing the window as the desktop does (WM_DELETE_WINDOW, what its
# close button and Alt+F4 send) still ends it, with status 0, the dump written at the quit
# and the sheet kept in the store for the next start.
set -euo pipefail
program="${1:?usage: window_keys.sh PROGRAM}"
size=1280x720
options=(--skip-intro --seed 7 --size "$size" --lang ENGLISH --noquit)
source "$(dirname "$0")/window_display.sh"
data="$work/data"
log="$work/window.log"

fail() {
  echo "window keys test: $1"
  [ -f "$log" ] && cat "$log"
  exit 1
}

# Where the palette's lowest shape is, from a headless run of the same seed and size.
where 'wait 4\n'
place s palette

# What the desktop sends when its close button or Alt+F4 closes a window: a WM_DELETE_WINDOW
# client message (there is no window manager under Xvfb to send it).
close_window() {
  python3 - "$1" <<'EOF'
import ctypes, sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.POINTER(Event)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
window = int(sys.argv[1])
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = window
e.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, window, 0, 0, ctypes.byref(e))
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF
}

start_display
SDL_AUDIODRIVER=dummy "$program" --verbose "${options[@]}" --data-dir "$data" \
  --dump "$work/quit.json" >"$log" 2>&1 &
app_pid=$!
find_window

sleep 4 # the drawing screen, then the palette filling
drag "$spx" "$spy" 640 216
await "^\[info\] n : " 1 || fail "the shape dragged onto the sheet became no drawing"

xdotool key --window "$wid" Escape
await "quitting is off" 1 || fail "Escape did not reach the program"
for key in a z Tab F2 F4 F10 F12 super Return space BackSpace Escape; do
  xdotool key --window "$wid" "$key"
  sleep 0.05
done
# The keys are read in order: the second Escape heard means every key before it was too.
await "quitting is off" 2 || fail "the mashed keys did not all reach the program"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while the keys were mashed"
if ls "$data"/save-*.png >/dev/null 2>&1; then fail "Space took a capture in a child's session"; fi
if grep -q "Began screenshot" "$log"; then fail "Space began a capture"; fi

close_window "$wid"
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "closing the window did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status when its window was closed"
if grep -q "^\[error\]" "$log"; then fail "the program wrote an error line"; fi
[ -f "$work/quit.json" ] || fail "no dump written at the quit"
[ "$(python3 "$window_dump" sheet "$work/quit.json")" = 1 ] ||
  fail "the shape is not on the sheet at the quit"

# The next start, headless on the same store, puts the shape back on the sheet.
printf 'wait 6\n' >"$work/again.txt"
"$program" --headless --skip-intro --seed 7 --data-dir "$data" --script "$work/again.txt" \
  --dump "$work/again.json" >"$work/again.out" 2>&1 ||
  { cat "$work/again.out"; fail "the next start on the store failed"; }
[ "$(python3 "$window_dump" sheet "$work/again.json")" = 1 ] ||
  fail "the next start did not put the kept shape back on the sheet"

echo "window keys test passed"
