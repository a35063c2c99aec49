#!/usr/bin/env bash
# Counts the flushes to disk that saving the IN files of a 24-table evening
# makes (files per table and per pair: 72 files), as the system sees them:
# fsync, fdatasync and syncfs calls, counted by strace.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v strace >/dev/null || scripts/install-deps.sh strace
[ -x build/tavolario-cli ] || { cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build -j"$(nproc)" --target tavolario-cli; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
strace -f -c -o "$scratch/counts" -e trace=fsync,fdatasync,syncfs \
  build/tavolario-cli generate --kind Mitchell --tables 24 --boards-per-round 2 --folder "$scratch/sera" >/dev/null 2>&1
files=$(ls "$scratch/sera" | grep -c '^IN_')
flushes=$(awk '$NF ~ /^(fsync|fdatasync|syncfs)$/ {n += $4} END {print n + 0}' "$scratch/counts")
echo "IN files saved: $files"
echo "flushes to disk: $flushes"
grep -E 'fsync|syncfs' "$scratch/counts" || true
