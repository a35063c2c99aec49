#!/usr/bin/env bash
# Builds the program and runs it: the windows when there is a display;
# otherwise a whole club evening on the start-up defaults (a "Howell std" of
# 5 tables, 9 rounds, 2 boards per round) generated, saved, played by the
# simulated tables, ranked and reported, in a new folder under Tornei in the
# user's documents folder (or in the folder given as first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  exec ./build/tavolario
fi
status=0
./build/tavolario-cli demo ${1:+--folder "$1"} || status=$?
echo
echo "Le finestre del programma: ./build/tavolario (con un display)."
exit "$status"
