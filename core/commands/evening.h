// One tournament folder as the program knows it: read into one value (the
// movement of its IN files, the results of its OUT files, its pair names and
// the stamps of the files read) and put in place whole by the command that
// read it, so that nothing of another folder or of an earlier reading
// survives. Changing the folder forgets the evening read before.
#pragma once

#include <optional>
#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

class FileSource;

// What reading a folder gave: the results (the IN files' movement, with the
// outcomes of the OUT files when those were read), the names and the
// stamps of every file asked for.
struct EveningRead {
    LoadedResults results;
    bool inRead = false;   // the movement comes from this reading's IN files
    bool outRead = false;  // the OUT files of the file mode were read
    PairNames names{};
    HandRecords hands;
    FileStamps stamps;
};

// Forgets everything read from a folder: results, names, scores, ranking,
// grid rows, card, bidding position and the stamps. The pair-names editor
// keeps what the director typed there: it goes with the folder only.
void forgetEvening(Tournament& t);

// Reads the IN files of files; nothing (after the message) when they cannot be read.
std::optional<EveningRead> readInStep(FileSource& files, Dialogs& ui);

// Reads the OUT files of the file mode over the movement in evening; false
// (evening unchanged) when they were not read.
bool readOutStep(EveningRead& evening, FileSource& files, bool perTable, Dialogs& ui);

// Tells the director, in one warning, of every played result whose written
// score is not the one its contract gives; the scores are kept as written.
void warnOfScoreMismatches(const LoadedResults& results, Dialogs& ui);

// Reads the pair names of the evening's pairs (none when the file is
// missing), then its hands.
void readNamesStep(EveningRead& evening, FileSource& files, Dialogs& ui);

// Reads "Smazzate.pbn" and the analysis of its deals that
// "Smazzate-analisi.pbn" holds; no hands when there is no such file, or
// (after the message) when it does not read.
void readHandsStep(EveningRead& evening, FileSource& files, Dialogs& ui);

// Puts a reading in place: the results, names and stamps replace the old
// ones, and everything derived from them (scores, ranking, grid rows, card,
// bidding position) starts again. When the IN files were read, the setup
// fields show the loaded tournament.
void putEveningInPlace(Tournament& t, EveningRead evening);

// What loadEvening read.
struct FolderLoad {
    bool inRead = false;
    bool outRead = false;
};

// Reads the IN files, then the OUT files of the file mode and (withNames) the names, and
// puts the reading in place when the IN files were read (their movement
// alone, with no results, when the OUT files were not). Shows no message of
// its own beyond the readers'.
FolderLoad loadEvening(Tournament& t, Dialogs& ui, bool withNames = true);

// A reading of the folder while the evening is played: the evening when the
// IN files, the OUT files there so far and the names could all be read
// whole and steady (before any OUT file, an evening without results);
// otherwise what kept it back ("pending"), for a status line: a file cut
// short or replaced while it was read is simply read again later. Shows no
// message.
struct LiveRead {
    std::optional<EveningRead> evening;
    std::string pending;
};
LiveRead readLive(const Tournament& t);

// The reading steps of the commands on the tournament folder, each put in
// place when it succeeded: the IN files; the OUT files of the file mode (or
// of one mode) over the movement in place; the names.
bool loadInFiles(Tournament& t, Dialogs& ui);
bool loadOutFiles(Tournament& t, Dialogs& ui);
bool loadOutFilesByTable(Tournament& t, Dialogs& ui);
bool loadOutFilesByPair(Tournament& t, Dialogs& ui);
bool loadPairNames(Tournament& t, Dialogs& ui);

// Reads "Coppie.txt" for the pairs of the generated movement, as the
// scorecards do; the names of the evening are replaced by what it gives.
bool loadPairNamesForMovement(Tournament& t, Dialogs& ui);

// The stamps of the files a save is about to replace: false (after the
// message naming the file) when another program changed one since it was read.
bool unchangedSinceRead(const Tournament& t, const std::vector<std::string>& names, Dialogs& ui);
// Takes the new stamps of files the program has just written.
void stampWritten(Tournament& t, const std::vector<std::string>& names);

}  // namespace tavolario
