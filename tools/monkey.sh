#!/usr/bin/env bash
# The monkey test for longer by hand: tools/monkey.sh SEEDS EVENTS [BUILD]
# Plays EVENTS random events on each of SEEDS seeds, bursts of 400 on one data folder,
# with the checks of tests/scenarios/monkey_test.cpp after each burst. BUILD is the build
# folder whose tests run (build-asan by default: the sanitizers see what the events reach).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: tools/monkey.sh SEEDS EVENTS [BUILD]" >&2
  exit 2
fi
build="${3:-build-asan}"
if [ ! -x "$build/tests/pavo_tests" ]; then
  echo "monkey.sh: no $build/tests/pavo_tests; build it first (./test.sh builds both)" >&2
  exit 2
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:suppressions=$PWD/tests/asan.supp"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
PAVO_MONKEY_SEEDS="$1" PAVO_MONKEY_EVENTS="$2" \
  "$build/tests/pavo_tests" --gtest_filter='Monkey.*'
