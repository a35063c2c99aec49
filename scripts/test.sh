#!/usr/bin/env bash
# Builds and runs all tests: the layout check of the sources, then the tests
# built by GCC optimised, by GCC under AddressSanitizer and
# UndefinedBehaviorSanitizer, and by Clang; the Windows build under Wine;
# the Debian package; then each fuzz target briefly.
#
# With --quick, only the layout check and the optimised build's tests: the
# tier to run while working (a few minutes once built).
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
if [ "${1:-}" = "--quick" ]; then
  quick=1
fi
# How long each stage took, printed at the end.
timings=()
started=0
lap() {
  timings+=("$(printf '%-34s %4d s' "$1" $((SECONDS - started)))")
  started=$SECONDS
}
report() {
  echo "Stages:"
  printf '  %s\n' "${timings[@]}"
}
trap report EXIT
scripts/install-deps.sh
lap "packages"
jobs="$(nproc)"

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
lap "layout check"

run() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
  lap "$dir"
}
run build -DCMAKE_BUILD_TYPE=Release
if [ "$quick" = 1 ]; then
  exit 0
fi
run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVOLARIO_SANITIZE=ON
run build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DTAVOLARIO_BENCHMARKS=OFF

# The core, the command line and the tests built for Windows and run under Wine.
scripts/test-windows.sh
lap "Windows build under Wine"

# The Debian package, checked with dpkg-deb and lintian and run unpacked.
scripts/package.sh
lap "Debian package"

# The fuzz targets, a few seconds each, so that they keep building and running.
scripts/fuzz.sh 5
lap "fuzz targets"
