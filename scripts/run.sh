#!/usr/bin/env bash
# Builds the program and runs a whole club evening on the start-up defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
./build/tavolario-cli generate --kind "Howell std" --tables 5 --boards-per-round 2 --rounds 9 --folder "${1:-Tornei/Serata}"
