#!/usr/bin/env bash
# Builds the program and runs a whole club evening on the start-up defaults:
# a "Howell std" of 5 tables, 9 rounds, 2 boards per round, generated, saved,
# played by the simulated tables, ranked and reported, in a new folder under
# Tornei (or in the folder given as first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ $# -gt 0 ]; then
  exec ./build/tavolario-cli demo --folder "$1"
fi
exec ./build/tavolario-cli demo
