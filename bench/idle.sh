#!/usr/bin/env bash
# CPU time of a window left alone: the program starts in a window (under its own Xvfb when
# no display is set) and nobody touches it. The CPU time it used (from /proc) is read when
# START seconds have passed (10 by default: the intro, the palette filling) and again
# SECONDS later (10 by default). The same is done for a plain SDL window showing one
# picture. Prints one line each: the share of one core while left alone, and over the start.
# PAVO_PROGRAM names another build of the program to measure (an older one, to compare).
#   bench/idle.sh BUILD_DIR [START [SECONDS]] [-- PROGRAM ARGS...]
set -euo pipefail
build="${1:?usage: idle.sh BUILD_DIR [SECONDS] [-- ARGS...]}"
shift
start=10 seconds=10
if [ $# -gt 0 ] && [ "$1" != "--" ]; then start="$1"; shift; fi
if [ $# -gt 0 ] && [ "$1" != "--" ]; then seconds="$1"; shift; fi
[ "${1:-}" = "--" ] && shift
extra=("$@")

# The scratch folder $work, the clean-up of $app_pid and an Xvfb when no display is set.
source "$(dirname "$0")/../tests/scenarios/window_display.sh"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

start_display

ticks="$(getconf CLK_TCK)"
# CPU seconds of a process so far: user and system time, fields 14 and 15 of its stat line.
cpu() { awk -v t="$ticks" '{ sub(/^.*\) /, ""); printf "%.2f", ($12 + $13) / t }' "/proc/$1/stat"; }

measure() {
  local name="$1"
  shift
  "$@" >"$work/$name.log" 2>&1 &
  app_pid=$!
  sleep "$start"
  local begun
  begun="$(cpu "$app_pid")"
  sleep "$seconds"
  local end
  end="$(cpu "$app_pid")"
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v n="$name" -v e="$end" -v b="$begun" -v s="$seconds" -v t="$start" 'BEGIN {
    printf "%-10s left alone %s s: %5.2f s of CPU, %5.1f%% of a core (the first %s s: %5.1f%%)\n",
           n, s, e - b, 100 * (e - b) / s, t, 100 * b / t }'
}

measure pavo "${PAVO_PROGRAM:-$build/pavo}" --data-dir "$work/pavo-data" "${extra[@]}"
measure plain-sdl "$build/bench/pavo_plain_window"
