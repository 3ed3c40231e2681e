#!/usr/bin/env bash
# CPU time of a window left alone: the program starts in a window (under its own Xvfb when
# no display is set), nobody touches it, and after SECONDS (10 by default) the CPU time it
# used is read from /proc. The same is done for a plain SDL window showing one picture.
# Prints one line each: total CPU seconds, and the share of one core over the run and over
# its second half (when the start is over). PAVO_PROGRAM names another build of the program
# to measure (an older one, to compare), beside this build's plain SDL window.
#   bench/idle.sh BUILD_DIR [SECONDS] [-- PROGRAM ARGS...]
set -euo pipefail
build="${1:?usage: idle.sh BUILD_DIR [SECONDS] [-- ARGS...]}"
shift
seconds=10
if [ $# -gt 0 ] && [ "$1" != "--" ]; then seconds="$1"; shift; fi
[ "${1:-}" = "--" ] && shift
extra=("$@")

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 140 180); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

ticks="$(getconf CLK_TCK)"
# CPU seconds of a process so far: user and system time, fields 14 and 15 of its stat line.
cpu() { awk -v t="$ticks" '{ sub(/^.*\) /, ""); printf "%.2f", ($12 + $13) / t }' "/proc/$1/stat"; }

measure() {
  local name="$1"
  shift
  "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  local half
  half="$(awk -v s="$seconds" 'BEGIN { printf "%.1f", s / 2 }')"
  sleep "$half"
  local mid
  mid="$(cpu "$pid")"
  sleep "$half"
  local end
  end="$(cpu "$pid")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v e="$end" -v m="$mid" -v s="$seconds" 'BEGIN {
    printf "%-12s %5.2f s of CPU in %s s: %5.1f%% of a core; second half %5.1f%%\n",
           n, e, s, 100 * e / s, 200 * (e - m) / s }'
}

measure pavo "${PAVO_PROGRAM:-$build/pavo}" --data-dir "$work/pavo-data" "${extra[@]}"
measure plain-sdl "$build/bench/pavo_plain_window"
