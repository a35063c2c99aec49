#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and the packages named as arguments (for the Windows build, the package).
# With --run first, only what building and running the program need.
set -euo pipefail
run_packages=(g++ cmake make qt6-base-dev qt6-translations-l10n fonts-dejavu-core libcli11-dev libdds-dev libsqlite3-dev)
test_packages=(clang clang-format libclang-rt-dev poppler-utils chromium libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = "--run" ]; then
  shift
  packages=("${run_packages[@]}" "$@")
else
  packages=("${run_packages[@]}" "${test_packages[@]}" "$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      as_root=(sudo)
    else
      echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
fi
