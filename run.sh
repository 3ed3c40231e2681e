#!/usr/bin/env bash
# Builds Pavo (Release) and starts it in a window; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPAVO_TESTS=OFF -DPAVO_BENCH=OFF >/dev/null
cmake --build build --target pavo -j"$(nproc)"
exec build/pavo "$@"
