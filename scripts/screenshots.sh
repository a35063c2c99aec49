#!/usr/bin/env bash
# Renders every window of the program on a demo evening, without a display,
# into docs/screenshots, with the printed ranking and scorecards as pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tavolario tavolario-cli
out=docs/screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen ./build/tavolario --screenshots "$out"
evening="$(mktemp -d)"
trap 'rm -rf "$evening"' EXIT
./build/tavolario-cli demo --folder "$evening" >/dev/null 2>&1
./build/tavolario-cli pdf ranking --folder "$evening" --output "$evening/Classifica.pdf" 2>/dev/null
./build/tavolario-cli pdf scorecards --kind "Howell std" --tables 5 --rounds 9 --boards-per-round 2 \
  --folder "$evening" --output "$evening/Cartellini.pdf" 2>/dev/null
pdftoppm -r 50 -png -f 1 -l 1 -singlefile "$evening/Classifica.pdf" "$out/printed-ranking"
pdftoppm -r 50 -png -f 1 -l 1 -singlefile "$evening/Cartellini.pdf" "$out/printed-scorecards"
ls "$out"
