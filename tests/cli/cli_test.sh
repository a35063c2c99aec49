#!/usr/bin/env bash
# Runs tavolario-cli as a director would and compares what it prints and
# the status it ends with.
set -u
cli="$1"
here="$(cd "$(dirname "$0")" && pwd)"
fixtures="$here/../fixtures"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# A home of the checks' own, whose desktop names "Carte" as the documents
# folder: the tournaments go in its "Tornei", whatever folder the program
# starts in.
export HOME="$scratch/casa"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
mkdir -p "$HOME/.config"
printf '%s\n' '# the folders of the desktop' 'XDG_DOCUMENTS_DIR="$HOME/Carte"' >"$HOME/.config/user-dirs.dirs"

# expect NAME STATUS EXPECTED_STDERR -- command...
expect() {
  local name="$1" status="$2" stderr="$3"
  shift 4
  "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  if [ "$got" -ne "$status" ]; then
    echo "FAIL $name: status $got, expected $status"; cat "$scratch/err"; failures=$((failures + 1))
  elif [ -n "$stderr" ] && [ "$(cat "$scratch/err")" != "$(printf '%b' "$stderr")" ]; then
    echo "FAIL $name: standard error"; cat "$scratch/err"; failures=$((failures + 1))
  fi
}

same() {
  if ! cmp -s "$1" "$2"; then
    echo "FAIL $3: output differs"; diff "$1" "$2" | head -20; failures=$((failures + 1))
  fi
}

expect "worked example" 0 "NOTA: Torneo generato. Vuoi salvare i files?" -- \
  "$cli" generate --kind "Howell std" --tables 4 --rounds 7 --boards-per-round 1 --show-table
same "$scratch/out" "$here/howell-4x7x1.expected" "worked example"

expect "too many rounds" 1 "NOTIFICA: Troppi turni\nNOTIFICA: Torneo NON generato" -- \
  "$cli" generate --kind "Howell std" --tables 5 --rounds 10 --boards-per-round 2
expect "not a number" 1 "TavolarioV22: 'x' is not a valid integer value." -- \
  "$cli" generate --kind "Howell std" --tables x --boards-per-round 2
expect "usage" 2 "ERRORE: manca l'opzione obbligatoria --tables\nPer l'aiuto: tavolario-cli --help" -- \
  "$cli" generate --kind Mitchell
expect "no command" 2 "ERRORE: manca il comando da eseguire\nPer l'aiuto: tavolario-cli --help" -- "$cli"
expect "unknown words" 2 "ERRORE: parole non previste: --bogus\nPer l'aiuto: tavolario-cli --help" -- \
  "$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --bogus
expect "help" 0 "" -- "$cli" --help
grep -q "^Uso: tavolario-cli \[OPZIONI\] COMANDO$" "$scratch/out" && grep -q "^Comandi:$" "$scratch/out" ||
  { echo "FAIL help"; cat "$scratch/out"; failures=$((failures + 1)); }
expect "help of a command" 0 "" -- "$cli" play --help
grep -q "^Uso: tavolario-cli play \[OPZIONI\]$" "$scratch/out" && grep -q "Mostra questo aiuto ed esce" "$scratch/out" ||
  { echo "FAIL help of a command"; cat "$scratch/out"; failures=$((failures + 1)); }
expect "version" 0 "" -- "$cli" --version
grep -qx "tavolario-cli [0-9][0-9.]*" "$scratch/out" || { echo "FAIL version"; cat "$scratch/out"; failures=$((failures + 1)); }
# Numbers out of their range name the range, before anything is read.
for bad in "--rounds 0|--rounds: il valore '0' non va bene: deve essere un numero intero da 1 a 49" \
           "--seed -1|--seed: il valore '-1' non va bene: deve essere un numero intero da 0 a 4294967295" \
           "--pace 0|--pace: il valore '0' non va bene: deve essere un numero di secondi maggiore di 0 e fino a 3600"; do
  expect "range ${bad%%|*}" 2 "ERRORE: opzione ${bad#*|}\nPer l'aiuto: tavolario-cli --help" -- \
    "$cli" play --folder "$scratch/nowhere" ${bad%%|*}
done
expect "capacity" 1 "NOTIFICA: Massimo 49 boards per tavolo\nNOTIFICA: Torneo NON generato" -- \
  "$cli" generate --kind Mitchell --tables 13 --boards-per-round 4

expect "added round" 0 "" -- \
  "$cli" generate --kind "Howell std" --tables 3 --rounds 4 --boards-per-round 2 --extend-rounds
if [ "$(sed -n 9,11p "$scratch/out" | cut -d, -f2 | tr '\n' ' ')" != "10 11 9 " ]; then
  echo "FAIL added round: table 1 slots 8 to 10"; failures=$((failures + 1))
fi

expect "check" 0 "" -- "$cli" check --folder "$fixtures/mitchell-per-table" --per-table
same "$scratch/out" "$here/check-mitchell-per-table.expected" "check"
expect "check, wrong mode" 1 "ATTENZIONE: Non letti i files *.OUT: $fixtures/mitchell-per-table/OUT_*.txt (non esistono)" -- \
  "$cli" check --folder "$fixtures/mitchell-per-table"

expect "verify results" 0 "" -- "$cli" verify --results --per-table --folder "$fixtures/mitchell-per-table"
grep -q "^Punteggi corretti$" "$scratch/out" || { echo "FAIL verify results: output"; failures=$((failures + 1)); }
mkdir -p "$scratch/misscored" && cp "$fixtures"/mitchell-per-table/* "$scratch/misscored/"
sed -i 's/,420,/,450,/' "$scratch/misscored/OUT_T1.txt"
expect "verify results, a wrong score" 1 "" -- "$cli" verify --results --per-table --folder "$scratch/misscored"
grep -q "^tavolo 1, board 1, coppie 1-101: 4P= scritto 450, atteso 420$" "$scratch/out" ||
  { echo "FAIL verify results: the wrong score"; cat "$scratch/out"; failures=$((failures + 1)); }

program="$(realpath "$cli")"
(cd "$fixtures" && echo "check --per-table" | "$program" session) >/dev/null 2>"$scratch/err"
grep -q "^ERRORE: FILES IN del Torneo NON TROVATI: $HOME/Carte/Tornei/IN_T1.txt (non esiste)$" "$scratch/err" &&
  [ -d "$HOME/Carte/Tornei" ] ||
  { echo "FAIL the tournaments in the documents folder"; cat "$scratch/err"; failures=$((failures + 1)); }

expect "demo" 0 "" -- "$cli" demo --folder "$scratch/serata"
for f in IN_T5.txt IN_1.txt OUT_1.txt Coppie.txt Classifica.txt Cartellini.txt CentriTavolo.txt; do
  [ -s "$scratch/serata/$f" ] || { echo "FAIL demo: $f missing"; failures=$((failures + 1)); }
done
grep -q "^    10 |  *[0-9]* | " "$scratch/out" || { echo "FAIL demo: ranking not printed"; failures=$((failures + 1)); }
# The other demo evenings deal the same hands: their folders start with this
# one's analysis, which the dealing takes instead of analysing them again.
prepared() {
  mkdir -p "$1"
  [ ! -e "$scratch/serata/Smazzate-analisi.pbn" ] || cp "$scratch/serata/Smazzate-analisi.pbn" "$1/"
}

# A report that cannot be written makes the evening fail, the others are still written.
prepared "$scratch/piena"
mkdir -p "$scratch/piena/Cartellini.txt"
expect "demo, report not written" 1 "" -- "$cli" demo --folder "$scratch/piena"
grep -q "^ERRORE: Sostituzione file: $scratch/piena/Cartellini.txt (è una cartella)$" "$scratch/err" ||
  { echo "FAIL demo, report not written: message"; cat "$scratch/err"; failures=$((failures + 1)); }
[ -s "$scratch/piena/CentriTavolo.txt" ] || { echo "FAIL demo, report not written: others"; failures=$((failures + 1)); }

expect "rank by Voti" 0 "" -- "$cli" rank --folder "$scratch/serata" --voti
case "$(head -1 "$scratch/out")" in
  "Posiz. | Id Coppia |         Nomi coppia "*" |    --- |  Voti") ;;
  *) echo "FAIL rank by Voti: header"; failures=$((failures + 1)) ;;
esac
# Every row has its column separators where the header has them.
separators() { sed 's/[^|]/ /g' | sort -u; }
[ "$(separators <"$scratch/out" | wc -l)" -eq 1 ] ||
  { echo "FAIL rank by Voti: columns not lined up"; failures=$((failures + 1)); }
expect "results" 1 "ERRORE: Apertura file: $scratch/missing/dir/x.txt (la cartella non esiste)" -- \
  "$cli" results --folder "$scratch/serata" --output "$scratch/missing/dir/x.txt"

# The evening exported into its folder: PBN for other programs, CSV for a
# spreadsheet, each file named on standard error.
expect "export pbn" 0 "AVVISO: Risultati esportati in PBN: $scratch/serata/Risultati.pbn" -- \
  "$cli" export --folder "$scratch/serata" --format pbn
[ "$(grep -c '^\[Board ' "$scratch/serata/Risultati.pbn")" = 18 ] &&
  [ "$(grep -c '^\[ScoreTable "Table\\[0-9]*R;Round' "$scratch/serata/Risultati.pbn")" = 18 ] &&
  [ "$(grep -c '^\[TotalScoreTable ' "$scratch/serata/Risultati.pbn")" = 1 ] ||
  { echo "FAIL export pbn: games and tables"; failures=$((failures + 1)); }
# Its deals are the folder's: importing the export as the deals changes nothing.
cp "$scratch/serata/Smazzate.pbn" "$scratch/deals-before"
"$cli" hands --folder "$scratch/serata" >"$scratch/hands-before" 2>/dev/null
expect "export pbn, read back" 0 "" -- "$cli" hands --folder "$scratch/serata" --pbn "$scratch/serata/Risultati.pbn"
same "$scratch/out" "$scratch/hands-before" "export pbn, read back"
same "$scratch/serata/Smazzate.pbn" "$scratch/deals-before" "export pbn, the deals"
expect "export csv" 0 "AVVISO: Risultati esportati in CSV: $scratch/serata/Risultati.csv" -- \
  "$cli" export --folder "$scratch/serata" --format csv
[ "$(head -1 "$scratch/serata/Risultati.csv")" = $'\xEF\xBB\xBFPosizione;Coppia;Nomi;Punti MP;Percentuale\r' ] ||
  { echo "FAIL export csv: header"; head -1 "$scratch/serata/Risultati.csv"; failures=$((failures + 1)); }
# Place, pair, matchpoints and percentage of every row as the ranking prints them.
"$cli" rank --folder "$scratch/serata" 2>/dev/null | tail -n +2 | awk -F ' [|] ' '{gsub(/ /, ""); print}' |
  awk -F '|' '{print $1 ";" $2 ";" $4 ";" $5}' >"$scratch/ranked"
tail -n +2 "$scratch/serata/Risultati.csv" | tr -d '\r' | awk -F ';' '{print $1 ";" $2 ";" $4 ";" $5}' | tr ',' '.' \
  >"$scratch/exported"
[ "$(wc -l <"$scratch/exported")" = 10 ] || { echo "FAIL export csv: rows"; failures=$((failures + 1)); }
same "$scratch/exported" "$scratch/ranked" "export csv, the ranking"
expect "export, unknown format" 2 \
  "ERRORE: opzione --format: il valore 'xls' non va bene: deve essere pbn o csv\nPer l'aiuto: tavolario-cli --help" -- \
  "$cli" export --folder "$scratch/serata" --format xls
cp -r "$scratch/serata" "$scratch/bloccata" && rm "$scratch/bloccata/Risultati.csv" && mkdir "$scratch/bloccata/Risultati.csv"
expect "export, not written" 1 "ERRORE: Sostituzione file: $scratch/bloccata/Risultati.csv (è una cartella)" -- \
  "$cli" export --folder "$scratch/bloccata" --format csv
# A flush the disk refuses names the step and the reason, and leaves the old file.
# (LeakSanitizer cannot run under a tracer: a sanitized build checks leaks elsewhere.)
untraced_asan="${ASAN_OPTIONS-}"
if command -v strace >/dev/null 2>&1 && strace -f -o /dev/null true 2>/dev/null; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  cp "$scratch/serata/Risultati.pbn" "$scratch/pbn-before"
  expect "export, flush refused" 1 "ERRORE: Scrittura file: $scratch/serata/Risultati.pbn (errore del disco)" -- \
    strace -f -o /dev/null -e trace=syncfs,fsync -e inject=syncfs:error=EIO -e inject=fsync:error=EIO \
    "$cli" export --folder "$scratch/serata" --format pbn
  same "$scratch/serata/Risultati.pbn" "$scratch/pbn-before" "export, flush refused: the old file"
  # An export killed before its rename leaves its temporary file: the next command that reads the folder removes it.
  strace -f -o /dev/null -e inject=rename:delay_enter=20000000 \
    "$cli" export --folder "$scratch/serata" --format csv >/dev/null 2>&1 &
  tracer=$!
  for _ in $(seq 300); do
    left="$(ls "$scratch/serata"/Risultati.csv.tavolario-*.tmp 2>/dev/null | head -1)"
    [ -n "$left" ] && break
    sleep 0.1
  done
  writer="${left##*.tavolario-}"
  [ -n "$left" ] && kill -KILL "${writer%%@*}"
  kill -KILL "$tracer"
  { wait "$tracer"; } 2>/dev/null
  if [ -z "$left" ]; then
    echo "FAIL export killed before its rename: no temporary file"; failures=$((failures + 1))
  else
    expect "rank after an export killed" 0 "" -- "$cli" rank --folder "$scratch/serata"
    [ ! -e "$left" ] || { echo "FAIL rank after an export killed: $left left"; failures=$((failures + 1)); }
  fi
fi
export ASAN_OPTIONS="$untraced_asan"
inplay="$scratch/in-gioco"
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --folder "$inplay" >/dev/null 2>&1
"$cli" play --folder "$inplay" --rounds 1 --names >/dev/null 2>&1
expect "export of an evening in play" 1 \
  "ATTENZIONE: La serata non è completa (Risultati: 8 di 24): si esportano in PBN solo i risultati di una serata finita." -- \
  "$cli" export --folder "$inplay" --format pbn
[ ! -e "$inplay/Risultati.pbn" ] || { echo "FAIL export of an evening in play: written"; failures=$((failures + 1)); }

# The movement check on the demo's folder, and on the same folder with a table's last line gone.
expect "verify" 0 "" -- "$cli" verify --folder "$scratch/serata"
[ "$(cat "$scratch/out")" = "Movimento corretto" ] || { echo "FAIL verify: sound"; failures=$((failures + 1)); }
cp -r "$scratch/serata" "$scratch/rotto"
sed -i '$d' "$scratch/rotto/IN_T2.txt"
expect "verify, broken" 1 "" -- "$cli" verify --folder "$scratch/rotto"
grep -q "^Il file IN_T2.txt ha 17 righe, IN_T1.txt ne ha 18$" "$scratch/out" ||
  { echo "FAIL verify: broken"; cat "$scratch/out"; failures=$((failures + 1)); }

# The results page of a 10-table evening, loaded in a real browser.
night="$scratch/dieci"
"$cli" generate --kind Mitchell --tables 10 --boards-per-round 2 --folder "$night" >/dev/null 2>&1
"$cli" play --folder "$night" --names >/dev/null 2>&1
sed -i '1s/.*/ <script>document.title="x"<\/script> - Bianchi\r/' "$night/Coppie.txt"
expect "html" 0 "" -- "$cli" html --folder "$night" --output "$night/Risultati.html"
dom="$(chromium --headless --no-sandbox --disable-gpu --dump-dom "file://$night/Risultati.html" 2>/dev/null)"
# Twenty rows, their places from 1 in order; a place two pairs share reads "8=".
ranking="$(sed -n '/id="classifica"/,/<\/table>/p' <<<"$dom" | grep -o '<tr><td>[0-9]*=\?</td>' | tr -dc '0-9=\n' | tr '\n' ' ')"
sorted="$(tr ' ' '\n' <<<"$ranking" | tr -d '=' | grep . | sort -n | tr '\n' ' ')"
[ "$(wc -w <<<"$ranking")" -eq 20 ] && [ "${ranking%% *}" = 1 ] && [ "$(tr -d '=' <<<"$ranking")" = "$sorted" ] ||
  { echo "FAIL html: ranking rows $ranking"; failures=$((failures + 1)); }
played="$(cat "$night"/OUT_*.txt | grep -c '^[0-9]')"
[ "$(grep -o 'class="risultato"' <<<"$dom" | wc -l)" = "$played" ] ||
  { echo "FAIL html: travellers"; failures=$((failures + 1)); }
[ "$(grep -o 'class="licita"' <<<"$dom" | wc -l)" = "$played" ] || { echo "FAIL html: auctions"; failures=$((failures + 1)); }
grep -q '&lt;script&gt;document.title="x"&lt;/script&gt;' <<<"$dom" ||
  { echo "FAIL html: escaped name"; failures=$((failures + 1)); }
grep -q '<title>Risultati — Torneo del [0-9/]*</title>' <<<"$dom" && ! grep -q '<script' <<<"$dom" ||
  { echo "FAIL html: a script ran"; failures=$((failures + 1)); }
for anchor in classifica classifica-voti coppia-101 board-20 licita-1-1; do
  grep -q "id=\"$anchor\"" <<<"$dom" || { echo "FAIL html: anchor $anchor"; failures=$((failures + 1)); }
done

# The printed reports as PDF files, read back as text.
expect "pdf ranking" 0 "" -- "$cli" pdf ranking --folder "$scratch/serata" --output "$scratch/Classifica.pdf"
text="$(pdftotext -layout "$scratch/Classifica.pdf" - 2>/dev/null)"
for want in "Tavolario V 1.0" "Finale" "NOME COPPIA" "Rossi - Bianchi"; do
  grep -q "$want" <<<"$text" || { echo "FAIL pdf ranking: $want"; failures=$((failures + 1)); }
done
[ "$(pdfinfo "$scratch/Classifica.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] ||
  { echo "FAIL pdf ranking: pages"; failures=$((failures + 1)); }
expect "pdf scorecards" 0 "" -- "$cli" pdf scorecards --kind "Howell std" --tables 5 --rounds 9 \
  --boards-per-round 2 --folder "$scratch/serata" --output "$scratch/Cartellini.pdf"
grep -q "Coppia N. 10" <<<"$(pdftotext "$scratch/Cartellini.pdf" - 2>/dev/null)" ||
  { echo "FAIL pdf scorecards: last pair"; failures=$((failures + 1)); }
[ "$(pdfinfo "$scratch/Cartellini.pdf" | awk '/^Pages:/ {print $2}')" = 3 ] ||
  { echo "FAIL pdf scorecards: pages"; failures=$((failures + 1)); }
expect "pdf not written" 1 "" -- "$cli" pdf ranking --folder "$scratch/serata" --output "$scratch/missing/x.pdf"
grep -q "^ERRORE: Apertura file: $scratch/missing/x.pdf (la cartella non esiste)$" "$scratch/err" ||
  { echo "FAIL pdf not written: message"; cat "$scratch/err"; failures=$((failures + 1)); }

# The reports of a folder that holds a movement print that movement, the
# kind as its files show it; a folder without one needs the options to
# generate it.
cards="$scratch/cards"
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --folder "$cards" >/dev/null 2>&1
"$cli" play --folder "$cards" --names >/dev/null 2>&1
cat "$cards"/IN_* >"$scratch/in-before"
expect "scorecards of the folder's movement" 0 "" -- "$cli" scorecards --folder "$cards" --output "$scratch/cards.txt"
grep -q "Coppia N. 104" "$scratch/cards.txt" && ! grep -q "Coppia N. 8" "$scratch/cards.txt" &&
  [ "$(cat "$cards"/IN_*)" = "$(cat "$scratch/in-before")" ] ||
  { echo "FAIL scorecards of the folder's movement"; failures=$((failures + 1)); }
expect "centre cards of the folder's movement" 0 "" -- \
  "$cli" centre-cards --folder "$cards" --output "$scratch/centres.txt"
[ -s "$scratch/centres.txt" ] || { echo "FAIL centre cards of the folder's movement"; failures=$((failures + 1)); }
mkdir -p "$scratch/nocards"
expect "scorecards without a movement" 2 \
  "ERRORE: la cartella non contiene un movimento (files IN): per generarlo servono --kind, --tables e --boards-per-round\nPer l'aiuto: tavolario-cli --help" -- \
  "$cli" scorecards --folder "$scratch/nocards" --output "$scratch/none.txt"

# Moving an earlier evening's files aside is the director's answer: only
# with --yes.
expect "another movement without --yes" 1 "" -- \
  "$cli" generate --kind "Howell std" --tables 3 --rounds 4 --boards-per-round 2 --folder "$cards"
grep -q "^ERRORE: .*ripetere il comando con --yes.$" "$scratch/err" && [ "$(cat "$cards"/IN_*)" = "$(cat "$scratch/in-before")" ] &&
  [ -z "$(ls -d "$cards"/Precedente-* 2>/dev/null)" ] ||
  { echo "FAIL another movement without --yes"; cat "$scratch/err"; failures=$((failures + 1)); }
expect "another movement with --yes" 0 "" -- \
  "$cli" generate --kind "Howell std" --tables 3 --rounds 4 --boards-per-round 2 --folder "$cards" --yes
[ -s "$(ls -d "$cards"/Precedente-*)/IN_T4.txt" ] && [ ! -e "$cards/IN_T4.txt" ] ||
  { echo "FAIL another movement with --yes"; failures=$((failures + 1)); }

# watch says at once that there is nothing to follow.
expect "watch, no folder" 1 "ERRORE: La cartella $scratch/nowhere/ non esiste" -- "$cli" watch --folder "$scratch/nowhere"
mkdir -p "$scratch/empty"
timeout 2 "$cli" watch --folder "$scratch/empty" >/dev/null 2>"$scratch/err"
grep -q "^ATTENZIONE: La cartella .*empty/ non contiene ancora i files del torneo (IN_T1.txt)" "$scratch/err" ||
  { echo "FAIL watch, empty folder"; cat "$scratch/err"; failures=$((failures + 1)); }

# One session through four folders in a row (played, partly played, without
# names, empty) gives the same pages and files as each folder read alone,
# and a correction typed in the grid lands in the folder it was typed for.
nights="$scratch/nights"
mkdir -p "$nights/D" "$nights/out"
"$cli" generate --kind "Howell std" --tables 5 --boards-per-round 2 --rounds 9 --folder "$nights/A" >/dev/null 2>&1
"$cli" play --folder "$nights/A" --names --seed 3 >/dev/null 2>&1
"$cli" generate --kind Mitchell --tables 6 --boards-per-round 2 --folder "$nights/B" >/dev/null 2>&1
"$cli" play --folder "$nights/B" --names --seed 4 >/dev/null 2>&1
for f in "$nights"/B/OUT_*.txt; do head -n 2 "$f" >"$f.part" && mv "$f.part" "$f"; done
"$cli" generate --kind "Howell 234" --tables 4 --boards-per-round 1 --folder "$nights/C" >/dev/null 2>&1
"$cli" play --folder "$nights/C" --seed 5 >/dev/null 2>&1
for F in A B C; do
  "$cli" html --folder "$nights/$F" --output "$nights/out/$F-alone.html" >/dev/null 2>&1
  "$cli" results --folder "$nights/$F" --output "$nights/out/$F-alone.txt" >/dev/null 2>&1
done
cat >"$nights/night.txt" <<EOF
# four folders in a row
rank --folder "$nights/A"
html --output "$nights/out/A.html"
rank --folder "$nights/B"
html --output "$nights/out/B.html"
results --output "$nights/out/B.txt"
rank --folder "$nights/C"
html --output "$nights/out/C.html"
results --output "$nights/out/C.txt"
rank --folder "$nights/D"
grid-open
grid-save
rank --folder "$nights/A"
grid-open
grid-set 1 1 ns 1430
grid-save
grid-set 1 2 contract 3nt
grid-set 1 2 result -2
grid-set 1 2 declarer e
grid-set 1 2 lead KC
grid-save
names-load
names-set 3 "Caffè - Pirò"
names-save
rank
EOF
"$cli" session <"$nights/night.txt" >"$scratch/out" 2>"$scratch/err"
[ $? -eq 1 ] || { echo "FAIL session: status (D has no files)"; failures=$((failures + 1)); }
[ "$(grep -c 'non riuscita' "$scratch/err")" = 3 ] ||
  { echo "FAIL session: failed lines"; cat "$scratch/err"; failures=$((failures + 1)); }
for f in A.html B.html B.txt C.html C.txt; do
  same "$nights/out/$f" "$nights/out/${f%.*}-alone.${f#*.}" "session $f"
done
[ -z "$(ls -A "$nights/D")" ] || { echo "FAIL session: files written into the empty folder"; failures=$((failures + 1)); }
grep -q "Caffè - Pirò" "$nights/A/Coppie.txt" && grep -q "Rossi - Bianchi" "$nights/A/Coppie.txt" ||
  { echo "FAIL session: names"; failures=$((failures + 1)); }
grep -q "^1,1,.*,1430," "$nights"/A/OUT_*.txt || { echo "FAIL session: correction"; failures=$((failures + 1)); }
grep -q "^1,2,.*,3NT,-2,E,K♥,100," "$nights"/A/OUT_*.txt || { echo "FAIL session: result edited"; failures=$((failures + 1)); }
[ "$(grep -c "Immissione  tavolo" "$nights/A/Correzioni.txt")" = 2 ] ||
  { echo "FAIL session: log of corrections"; failures=$((failures + 1)); }
[ ! -e "$nights/A/Tavolario-in-uso.txt" ] || { echo "FAIL session: lock left behind"; failures=$((failures + 1)); }

# Split and weighted scores from a session: the refused one says why and
# fails its line, the others are saved beside the OUT files and every
# ranking notes them; a penalty shows in the Voti ranking too.
split="$scratch/divisi"
"$cli" generate --kind Mitchell --tables 7 --boards-per-round 2 --per-table --folder "$split" >/dev/null 2>&1
"$cli" play --folder "$split" --per-table --names --seed 3 >/dev/null 2>&1
printf '%s\n' "rank --folder $split --per-table" grid-open "grid-split 1 1 620 -170" \
  "grid-weighted 3 1 70% 420 30% 450" "grid-weighted 5 1 60 420 30 450" grid-save "penalty 2 1/4 ritardo" \
  "rank --per-table" "rank --voti --per-table" >"$scratch/split.txt"
"$cli" session <"$scratch/split.txt" >"$scratch/out" 2>"$scratch/err"
[ $? -eq 1 ] && grep -q "riga 5 non riuscita" "$scratch/err" && ! grep -q "riga [^5] non riuscita" "$scratch/err" &&
  grep -q "le parti devono fare 100%, non 90%" "$scratch/err" ||
  { echo "FAIL session, split scores: lines"; cat "$scratch/err"; failures=$((failures + 1)); }
[ "$(printf 'tavolo 1, board 1, coppie 1-101: N/S 620 E/O -170\r')" = "$(sed -n 2p "$split/Punteggi-divisi-ponderati.txt")" ] &&
  [ "$(printf 'tavolo 3, board 1, coppie 3-105: 70%% 420 30%% 450\r')" = "$(sed -n 3p "$split/Punteggi-divisi-ponderati.txt")" ] ||
  { echo "FAIL session, split scores: file"; cat "$split/Punteggi-divisi-ponderati.txt"; failures=$((failures + 1)); }
[ "$(grep -c "^Posiz. .* | Penalità | Note$" "$scratch/out")" = 2 ] &&
  [ "$(grep -c "^ *[0-9]* | *1 | .* | div. 1$" "$scratch/out")" = 2 ] &&
  [ "$(grep -c "^ *[0-9]* | *105 | .* | pond. 1$" "$scratch/out")" = 2 ] &&
  grep -q "^ *[0-9]* | *2 | .* |    --- | [0-9.]* |    -1.79 |$" "$scratch/out" ||
  { echo "FAIL session, split scores: rank"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" results --folder "$split" --per-table --output "$scratch/split-ranking.txt" >/dev/null 2>&1
grep -q "   div. 1"$'\r'"$" "$scratch/split-ranking.txt" && grep -q "^  Note: arb. punteggio arbitrale" "$scratch/split-ranking.txt" ||
  { echo "FAIL results, split scores"; cat "$scratch/split-ranking.txt"; failures=$((failures + 1)); }

# A step typed wrong is told with its words, all of them in Italian.
printf '%s\n' "grid-set 1" "grid-split 1" "grid-weighted 1" "card-next 1 2" "names-set x" "penalty 1" >"$scratch/uso.txt"
(cd "$scratch" && "$program" session <uso.txt >/dev/null 2>err)
[ "$(grep -c ' non riuscita (2)$' "$scratch/err")" = 6 ] && ! grep -q "TABLE\|VALUE\|POINTS\|PAIR\|NAME" "$scratch/err" &&
  grep -q "^tavolario-cli session: grid-weighted TAVOLO BOARD \[PERCENTUALE PUNTI_NS\]\.\.\.$" "$scratch/err" ||
  { echo "FAIL session, usage"; cat "$scratch/err"; failures=$((failures + 1)); }

# The evening live: status while results are missing (3) and once complete
# (0); watch ends at once on a complete evening; rank says "provvisoria".
live="$scratch/live"
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --per-table --folder "$live" >/dev/null 2>&1
"$cli" status --folder "$live" --per-table >"$scratch/out" 2>"$scratch/err"
[ $? -eq 3 ] && grep -q "^Risultati: 0 di 24$" "$scratch/out" ||
  { echo "FAIL status before play"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" play --folder "$live" --per-table --names --seed 2 >/dev/null 2>&1
cp "$live/OUT_T3.txt" "$scratch/OUT_T3.full"
head -n 4 "$scratch/OUT_T3.full" >"$live/OUT_T3.txt"
"$cli" status --folder "$live" --per-table >"$scratch/out" 2>"$scratch/err"
[ $? -eq 3 ] && grep -q "^     3   2/2   1/2     .   [0-2][0-9]:[0-5][0-9]$" "$scratch/out" &&
  grep -q "^Risultati: 21 di 24 - turno 3 - indietro: 3$" "$scratch/out" ||
  { echo "FAIL status in play"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" rank --provisional --folder "$live" --per-table >"$scratch/out" 2>&1
head -n 1 "$scratch/out" | grep -q "^Classifica provvisoria — turno 3, 21 di 24 risultati$" ||
  { echo "FAIL rank provisional"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" html --folder "$live" --per-table --output "$scratch/live.html" >/dev/null 2>"$scratch/err"
grep -q "ATTENZIONE: Classifica provvisoria" "$scratch/err" && grep -q "Board ancora in gioco" "$scratch/live.html" ||
  { echo "FAIL html provisional"; failures=$((failures + 1)); }
cp "$scratch/OUT_T3.full" "$live/OUT_T3.txt"
timeout 20 "$cli" watch --folder "$live" --per-table --html "$scratch/live.html" >"$scratch/out" 2>&1
[ $? -eq 0 ] && grep -q "Risultati: 24 di 24" "$scratch/out" && grep -q "^Serata completa.$" "$scratch/out" &&
  ! grep -q "Board ancora in gioco" "$scratch/live.html" ||
  { echo "FAIL watch"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" status --folder "$live" --per-table >/dev/null 2>&1 || { echo "FAIL status complete"; failures=$((failures + 1)); }

# The evenings clubs have: 13 pairs (the last table rests, R), a Mitchell
# ranked in two lists, a switched Mitchell; the event on the page.
odd="$scratch/odd"
"$cli" generate --kind Mitchell --tables 7 --boards-per-round 2 --pairs 13 --per-table \
  --event "Martedì sera" --club "Circolo del Ponte" --date 15/12/2026 --folder "$odd" >/dev/null 2>&1
"$cli" play --folder "$odd" --per-table --names --seed 3 >/dev/null 2>&1
"$cli" status --folder "$odd" --per-table >"$scratch/out" 2>&1
grep -q "^     7     R     R     R     R     R     R     R" "$scratch/out" && grep -q "^Risultati: 84 di 84" "$scratch/out" ||
  { echo "FAIL odd pairs status"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" check --folder "$odd" --per-table >"$scratch/out" 2>/dev/null
[ "$(grep -c '^7,' "$scratch/out")" -eq 0 ] && [ "$(wc -l <"$scratch/out")" -eq 84 ] ||
  { echo "FAIL odd pairs check lists rests"; failures=$((failures + 1)); }
"$cli" rank --folder "$odd" --per-table >"$scratch/out" 2>/dev/null
[ "$(grep -c '^ *[0-9]* |' "$scratch/out")" -eq 13 ] && ! grep -q '^ *[0-9]* | *7 |' "$scratch/out" ||
  { echo "FAIL odd pairs rank"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" html --folder "$odd" --per-table --output "$scratch/odd.html" >/dev/null 2>&1
grep -q "<h1>Circolo del Ponte — Martedì sera — 15/12/2026</h1>" "$scratch/odd.html" &&
  grep -q "Riposo" "$scratch/odd.html" || { echo "FAIL odd pairs page"; failures=$((failures + 1)); }
two="$scratch/two"
"$cli" generate --kind Mitchell --tables 6 --boards-per-round 2 --two-winners --folder "$two" >/dev/null 2>&1
"$cli" play --folder "$two" >/dev/null 2>&1
"$cli" results --folder "$two" --output "$scratch/two.txt" >/dev/null 2>&1
[ "$(grep -c 'Classifica Finale - Linea' "$scratch/two.txt")" -eq 2 ] ||
  { echo "FAIL two winners"; cat "$scratch/two.txt"; failures=$((failures + 1)); }
switched="$scratch/switched"
"$cli" generate --kind Mitchell --tables 7 --boards-per-round 2 --switch-rounds 2 --folder "$switched" >/dev/null 2>&1
"$cli" play --folder "$switched" >/dev/null 2>&1
expect "switched verify" 0 "" -- "$cli" verify --folder "$switched"
"$cli" rank --folder "$switched" >"$scratch/out" 2>/dev/null
[ "$(grep -c '^ *[0-9]* |' "$scratch/out")" -eq 14 ] || { echo "FAIL switched rank"; failures=$((failures + 1)); }

# The simulated tables stop after two rounds, or play over time while the
# evening is followed; the live demo ends on the final ranking.
"$cli" play --folder "$live" --per-table --seed 2 --rounds 2 >/dev/null 2>&1
"$cli" status --folder "$live" --per-table >"$scratch/out" 2>&1
[ $? -eq 3 ] && grep -q "^Risultati: 16 di 24 - turno 3$" "$scratch/out" ||
  { echo "FAIL play --rounds"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" play --folder "$live" --per-table --seed 2 --pace 0.3 >"$scratch/paced" 2>&1 &
timeout 60 "$cli" watch --folder "$live" --per-table >"$scratch/out" 2>&1
watched=$?
wait
[ $watched -eq 0 ] && [ "$(grep -c "tavolo [1-4]: turno [1-3]$" "$scratch/paced")" = 12 ] &&
  cmp -s "$live/OUT_T3.txt" "$scratch/OUT_T3.full" && grep -q "^Serata completa.$" "$scratch/out" ||
  { echo "FAIL play --pace"; cat "$scratch/paced" "$scratch/out"; failures=$((failures + 1)); }
prepared "$scratch/demo-live"
timeout 120 "$cli" demo --live --pace 0.3 --folder "$scratch/demo-live" >"$scratch/out" 2>&1
[ $? -eq 0 ] && grep -q "^Risultati: 90 di 90 - turno 9$" "$scratch/out" && grep -q "^Classifica Finale$" "$scratch/out" &&
  [ -s "$scratch/demo-live/Classifica.txt" ] ||
  { echo "FAIL demo --live"; tail -n 30 "$scratch/out"; failures=$((failures + 1)); }

# Hands: dealt by the simulated tables, analysed once, printed; a file with
# a card twice is refused and changes nothing.
dealt="$scratch/dealt"
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --folder "$dealt" >/dev/null 2>&1
"$cli" play --folder "$dealt" --names --deal 3 >/dev/null 2>&1
"$cli" hands --folder "$dealt" >"$scratch/out" 2>"$scratch/err"
[ $? -eq 0 ] && [ "$(grep -c "^[0-9]*,[NESW],[0-9]*,[0-9]*,[0-9]*,[0-9]*,[0-9]*$" "$scratch/out")" = 32 ] &&
  [ "$(grep -c "^[0-9]*,par," "$scratch/out")" = 8 ] && grep -q "^1,par," "$scratch/out" ||
  { echo "FAIL hands"; cat "$scratch/out" "$scratch/err"; failures=$((failures + 1)); }
"$cli" verify --results --folder "$dealt" >/dev/null 2>&1 || { echo "FAIL hands: played scores"; failures=$((failures + 1)); }
"$cli" pdf hands --folder "$dealt" --output "$scratch/hands.pdf" >/dev/null 2>&1 &&
  [ "$(pdfinfo "$scratch/hands.pdf" 2>/dev/null | grep -c "^Pages: *2$")" = 1 ] ||
  { echo "FAIL hands: printed"; failures=$((failures + 1)); }
# The page shows each board's four hands, its double dummy table and par, and
# every result against the par, on the traveller and in each pair's evening.
"$cli" html --folder "$dealt" --output "$dealt/Risultati.html" >/dev/null 2>&1
dom="$(chromium --headless --no-sandbox --disable-gpu --dump-dom "file://$dealt/Risultati.html" 2>/dev/null)"
[ "$(grep -o 'class="mani"' <<<"$dom" | wc -l)" = 8 ] && [ "$(grep -o 'class="mano"' <<<"$dom" | wc -l)" = 32 ] &&
  [ "$(grep -o 'class="cartevist"' <<<"$dom" | wc -l)" = 8 ] && [ "$(grep -o '>Par: ' <<<"$dom" | wc -l)" = 8 ] &&
  [ "$(grep -o '<span class="rosso">♥</span>' <<<"$dom" | wc -l)" -ge 32 ] &&
  [ "$(grep -o '<th>NS sul par</th>' <<<"$dom" | wc -l)" = 8 ] &&
  [ "$(grep -o '<th>Sul par</th>' <<<"$dom" | wc -l)" = 8 ] ||
  { echo "FAIL hands: the page"; failures=$((failures + 1)); }
# Only the commands that analyse load the double dummy library (the loader
# names each library it opens).
LD_DEBUG=files "$cli" rank --folder "$dealt" >/dev/null 2>"$scratch/err"
! grep -q "file=libdds" "$scratch/err" || { echo "FAIL hands: rank loaded the library"; failures=$((failures + 1)); }
cp "$dealt/Smazzate.pbn" "$scratch/before.pbn"
sed '0,/\[Deal "N:\(.\)/s//[Deal "N:\1\1/' "$dealt/Smazzate.pbn" >"$scratch/twice.pbn"
"$cli" hands --folder "$dealt" --pbn "$scratch/twice.pbn" >/dev/null 2>"$scratch/err"
[ $? -eq 1 ] && grep -q "^ERRORE: twice.pbn, riga [0-9]*, board 1: " "$scratch/err" &&
  cmp -s "$dealt/Smazzate.pbn" "$scratch/before.pbn" ||
  { echo "FAIL hands: a bad file"; cat "$scratch/err"; failures=$((failures + 1)); }

# Folders and names with accents through the commands.
accented="$scratch/Martedì–Łódź"
prepared "$accented"
"$cli" demo --folder "$accented" >/dev/null 2>&1
printf ' Niccolò Caffè - Pirò\r\n' >"$scratch/names" && tail -n +2 "$accented/Coppie.txt" >>"$scratch/names"
cp "$scratch/names" "$accented/Coppie.txt"
"$cli" rank --folder "$accented" >"$scratch/out" 2>&1 && grep -q "Niccolò Caffè - Pirò" "$scratch/out" ||
  { echo "FAIL accents: rank"; failures=$((failures + 1)); }
"$cli" html --folder "$accented" --output "$accented/Risultati.html" >/dev/null 2>&1 &&
  grep -q "Niccolò Caffè - Pirò" "$accented/Risultati.html" || { echo "FAIL accents: html"; failures=$((failures + 1)); }
"$cli" status --folder "$accented" >/dev/null 2>&1 || { echo "FAIL accents: status"; failures=$((failures + 1)); }

# The club's season: the register of players and the evenings closed, in
# the club's database.
club="$scratch/circolo.sqlite"
printf 'cognome,nome,codice,email,attivo\r\nPirò,Niccolò,FIGB1,nico@esempio.it,sì\r\nCaffè,Ugo,,,no\r\n' >"$scratch/soci.csv"
expect "players import" 0 "AVVISO: 2 giocatori importati da $scratch/soci.csv." -- \
  "$cli" players import "$scratch/soci.csv" --database "$club"
printf 'cognome,nome,codice,email,attivo\nRossi,Mario,,,sì\n,Ugo,,,sì\n' >"$scratch/male.csv"
expect "players import, a bad line" 1 \
  "ERRORE: $scratch/male.csv, riga 3: manca il cognome: nessun giocatore importato." -- \
  "$cli" players import "$scratch/male.csv" --database "$club"
# Refused whole, each with its file, its line and why: a file that is not
# UTF-8 (Latin-1, as a spreadsheet saves it), a code the register gives to another.
printf 'cognome,nome,codice,email,attivo\nPir\xf2,Nicol\xf2,,,no\n' >"$scratch/latino.csv"
printf 'cognome,nome,codice,email,attivo\nRossi,Ada,,,sì\nConti,Ugo,FIGB1,,sì\n' >"$scratch/doppio.csv"
for refused in "latino.csv, riga 2: non è testo UTF-8: salvarlo come CSV UTF-8" \
  "doppio.csv, riga 3: il codice FIGB1 è già di Pirò Niccolò"; do
  expect "players import, ${refused%%,*}" 1 "ERRORE: $scratch/$refused: nessun giocatore importato." -- \
    "$cli" players import "$scratch/${refused%%,*}" --database "$club"
done
expect "players add" 0 "" -- "$cli" players add --surname Rossi --name Mario --code FIGB2 --database "$club"
[ "$(cat "$scratch/out")" = 3 ] || { echo "FAIL players add: the number"; failures=$((failures + 1)); }
expect "players add, a code taken" 1 "" -- "$cli" players add --surname Verdi --code FIGB2 --database "$club"
expect "players list" 0 "" -- "$cli" players list --find ò --database "$club"
[ "$(cat "$scratch/out")" = "1 | Pirò | Niccolò | FIGB1 | nico@esempio.it | sì" ] ||
  { echo "FAIL players list"; cat "$scratch/out"; failures=$((failures + 1)); }
expect "players edit" 0 "" -- "$cli" players edit 2 --name Ugolino --email ugo@esempio.it --active --database "$club"
expect "players edit, a code taken" 1 "" -- "$cli" players edit 2 --code FIGB1 --database "$club"
expect "players add, a surname of spaces" 1 "ERRORE: Il cognome del giocatore è obbligatorio." -- \
  "$cli" players add --surname "  " --name Ugo --database "$club"
expect "players edit, a surname of spaces" 1 "ERRORE: Il cognome del giocatore è obbligatorio." -- \
  "$cli" players edit 2 --surname " " --database "$club"
expect "players edit, nobody" 1 "ERRORE: Nessun giocatore con il numero 9 nell'anagrafica." -- \
  "$cli" players edit 9 --name X --database "$club"
expect "players list, edited" 0 "" -- "$cli" players list --find caff --database "$club"
[ "$(cat "$scratch/out")" = "2 | Caffè | Ugolino |  | ugo@esempio.it | sì" ] ||
  { echo "FAIL players edit"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" players edit 2 --name Ugo --email "" --inactive --database "$club" >/dev/null 2>&1
expect "players export" 0 "" -- "$cli" players export "$scratch/fuori.csv" --database "$club"
[ "$(head -n 2 "$scratch/fuori.csv")" = "$(printf 'cognome,nome,codice,email,attivo\nCaffè,Ugo,,,no')" ] ||
  { echo "FAIL players export"; cat "$scratch/fuori.csv"; failures=$((failures + 1)); }
"$cli" players add --surname Bianchi --name Anna --database "$club" >/dev/null 2>&1
for night in 1 2; do
  "$cli" demo --folder "$scratch/sera$night" --date "2026-10-0$night" --event "Martedì" >/dev/null 2>&1
  expect "season add $night" 0 "" -- "$cli" season add --folder "$scratch/sera$night" --database "$club"
  # "Rossi - Bianchi" are the register's Rossi Mario and Bianchi Anna; the others are named.
  grep -q "^AVVISO: Martedì del 0$night/10/2026, 10 coppie: registrata nel campionato. Coppie non legate ai \
giocatori dell'anagrafica: 9 di 10 (" "$scratch/err" && ! grep -q "Rossi - Bianchi" "$scratch/err" ||
    { echo "FAIL season add $night"; cat "$scratch/err"; failures=$((failures + 1)); }
done
# Closed again, through the folder typed another way and through a link to it.
ln -s sera1 "$scratch/collegamento"
for again in "$scratch/sera1/" "$scratch/collegamento"; do
  expect "season add again" 0 "" -- "$cli" season add --folder "$again" --database "$club"
  grep -q "sostituita nel campionato la registrazione precedente della stessa cartella" "$scratch/err" ||
    { echo "FAIL season add again, $again"; cat "$scratch/err"; failures=$((failures + 1)); }
done
expect "season list" 0 "" -- "$cli" season list --database "$club"
[ "$(wc -l <"$scratch/out")" = 2 ] && grep -q "^01/10/2026 | Martedì | .* | 10 coppie | $scratch/sera1\$" "$scratch/out" ||
  { echo "FAIL season list"; cat "$scratch/out"; failures=$((failures + 1)); }
expect "season rank, sum" 0 "" -- "$cli" season rank --sum --database "$club"
[ "$(head -n 1 "$scratch/out")" = "Pos | Coppia | Serate | Scartate | Somma %" ] && [ "$(wc -l <"$scratch/out")" = 11 ] &&
  grep -q "^1 | .* | 2 | 0 | [0-9]*,[0-9][0-9]\$" "$scratch/out" ||
  { echo "FAIL season rank, sum"; cat "$scratch/out"; failures=$((failures + 1)); }
expect "season rank, best of a period" 0 "" -- \
  "$cli" season rank --from 02/10/2026 --best 1 --min 1 --players --database "$club"
[ "$(wc -l <"$scratch/out")" = 21 ] && grep -q "^1 | .* | 1 | 0 | " "$scratch/out" ||
  { echo "FAIL season rank, players"; cat "$scratch/out"; failures=$((failures + 1)); }
expect "season rank, points" 0 "" -- "$cli" season rank --points 10,8,6,4 --database "$club"
expect "season rank, printed and published" 0 "" -- \
  "$cli" season rank --best 2 --min 2 --database "$club" --pdf "$scratch/campionato.pdf" --html "$scratch/campionato.html"
head -c 5 "$scratch/campionato.pdf" | grep -q '%PDF-' || { echo "FAIL season rank --pdf"; failures=$((failures + 1)); }
grep -q '<h1>Classifica del campionato - Coppie</h1>' "$scratch/campionato.html" &&
  [ "$(grep -c '<tr><td>' "$scratch/campionato.html")" = 10 ] ||
  { echo "FAIL season rank --html"; cat "$scratch/campionato.html"; failures=$((failures + 1)); }
expect "season rank, points not a number" 1 \
  "ERRORE: --points: \"otto\" non è un numero di punti (scrivere per esempio 10,8,6,4)" -- \
  "$cli" season rank --points 10,otto --database "$club"
expect "season rank, not a date" 1 \
  "ERRORE: \"ieri\" non è una data: scriverla come 2026-12-13 o 13/12/2026." -- \
  "$cli" season rank --from ieri --database "$club"
expect "season rank, two schemes" 2 "" -- "$cli" season rank --sum --best 2 --database "$club"
expect "season rank, the start after the end" 2 \
  "ERRORE: La data iniziale (2027-01-01) viene dopo quella finale (01/01/2026).\nPer l'aiuto: tavolario-cli --help" -- \
  "$cli" season rank --from 2027-01-01 --to 01/01/2026 --database "$club"
[ ! -s "$scratch/out" ] || { echo "FAIL season rank, the start after the end: printed"; cat "$scratch/out"; failures=$((failures + 1)); }
"$cli" generate --kind "Howell std" --tables 5 --boards-per-round 2 --rounds 9 --folder "$scratch/incompleta" >/dev/null 2>&1
"$cli" play --folder "$scratch/incompleta" --rounds 2 >/dev/null 2>&1
expect "season add, results missing" 1 "" -- "$cli" season add --folder "$scratch/incompleta" --database "$club"
grep -q "^ATTENZIONE: La serata non è completa (Risultati: 20 di 90)" "$scratch/err" ||
  { echo "FAIL season add, results missing"; cat "$scratch/err"; failures=$((failures + 1)); }
# A ruling whose line does not read is left out of the ranking: the evening
# is not recorded until it is mended.
cp -r "$scratch/sera1" "$scratch/regola"
printf 'tavolo 2, board 1, coppie 2-103: N/S 170 E/O\r\n' >"$scratch/regola/Punteggi-divisi-ponderati.txt"
expect "season add, a ruling unread" 1 "" -- "$cli" season add --folder "$scratch/regola" --database "$club"
grep -q "^ATTENZIONE: Il file .*regola/Punteggi-divisi-ponderati.txt ha una riga che non si legge" "$scratch/err" ||
  { echo "FAIL season add, a ruling unread"; cat "$scratch/err"; failures=$((failures + 1)); }

# A save of the OUT files cut short after two of its four renames, the files
# it was replacing kept: status and check say which files are new and which
# old and leave them; restore puts the old ones back, and says so in the log.
cut="$scratch/interrotto"
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --per-table --folder "$cut" >/dev/null 2>&1
"$cli" play --folder "$cut" --per-table --seed 3 >/dev/null 2>&1
cp -r "$cut" "$scratch/rigiocato"
"$cli" play --folder "$scratch/rigiocato" --per-table --seed 4 >/dev/null 2>&1
mkdir "$cut/Tavolario-file-di-prima" "$scratch/vecchi"
for table in 1 2 3 4; do
  cp "$cut/OUT_T$table.txt" "$cut/Tavolario-file-di-prima/"
  cp "$cut/OUT_T$table.txt" "$scratch/vecchi/"
done
cp "$scratch/rigiocato/OUT_T1.txt" "$scratch/rigiocato/OUT_T2.txt" "$cut/"
printf 'OUT_T1.txt\r\nOUT_T2.txt\r\nOUT_T3.txt\r\nOUT_T4.txt\r\nprima:OUT_T1.txt\r\nprima:OUT_T2.txt\r\nprima:OUT_T3.txt\r\nprima:OUT_T4.txt\r\n' \
  >"$cut/Tavolario-salvataggio-in-corso.txt"
report="L'ultimo salvataggio dei files è stato interrotto a metà: 4 files. Nuovi, già sostituiti: OUT_T1.txt, OUT_T2.txt. Di prima, non ancora sostituiti: OUT_T3.txt, OUT_T4.txt."
expect "status of a save cut short" 0 "" -- "$cli" status --folder "$cut" --per-table
grep -qxF "ATTENZIONE: $report I file di prima sono conservati e si possono rimettere." "$scratch/err" &&
  grep -qxF "NOTA: Per rimettere i file di prima: tavolario-cli restore --folder $cut/" "$scratch/err" ||
  { echo "FAIL status of a save cut short"; cat "$scratch/err"; failures=$((failures + 1)); }
expect "check of a save cut short" 0 "" -- "$cli" check --folder "$cut" --per-table
grep -qF "ATTENZIONE: $report Rimettere i file di prima?" "$scratch/err" &&
  cmp -s "$cut/OUT_T1.txt" "$scratch/rigiocato/OUT_T1.txt" && [ -e "$cut/Tavolario-salvataggio-in-corso.txt" ] ||
  { echo "FAIL check of a save cut short"; cat "$scratch/err"; failures=$((failures + 1)); }
expect "restore" 0 "" -- "$cli" restore --folder "$cut"
for table in 1 2 3 4; do
  same "$cut/OUT_T$table.txt" "$scratch/vecchi/OUT_T$table.txt" "restore, OUT_T$table.txt"
done
grep -q "  Ripristino  rimessi i file di prima del salvataggio interrotto, 4 files: OUT_T1.txt, OUT_T2.txt, OUT_T3.txt, OUT_T4.txt" "$cut/Correzioni.txt" &&
  [ ! -e "$cut/Tavolario-salvataggio-in-corso.txt" ] && [ ! -e "$cut/Tavolario-file-di-prima" ] &&
  grep -qx "AVVISO: Rimessi i file di prima del salvataggio interrotto: 4 files (OUT_T1.txt, OUT_T2.txt, OUT_T3.txt, OUT_T4.txt)." "$scratch/err" ||
  { echo "FAIL restore"; cat "$scratch/err"; failures=$((failures + 1)); }
expect "restore, nothing to put back" 1 \
  "ATTENZIONE: Nella cartella non c'è un salvataggio interrotto di cui siano conservati i file di prima: nulla è stato rimesso." -- \
  "$cli" restore --folder "$cut"

# A folder another machine's copy of the program holds: taken only with
# --take-over, with a line in the folder's log.
"$cli" generate --kind Mitchell --tables 4 --boards-per-round 2 --folder "$scratch/altrove" >/dev/null 2>&1
printf 'utente=mario\r\nmacchina=PC-SALA\r\nprocesso=412\r\ndal=12/12/2026 20:15\r\nchiave=7\r\n' \
  >"$scratch/altrove/Tavolario-in-uso.txt"
expect "another machine's folder" 1 "" -- "$cli" evening --folder "$scratch/altrove" --club "Circolo del Ponte"
grep -q "^ATTENZIONE: La cartella è in uso da mario su PC-SALA dal 12/12/2026 alle 20:15 (ultimo segnale [0-9/ :]*)\. Prenderla comunque?" "$scratch/err" &&
  grep -qx "ERRORE: La cartella non è stata presa: la riga di comando la prende solo con --take-over." "$scratch/err" &&
  grep -q "processo=412" "$scratch/altrove/Tavolario-in-uso.txt" && ! grep -q "Ponte" "$scratch/altrove/Serata.txt" ||
  { echo "FAIL another machine's folder"; cat "$scratch/err"; failures=$((failures + 1)); }
expect "another machine's folder, taken" 0 "" -- \
  "$cli" evening --folder "$scratch/altrove" --club "Circolo del Ponte" --take-over
grep -q "  Cartella  presa da .*: era in uso da mario su PC-SALA dal 12/12/2026 alle 20:15" "$scratch/altrove/Correzioni.txt" &&
  grep -q "Circolo del Ponte" "$scratch/altrove/Serata.txt" && [ ! -e "$scratch/altrove/Tavolario-in-uso.txt" ] ||
  { echo "FAIL another machine's folder, taken"; cat "$scratch/err"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit "$failures"
