#!/usr/bin/env bash
# Renders every window of the program on a demo evening, without a display,
# into docs/screenshots, with the printed ranking, scorecards and hand records
# and the results page (at a desktop and a phone width, and one board's
# section) as pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tavolario tavolario-cli
out=docs/screenshots
mkdir -p "$out"
evening="$(mktemp -d)"
trap 'rm -rf "$evening"' EXIT
./build/tavolario-cli demo --folder "$evening" --kind Mitchell --tables 6 --boards-per-round 3 --two-winners \
  --club "Circolo del Ponte" --event "Campionato d'inverno" --director "Anna Verdi" >/dev/null 2>&1
# A Mitchell of 7 tables and 13 pairs halfway through, its files per table:
# each table has sent its first rounds, one is halfway through a round, one
# has sent nothing yet, and the last one rests every round.
inplay="$evening-in-gioco"
trap 'rm -rf "$evening" "$inplay"' EXIT
./build/tavolario-cli generate --kind Mitchell --tables 7 --boards-per-round 3 --per-table --pairs 13 \
  --club "Circolo del Ponte" --event "Martedì sera" --folder "$inplay" >/dev/null 2>&1
./build/tavolario-cli play --folder "$inplay" --per-table --names --seed 11 >/dev/null 2>&1
for table in 1 2 3 4 5 6 7; do
  f="$inplay/OUT_T$table.txt"
  case "$table" in
    3) lines=$((1 + 3 * 3 + 2)) ;;
    6) lines=1 ;;
    *) lines=$((1 + 3 * (4 + table % 2))) ;;
  esac
  head -n "$lines" "$f" >"$f.part" && mv "$f.part" "$f"
done
# The played evening again, held by the program on another machine, where
# a save of its OUT files was cut short after the first seven: the files it
# was replacing kept aside, the marker naming them.
questions="$evening-domande"
trap 'rm -rf "$evening" "$inplay" "$questions"' EXIT
cp -r "$evening" "$questions"
./build/tavolario-cli play --folder "$questions" --seed 5 >/dev/null 2>&1
mkdir "$questions/Tavolario-file-di-prima"
marker=""
kept=""
count=0
for file in $(cd "$evening" && ls OUT_*.txt | sort); do
  cp "$evening/$file" "$questions/Tavolario-file-di-prima/"
  count=$((count + 1))
  [ "$count" -le 7 ] || cp "$evening/$file" "$questions/$file"
  marker="$marker$file\r\n"
  kept="${kept}prima:$file\r\n"
done
printf "$marker$kept" >"$questions/Tavolario-salvataggio-in-corso.txt"
printf 'utente=mario\r\nmacchina=PC-SALA\r\nprocesso=412\r\ndal=%s 20:15\r\nchiave=7\r\n' "$(date +%d/%m/%Y)" \
  >"$questions/Tavolario-in-uso.txt"
touch -d '-3 minutes' "$questions/Tavolario-in-uso.txt"
QT_QPA_PLATFORM=offscreen ./build/tavolario --screenshots "$out" "$evening" "$inplay" "$questions"
./build/tavolario-cli pdf ranking --folder "$evening" --output "$evening/Classifica.pdf" 2>/dev/null
cards="$evening-cartellini"
mkdir -p "$cards"
trap 'rm -rf "$evening" "$inplay" "$cards"' EXIT
cp "$evening/Coppie.txt" "$cards/"
./build/tavolario-cli pdf scorecards --kind Mitchell --tables 7 --boards-per-round 3 --pairs 13 \
  --club "Circolo del Ponte" --event "Martedì sera" --folder "$cards" --output "$evening/Cartellini.pdf" 2>/dev/null
pdftoppm -r 50 -png -f 1 -l 1 -singlefile "$evening/Classifica.pdf" "$out/printed-ranking"
pdftoppm -r 70 -png -f 1 -l 1 -singlefile "$evening/Cartellini.pdf" "$out/printed-scorecards"
# The East-West pairs' cards, each with its round of rest.
pdftoppm -r 70 -png -f 2 -l 2 -singlefile "$evening/Cartellini.pdf" "$out/printed-scorecards-rest"
./build/tavolario-cli pdf hands --folder "$evening" --output "$evening/Smazzate.pdf" 2>/dev/null
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$evening/Smazzate.pdf" "$out/printed-hands"
# The season of the evening closed: the printed ranking of its players and its page.
club="$evening/Circolo.sqlite"
./build/tavolario-cli season add --folder "$evening" --database "$club" >/dev/null 2>&1
./build/tavolario-cli season rank --players --database "$club" \
  --pdf "$evening/Campionato.pdf" --html "$evening/Campionato.html" >/dev/null 2>&1
pdftoppm -r 50 -png -f 1 -l 1 -singlefile "$evening/Campionato.pdf" "$out/printed-season"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,700 \
  --screenshot="$out/season-page.png" "file://$evening/Campionato.html" >/dev/null 2>&1
./build/tavolario-cli html --folder "$evening" --output "$evening/Risultati.html" 2>/dev/null
for view in "desktop 1200,1500" "phone 390,1500"; do
  set -- $view
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size="$2" \
    --screenshot="$out/results-page-$1.png" "file://$evening/Risultati.html" >/dev/null 2>&1
done
# The first board's section of the page alone, under the page's own style.
page="$evening/Risultati.html"
{
  sed -n '1,/<body>/p' "$page"
  sed -n '/<h3 id="board-1">/,/<h3 id="board-2">/p' "$page" | sed '$d'
  echo '</body></html>'
} >"$evening/Board1.html"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1100,1000 \
  --screenshot="$out/results-page-board.png" "file://$evening/Board1.html" >/dev/null 2>&1
ls "$out"
