#!/usr/bin/env bash
# What a command of tavolario-cli costs from start to end: the CPU time
# (perf's task-clock, the mean of 30 runs), the peak memory, and whether the
# double dummy library was loaded. Measured: --help, rank on a played
# evening (commands that do not analyse) and hands on a dealt one (which
# does).
#
#   scripts/measure-startup.sh [TAVOLARIO-CLI]    (default: build/tavolario-cli)
#
# On the 2-core development machine, Release build:
#
#   command     library linked (before)     loaded at the first analysis (now)
#   --help      13.4 ms, 29.2 MiB, loaded   5.4 ms, 15.9 MiB, not loaded
#   rank        13.8 ms, 31.2 MiB, loaded   6.9 ms, 18.0 MiB, not loaded
#   hands       13.3 ms, 31.0 MiB, loaded   13.9 ms, 30.4 MiB, loaded
#
# The library sizes its threads' memory at load time, in every process
# that has it; now a command that does not analyse never maps it (its
# program does not link it), so it costs what it costs in a build without
# the library, and a command that analyses pays what it paid before.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v perf >/dev/null || scripts/install-deps.sh linux-perf
[ -x /usr/bin/time ] || scripts/install-deps.sh time
cli="${1:-build/tavolario-cli}"
if [ $# -eq 0 ] && [ ! -x "$cli" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j"$(nproc)" --target tavolario-cli
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

"$cli" generate --kind "Howell std" --tables 5 --boards-per-round 2 --rounds 9 --folder "$scratch/sera" >/dev/null 2>&1
"$cli" play --folder "$scratch/sera" --names --seed 1 >/dev/null 2>&1
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --folder "$scratch/mani" >/dev/null 2>&1
"$cli" play --folder "$scratch/mani" --names --deal 3 >/dev/null 2>&1

measure() {  # NAME ARGUMENTS...
  local name="$1"
  shift
  local cpu memory loaded
  cpu="$(perf stat -r 30 -x, -e task-clock "$cli" "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ {printf "%.1f", $1}')"
  /usr/bin/time -f %M -o "$scratch/time" "$cli" "$@" >/dev/null 2>&1
  memory="$(awk '{printf "%.1f", $1 / 1024}' "$scratch/time")"
  LD_DEBUG=files "$cli" "$@" 2>"$scratch/loaded" >/dev/null
  if grep -q 'file=libdds' "$scratch/loaded"; then loaded=loaded; else loaded="not loaded"; fi
  printf '%-8s %6s ms CPU  %6s MiB  library %s\n' "$name" "$cpu" "$memory" "$loaded"
}
measure --help --help
measure rank rank --folder "$scratch/sera"
measure hands hands --folder "$scratch/mani"
