#!/usr/bin/env bash
# The kill test of the sheet in progress, long: kills the program KILLS times (600 unless
# given) at moments drawn from SEED (18 unless given), four programs side by side, and checks
# after each kill that the kept sheet reads back whole and is one the script showed.
# Usage: tools/sheet_kill.sh [KILLS] [SEED] [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${3:-build}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
PAVO_KILLS="${1:-600}" PAVO_KILL_SEED="${2:-18}" \
  "$build/tests/pavo_tests" --gtest_filter='SceneFeuilleEnCoursKill.*'
