// Loading and scoring sequences: OUT reader, pair names, matchpoints, Voti.
#include "core/scoring/result_commands.h"

#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/files/pair_names.h"
#include "core/scoring/matchpoints.h"

namespace tavolario {
namespace {

// Runs only after the OUT files were read, and in this order: names first, then matchpoints, then
// Voti, since the Voti are worked out from the board scores and percentages that matchpoint
// scoring leaves in the tournament.
void scoreLoadedResults(Tournament& t, Dialogs& ui) {
    readPairNames(t, ui);
    computeMatchpoints(t);
    computeVoti(t);
}

// Shows the missing-files message itself, so callers only return false.
bool inFilesRead(Tournament& t, Dialogs& ui) {
    if (readInFiles(t, ui)) return true;
    ui.message("FILES IN del Torneo NON TROVATI", "ERRORE");
    return false;
}

}  // namespace

bool scoreOutFiles(Tournament& t, Dialogs& ui) {
    if (!readOutFiles(t, ui)) return false;
    t.outFilesRead = true;
    scoreLoadedResults(t, ui);
    return true;
}

// Stores the reader's result in outFilesRead even when it fails, and announces the reading before
// scoring.
void readScoresCommand(Tournament& t, Dialogs& ui) {
    t.outFilesRead = readOutFiles(t, ui);
    if (!t.outFilesRead) {
        ui.message("Files degli scores NON letti", "ERRORE");
        return;
    }
    ui.message("Sono stati letti i files degli scores", "AVVISO");
    scoreLoadedResults(t, ui);
}

bool readTournamentResults(Tournament& t, Dialogs& ui) {
    if (!inFilesRead(t, ui)) return false;
    if (readOutFiles(t, ui)) return true;
    ui.message("Non letti i files *.OUT", "ATTENZIONE");
    return false;
}

bool rankingByMatchpoints(Tournament& t, Dialogs& ui) {
    if (!readTournamentResults(t, ui)) return false;
    t.outFilesRead = true;
    scoreLoadedResults(t, ui);
    return true;
}

// Looks at outFilesRead rather than the return value: scoreOutFiles sets that flag only on a
// successful read and leaves it as it was otherwise.
bool rankingByVoti(Tournament& t, Dialogs& ui) {
    if (!inFilesRead(t, ui)) return false;
    scoreOutFiles(t, ui);
    if (t.outFilesRead) return true;
    ui.message("Prima leggere i files *.OUT", "ATTENZIONE");
    return false;
}

// True once the IN files are read, whether or not any OUT file was there to score.
bool openManualEntry(Tournament& t, Dialogs& ui) {
    if (!inFilesRead(t, ui)) return false;
    scoreOutFiles(t, ui);
    return true;
}

}  // namespace tavolario
