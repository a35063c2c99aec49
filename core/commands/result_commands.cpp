// Loading and scoring sequences: OUT reader, pair names, matchpoints, Voti;
// and the ranking reports rendered from the ranked pairs.
#include "core/commands/result_commands.h"

#include "core/commands/command_guard.h"
#include "core/files/in_files.h"
#include "core/files/movement_check.h"
#include "core/files/out_files.h"
#include "core/files/pair_names.h"
#include "core/files/safe_file.h"
#include "core/reports/ranking_reports.h"
#include "core/reports/results_page.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"

namespace tavolario {
namespace {

void scoreLoadedResults(Tournament& t, Dialogs& ui) {
    readPairNames(t, ui);
    computeMatchpoints(t);
    computeVoti(t);
}

// Reads the IN files, after the warning of an interrupted save.
bool inFilesRead(Tournament& t, Dialogs& ui) {
    warnIfSaveInterrupted(t.setup.tournamentFolder, ui);
    if (readInFiles(t, ui)) return true;
    ui.message("FILES IN del Torneo NON TROVATI", "ERRORE");
    return false;
}

// Reads the OUT files of the file mode and, when they were read, the pair
// names, matchpoints and Voti. Returns the OUT reader's result.
bool scoreOutFiles(Tournament& t, Dialogs& ui) {
    if (!readOutFiles(t, ui)) return false;
    t.outFilesRead = true;
    scoreLoadedResults(t, ui);
    return true;
}

bool showRanking(Tournament& t, bool byVoti) {
    t.rankingRows = rankingRows(rankedPairs(t, byVoti), byVoti);
    return true;
}

}  // namespace

bool readScores(Tournament& t, Dialogs& ui) {
    warnIfSaveInterrupted(t.setup.tournamentFolder, ui);
    return guarded(ui, false, [&] {
        t.outFilesRead = readOutFiles(t, ui);
        if (!t.outFilesRead) {
            ui.message("Files degli scores NON letti", "ERRORE");
            return false;
        }
        ui.message("Sono stati letti i files degli scores", "AVVISO");
        scoreLoadedResults(t, ui);
        return true;
    });
}

bool readTournamentResults(Tournament& t, Dialogs& ui) {
    return guarded(ui, false, [&] {
        if (!inFilesRead(t, ui)) return false;
        if (readOutFiles(t, ui)) return true;
        ui.message("Non letti i files *.OUT", "ATTENZIONE");
        return false;
    });
}

bool rankByMatchpoints(Tournament& t, Dialogs& ui) {
    if (!readTournamentResults(t, ui)) return false;
    t.outFilesRead = true;
    scoreLoadedResults(t, ui);
    return showRanking(t, false);
}

bool rankByVoti(Tournament& t, Dialogs& ui) {
    return guarded(ui, false, [&] {
        if (!inFilesRead(t, ui)) return false;
        scoreOutFiles(t, ui);
        if (t.outFilesRead) return showRanking(t, true);
        ui.message("Prima leggere i files *.OUT", "ATTENZIONE");
        return false;
    });
}

bool saveResults(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (!t.outFilesRead) {
        ui.message("Prima fare la classifica", "ATTENZIONE");
        return false;
    }
    if (path.empty()) return false;
    if (replaceFileSafely(path, resultsFileText(rankedPairs(t, false)))) return true;
    ui.message("Apertura file", "ERRORE");
    return false;
}

bool saveResults(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    if (!t.outFilesRead) return saveResults(t, "", ui);
    return saveResults(t, dialog.chooseFile(""), ui);
}

bool publishResults(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (!t.outFilesRead) {
        ui.message("Prima fare la classifica", "ATTENZIONE");
        return false;
    }
    if (path.empty()) return false;
    std::string folder = t.setup.tournamentFolder;
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    const std::string name =
        folder.substr(folder.find_last_of("/\\") == std::string::npos ? 0 : folder.find_last_of("/\\") + 1);
    if (replaceFileSafely(path, resultsPage(t, name))) return true;
    ui.message("Apertura file", "ERRORE");
    return false;
}

bool publishResults(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    if (!t.outFilesRead) return publishResults(t, "", ui);
    return publishResults(t, dialog.chooseFile("Risultati.html"), ui);
}

bool printResults(const Tournament& t, Dialogs& ui, PrintDialog& printer) {
    if (!t.outFilesRead) {
        ui.message("Prima leggere i files *.OUT", "ATTENZIONE");
        return false;
    }
    int copies = 1;
    PageCanvas* canvas = printer.choosePrinter(copies);
    if (canvas == nullptr) return false;
    const std::vector<RankedPair> ranked = rankedPairs(t, false);
    printReport(*canvas, copies, [&](PageCanvas& page) { drawRanking(ranked, page); });
    return true;
}

bool verifyMovement(Tournament& t, Dialogs& ui, std::vector<std::string>& problems) {
    problems.clear();
    return guarded(ui, false, [&] {
        if (!inFilesRead(t, ui)) return false;
        problems = movementProblems(t.results);
        return problems.empty();
    });
}

bool openManualEntry(Tournament& t, Dialogs& ui) {
    return guarded(ui, false, [&] {
        if (!inFilesRead(t, ui)) return false;
        scoreOutFiles(t, ui);
        return true;
    });
}

}  // namespace tavolario
