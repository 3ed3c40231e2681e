#!/usr/bin/env bash
# Builds Pavo and runs every test: the format check, the check that the includes of src/ follow
# the floors of docs/architecture.md, the g++ build with warnings as errors,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer built with clang, and
# the window tests (under Xvfb when no display is set): the smoke test, a photo saved and
# shared from the window, the window's icon, the sounds as the mixer really played them, a
# window session recorded and replayed headless,
# and the window and store as a desktop user finds them. Exits 0 only when all pass.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --test
jobs="$(nproc)"

# Tests never write into a real home.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME"

echo "== the code follows .clang-format"
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format-14 --dry-run --Werror

echo "== the includes of src/ follow the floors of docs/architecture.md"
python3 tools/check_floors.py

echo "== g++ build (Release, warnings as errors)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DPAVO_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== clang build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DPAVO_WERROR=ON -DPAVO_SANITIZE=ON -DPAVO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:suppressions=$PWD/tests/asan.supp"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure -j"$jobs")
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== window smoke test"
tests/scenarios/window_smoke.sh build/pavo
echo "== window test: a photo saved and shared"
tests/scenarios/window_save_share.sh build/pavo
echo "== window test: the window shows the program's icon"
tests/scenarios/window_icon.sh build/pavo
echo "== window test: every sound heard whole, through the real mixer"
tests/scenarios/window_sound.sh build/pavo
echo "== window test: a session recorded, then replayed headless"
tests/scenarios/window_record.sh build/pavo
echo "== window test: the window and the store as a desktop user finds them"
tests/scenarios/window_desktop.sh build/pavo
echo "== window test: keys mashed with --noquit, then the window closed from the desktop"
tests/scenarios/window_keys.sh build/pavo
echo "== window test: the machine's keyboard types into the profile form"
tests/scenarios/window_profil_keys.sh build/pavo
echo "all tests passed"
