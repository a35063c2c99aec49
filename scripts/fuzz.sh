#!/usr/bin/env bash
# Builds the fuzz targets with Clang and runs each for SECONDS (default 60)
# from its seed corpus, with the dictionary of the files' tokens; new inputs
# go to build-fuzz/corpus, crashes to build-fuzz/crashes. Fails when any target finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVOLARIO_FUZZ=ON -DTAVOLARIO_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"
status=0
for target in in_reader out_reader pair_names calls ranking split_scores sequence manual_entry; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work" build-fuzz/crashes
  echo "fuzz_$target: $seconds s"
  if ! "build-fuzz/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" \
      -max_len=65536 -dict=fuzz/tavolario.dict -artifact_prefix=build-fuzz/crashes/"$target"- -print_final_stats=1 \
      >"build-fuzz/$target.log" 2>&1; then
    echo "fuzz_$target found a crash: see build-fuzz/$target.log and build-fuzz/crashes"
    tail -30 "build-fuzz/$target.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "build-fuzz/$target.log" | tr '\n' ' '
    echo
  fi
done
exit "$status"
