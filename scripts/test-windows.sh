#!/usr/bin/env bash
# Cross-builds the core, the command line and the core's tests for 64-bit
# Windows with Debian's MinGW-w64 compilers (GoogleTest built from Debian's
# sources by the same compiler), and runs them under Wine in a private
# prefix inside the build folder: the tests, then a whole demo evening in a
# folder with accented letters, started from one, whose files must be byte
# for byte those of the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 googletest

build=build-windows
# The command line's header-only parser, without the rest of /usr/include,
# which is not the cross compiler's.
mkdir -p "$build/include"
cp -r /usr/include/CLI "$build/include/"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DTAVOLARIO_GUI=OFF -DTAVOLARIO_BENCHMARKS=OFF -DCLI11_INCLUDE_DIR="$PWD/$build/include" >/dev/null
cmake --build "$build" -j"$(nproc)"

export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure

# The same evening from the Linux build and from Windows, in folders named
# with accents, started from a working folder named with accents: the
# movement, the tables' files, the names and the reports. (The Windows build
# has no double dummy library, so neither deals hands here.)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tavolario-cli
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Niccolò"
evening() {  # evening COMMAND... FOLDER
  local folder="${*: -1}"
  local run=("${@:1:$#-1}")
  "${run[@]}" generate --kind "Howell std" --tables 5 --boards-per-round 2 --rounds 9 --folder "$folder"
  "${run[@]}" play --folder "$folder" --names --seed 1
  "${run[@]}" results --folder "$folder" --output "$folder/Classifica.txt"
  "${run[@]}" scorecards --kind "Howell std" --tables 5 --boards-per-round 2 --rounds 9 --folder "$folder" \
    --output "$folder/Cartellini.txt"
}
evening ./build/tavolario-cli "$scratch/linux" >/dev/null 2>&1
cli="$PWD/$build/tavolario-cli.exe"
(cd "$scratch/Niccolò" && evening wine "$cli" "Martedì–Łódź" >"$scratch/demo.out" 2>&1)
evening="$scratch/Niccolò/Martedì–Łódź"
failures=0
for f in "$scratch"/linux/*.txt; do
  name="$(basename "$f")"
  [ "$name" = "Tavolario-in-uso.txt" ] && continue
  cmp -s "$f" "$evening/$name" || { echo "FAIL windows: $name differs from the Linux build's"; failures=$((failures + 1)); }
done
[ "$(ls "$evening"/*.txt | wc -l)" -ge 23 ] || { echo "FAIL windows: the evening's files"; failures=$((failures + 1)); }
(cd "$scratch/Niccolò" && wine "$cli" status --folder "Martedì–Łódź" >"$scratch/status.out" 2>&1) ||
  { echo "FAIL windows: status"; cat "$scratch/status.out"; failures=$((failures + 1)); }
grep -q "^Risultati: 90 di 90" "$scratch/status.out" || { echo "FAIL windows: status counts"; failures=$((failures + 1)); }
(cd "$scratch/Niccolò" && wine "$cli" rank --folder "Martedì–Łódź" >"$scratch/rank.out" 2>&1)
./build/tavolario-cli rank --folder "$scratch/linux" >"$scratch/rank-linux.out" 2>&1
tr -d '\r' <"$scratch/rank.out" | cmp -s - "$scratch/rank-linux.out" ||
  { echo "FAIL windows: rank printed differently"; failures=$((failures + 1)); }
(cd "$scratch/Niccolò" && wine "$cli" pdf ranking --folder "Martedì–Łódź" --output x.pdf >/dev/null 2>&1) &&
  { echo "FAIL windows: pdf without printing"; failures=$((failures + 1)); }
# A live evening: the tables play on a thread of their own while the
# folder is followed, until the final ranking.
(cd "$scratch/Niccolò" && wine "$cli" demo --live --pace 0.2 --folder "Dal vivo" >"$scratch/live.out" 2>&1) &&
  tr -d '\r' <"$scratch/live.out" | grep -q "^Classifica Finale$" ||
  { echo "FAIL windows: demo --live"; tail -n 20 "$scratch/live.out"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "all Windows checks passed"
exit "$failures"
