#!/usr/bin/env bash
# Runs one fuzz target for real: tools/fuzz.sh TARGET MINUTES [LIBFUZZER OPTIONS...]
# TARGET is one of script, translation, dictionary, drawing_record, scene, image, store,
# command_line. The clang build with the fuzzer goes to build-fuzz/; new inputs found go to
# build-fuzz/corpus/TARGET (the seed corpus in tests/fuzz/corpus/TARGET is only read), and a
# crash is written as build-fuzz/crash-* : add it to tests/fuzz/reproducers/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: tools/fuzz.sh TARGET MINUTES [LIBFUZZER OPTIONS...]" >&2
  exit 2
fi
target="$1" minutes="$2"
shift 2
if [ ! -d "tests/fuzz/corpus/$target" ]; then
  echo "fuzz.sh: no target $target (see tests/fuzz/corpus/)" >&2
  exit 2
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DPAVO_SANITIZE=ON -DPAVO_FUZZ=ON -DPAVO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${PAVO_JOBS:-2}" --target "fuzz_$target"
mkdir -p "build-fuzz/corpus/$target"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:suppressions=$PWD/tests/asan.supp"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-fuzz
exec "tests/fuzz/fuzz_$target" -max_total_time=$((minutes * 60)) -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 "$@" "corpus/$target" "../tests/fuzz/corpus/$target"
