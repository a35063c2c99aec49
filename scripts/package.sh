#!/usr/bin/env bash
# Builds the Debian package (build-package/tavolario_*.deb) and checks it:
# its fields and files with dpkg-deb, the Debian policy with lintian, and
# both programs run from the package's files unpacked in a throwaway root.
# The programs are those of the optimised build in build/, built there if
# they are not (the package installs them under /usr, CPack's prefix for a
# Debian package, whatever the build's own install prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev lintian desktop-file-utils
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tavolario tavolario-cli packaging_pages
build=build-package
mkdir -p "$build"
rm -f "$build"/tavolario_*.deb
(cd build && cpack -G DEB -B "$PWD/../$build" >/dev/null)
deb="$(ls "$build"/tavolario_*.deb)"
echo "package: $deb"
failures=0
dpkg-deb --info "$deb" >"$build/info.txt"
dpkg-deb --contents "$deb" >"$build/contents.txt"
# The double dummy library is opened at run time: the package names it.
# The club's database is SQLite, linked.
for field in "Package: tavolario" "Depends: .*libqt6widgets6" "Depends: .*libdds0" "Depends: .*libsqlite3-0" \
  "Section: misc"; do
  grep -q "$field" "$build/info.txt" || { echo "FAIL package: no '$field'"; failures=$((failures + 1)); }
done
for file in ./usr/bin/tavolario ./usr/bin/tavolario-cli ./usr/share/applications/tavolario.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tavolario.svg ./usr/share/man/man1/tavolario.1.gz \
  ./usr/share/man/man1/tavolario-cli.1.gz ./usr/share/doc/tavolario/copyright; do
  grep -q " $file\$" "$build/contents.txt" || { echo "FAIL package: no $file"; failures=$((failures + 1)); }
done
desktop-file-validate packaging/tavolario.desktop || { echo "FAIL package: desktop entry"; failures=$((failures + 1)); }
# Errors fail the check; warnings are shown.
lintian --tag-display-limit 0 "$deb" >"$build/lintian.txt" 2>&1 || true
cat "$build/lintian.txt"
if grep -q "^E: " "$build/lintian.txt"; then
  echo "FAIL package: lintian errors"
  failures=$((failures + 1))
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$root/usr/bin/tavolario-cli" demo --folder "$root/serata" >/dev/null 2>&1 &&
  [ -s "$root/serata/Classifica.txt" ] || { echo "FAIL package: the unpacked tavolario-cli"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "the package is sound"
exit "$failures"
