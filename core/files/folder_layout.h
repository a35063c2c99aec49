// The names of the files of a tournament folder, in one place: the exchange
// files of the table terminals, the other files of one evening, and the
// program's own markers and locks beside them.
#pragma once

#include <string>
#include <vector>

#include "core/records/board_result.h"
#include "core/records/movement_table.h"

namespace tavolario {

// The files of one evening.
inline constexpr const char* kPairNamesFile = "Coppie.txt";
inline constexpr const char* kCorrectionsFile = "Correzioni.txt";
inline constexpr const char* kDealsFile = "Smazzate.pbn";
inline constexpr const char* kAnalysisFile = "Smazzate-analisi.pbn";
inline constexpr const char* kSettingsFile = "Serata.txt";
// The split and weighted scores the director gave, beside the OUT files.
inline constexpr const char* kSplitScoresFile = "Punteggi-divisi-ponderati.txt";
// The evening's results exported for other programs and for spreadsheets.
inline constexpr const char* kPbnExportFile = "Risultati.pbn";
inline constexpr const char* kCsvExportFile = "Risultati.csv";

// The marker that a set of files is being renamed into place; it lists the
// files of the set, one per line.
inline constexpr const char* kSaveMarker = "Tavolario-salvataggio-in-corso.txt";

// The short lock of a set's renames: while a live writer holds it, other set
// writers and the program's readers wait for it, so that none sees half a set.
inline constexpr const char* kRenameLock = "Tavolario-rinomina-in-corso.lock";

// The lock by which one program at a time owns the folder.
inline constexpr const char* kLockFile = "Tavolario-in-uso.txt";

// The subfolder where a save keeps the files it replaces (as links, or
// copies where the disk has no links) until all its renames are done, so
// that a save cut short can put back the files as they were before it.
inline constexpr const char* kKeptFolder = "Tavolario-file-di-prima";

// The marker that an earlier evening is being moved into a subfolder: its
// first line names the subfolder, the others the files to move.
inline constexpr const char* kMoveMarker = "Tavolario-spostamento-in-corso.txt";

// The start of the name of the subfolder an earlier evening is moved into
// ("Precedente-20261213-201530").
inline constexpr const char* kSetAsidePrefix = "Precedente-";

// Returns "IN_T<table>.txt", "IN_<pair>.txt", "OUT_T<table>.txt" and "OUT_<pair>.txt".
std::string inTableFile(int table);
std::string inPairFile(int pair);
std::string outTableFile(int table);
std::string outPairFile(int pair);

// The numbers of the per-pair files: one for every pair number 1 .. pairs,
// and one for every Mitchell East-West pair that sits North-South in a
// switched round, since a pair's file holds the boards it plays there.
std::vector<int> pairFileNumbers(const GeneratedMovement& m);
std::vector<int> pairFileNumbers(const LoadedResults& loaded);

// Returns true for the name of a file the program exchanges with the table
// terminals: "IN_T<n>.txt", "IN_<n>.txt", "OUT_T<n>.txt", "OUT_<n>.txt".
bool isExchangeFileName(const std::string& name);

// Returns true for the name of a file of one evening: an exchange file,
// the pair names, the correction log, the deals, their analysis, the
// evening's settings, the split scores and its exported results. Markers
// and locks are not files of the evening.
bool isEveningFileName(const std::string& name);

}  // namespace tavolario
