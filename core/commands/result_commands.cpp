// Loading and scoring sequences: OUT reader, pair names, matchpoints, Voti;
// and the ranking reports rendered from the ranked pairs.
#include "core/commands/result_commands.h"

#include <algorithm>

#include "core/state/evening_choices.h"

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/commands/save_recovery.h"
#include "core/files/corrections_file.h"
#include "core/files/file_source.h"
#include "core/files/safe_file.h"
#include "core/movement/movement_check.h"
#include "core/reports/ranking_reports.h"
#include "core/reports/result_exports.h"
#include "core/reports/results_page.h"
#include "core/scoring/duplicate_score.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

// Matchpoints use the evening's Neuberg setting; both matchpoints and Voti are written into
// t.scores from the same loaded results.
void scoreLoadedResults(Tournament& t) {
    computeMatchpoints(t.scores, t.evening->results, t.setup.neuberg);
    computeVoti(t.scores, t.evening->results);
}

// Reads the IN files, then the OUT files of the file mode and the names,
// after the warning of an interrupted save; puts the reading in place when
// the IN files were read, and scores it when the OUT files were read too.
FolderLoad readAndScore(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    // With typing not settled the folder is never claimed or read, and the flags returned stop
    // callers that test inRead or outRead.
    if (!settleTyping(t, ui)) return {false, false, true};
    claimFolder(t, ui);
    // Runs before loadEvening, so the reading sees the folder as finishCutMove leaves it.
    finishCutMove(t.setup.tournamentFolder, ui);
    const FolderLoad load = loadEvening(t, ui, true, prepared);
    // A held-back reading gets no message here; only IN files that were not read, without being
    // held back, are reported.
    if (!load.inRead && !load.heldBack)
        ui.message(inFilesNotFound(t.setup.tournamentFolder, load.inMissing), "ERRORE");
    // Scoring needs the OUT files; with only the IN files read, t.scores is not recomputed here.
    if (load.outRead) scoreLoadedResults(t);
    return load;
}

// What a command adds to its message when the folder has no OUT file.
std::string outMissing(const Tournament& t, const FolderLoad& load) {
    // The suffix is empty when OUT files were found, so the caller's message stands alone.
    return load.outMissing ? outFilesMissing(t.setup.tournamentFolder, t.setup.perTable) : "";
}

// The last name of the tournament folder, which names an evening that has
// no event: "2026-12-13 Torneo del martedì".
std::string folderName(const std::string& path) {
    // Trailing separators of either kind are dropped first, so "C:\Tornei\Serata\" gives "Serata";
    // a path with no separator is returned whole, and one made only of separators gives an empty
    // name.
    std::string folder = path;
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    const size_t separator = folder.find_last_of("/\\");
    return separator == std::string::npos ? folder : folder.substr(separator + 1);
}

// What the PBN export could not write whole: "coppia 1: Łukasz Żółw -
// Dvořák €; evento: …"; empty when everything was.
std::string notWrittenWhole(const PbnExport& pbn, const std::vector<RankedPair>& ranked,
                            const EveningSettings& settings, const std::string& eventName) {
    std::string what;
    // Items are joined with "; ", with no separator before the first.
    const auto add = [&what](const std::string& item) { what += (what.empty() ? "" : "; ") + item; };
    for (const int pair : pbn.pairsNotWhole) {
        // A pair missing from the ranking is listed by number alone, as "coppia 7".
        const auto p = std::find_if(ranked.begin(), ranked.end(), [pair](const RankedPair& r) {
            return static_cast<int>(r.pairNumber) == pair;
        });
        add("coppia " + std::to_string(pair) +
            (p == ranked.end() ? "" : ": " + trimmed(toDisplayText(p->name))));
    }
    if (pbn.eventNotWhole)
        add("evento: " + toDisplayText(settings.event.empty() ? eventName : settings.event));
    if (pbn.siteNotWhole) add("circolo: " + toDisplayText(settings.club));
    return what;
}

// Always true, so ranking commands can return its result directly; the heading follows how
// complete the evening's results are.
bool showRanking(Tournament& t, bool byVoti) {
    t.rankingRows = rankingRows(rankedPairs(t, byVoti), byVoti);
    t.rankingHeading = rankingTitle(eveningStatus(t.evening->results));
    return true;
}

}  // namespace

bool readScores(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    if (!settleTyping(t, ui)) return false;
    claimFolder(t, ui);
    // An interrupted save is dealt with before the OUT files are read, so the reading does not
    // start from a half-written folder.
    settleInterruptedSave(t, ui);
    return guarded(ui, false, [&] {
        bool noneThere = false;
        if (!loadOutFiles(t, ui, prepared, &noneThere)) {
            // The note on missing files is added only when loadOutFiles reported that none were
            // there.
            ui.message("Files degli scores NON letti" +
                           (noneThere ? outFilesMissing(t.setup.tournamentFolder, t.setup.perTable) : ""),
                       "ERRORE");
            return false;
        }
        ui.message("Sono stati letti i files degli scores", "AVVISO");
        // Pair names are loaded before scoring, after the success message has been shown.
        loadPairNames(t, ui);
        scoreLoadedResults(t);
        return true;
    });
}

bool readTournamentResults(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    return guarded(ui, false, [&] {
        const FolderLoad load = readAndScore(t, ui, prepared);
        // Only the case of IN read without OUT is reported here; missing IN files were already
        // reported by readAndScore.
        if (load.inRead && !load.outRead)
            ui.message("Non letti i files *.OUT" + outMissing(t, load), "ATTENZIONE");
        return load.outRead;
    });
}

bool rankByMatchpoints(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    // Every ranking by matchpoints reads and scores the folder again before building its rows.
    if (!readTournamentResults(t, ui, prepared)) return false;
    return showRanking(t, false);
}

bool rankByVoti(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    return guarded(ui, false, [&] {
        const FolderLoad load = readAndScore(t, ui, prepared);
        // Returns false without a message of its own when the IN files were not read, since
        // readAndScore has reported that.
        if (!load.inRead) return false;
        if (load.outRead) return showRanking(t, true);
        ui.message("Prima leggere i files *.OUT" + outMissing(t, load), "ATTENZIONE");
        return false;
    });
}

std::vector<std::string> rankingFootnoteLines(const Tournament& t) {
    return rankingRowsFootnote(t.rankingRows);
}

bool saveResults(const Tournament& t, const std::string& path, Dialogs& ui) {
    // Requires the OUT files to have been read in this evening; the text written is the matchpoint
    // ranking, not the Voti one.
    if (!t.evening->outRead) {
        ui.message("Prima fare la classifica", "ATTENZIONE");
        return false;
    }
    // An empty path, as from a cancelled file dialog, fails without a message.
    if (path.empty()) return false;
    SaveFailure failure;
    if (replaceFileSafely(
            path, resultsFileText(rankedPairs(t, false), rankingTitle(eveningStatus(t.evening->results))),
            failure))
        return true;
    ui.message(fileNotWrittenMessage(failure), "ERRORE");
    return false;
}

bool saveResults(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    // With no OUT files read the file dialog is never opened; the empty path leads the other
    // overload to show the "Prima fare la classifica" message.
    if (!t.evening->outRead) return saveResults(t, "", ui);
    return saveResults(t, dialog.chooseFile({t.setup.tournamentFolder, "Classifica.txt"}), ui);
}

bool publishResults(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (!t.evening->outRead) {
        ui.message("Prima fare la classifica", "ATTENZIONE");
        return false;
    }
    if (path.empty()) return false;
    SaveFailure failure;
    // The page includes the corrections read from the tournament folder at the moment of
    // publishing.
    if (replaceFileSafely(path, resultsPage(t, readCorrections(t.setup.tournamentFolder)), failure))
        return true;
    ui.message(fileNotWrittenMessage(failure), "ERRORE");
    return false;
}

bool publishResults(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    // Same order as saveResults: the check comes before the dialog, which offers Risultati.html
    // with an HTML filter.
    if (!t.evening->outRead) return publishResults(t, "", ui);
    return publishResults(
        t, dialog.chooseFile({t.setup.tournamentFolder, "Risultati.html", "Pagina web (*.html)"}), ui);
}

bool exportResults(Tournament& t, ExportFormat format, Dialogs& ui, const FolderReading* prepared) {
    // Reads, scores and ranks the folder again, so the export reflects the files as they are now.
    if (!rankByMatchpoints(t, ui, prepared)) return false;
    const EveningStatus status = eveningStatus(t.evening->results);
    const std::string what = format == ExportFormat::Pbn ? "PBN" : "CSV";
    // A partial evening is refused for both formats, and the message gives the count of results so
    // far.
    if (!status.complete()) {
        ui.message("La serata non è completa (" + resultsCountText(status) + "): si esportano in " + what +
                       " solo i risultati di una serata finita.",
                   "ATTENZIONE");
        return false;
    }
    const std::vector<RankedPair> ranked = rankedPairs(t, false);
    const std::string path =
        t.setup.tournamentFolder + (format == ExportFormat::Pbn ? kPbnExportFile : kCsvExportFile);
    PbnExport pbn;
    // The PBN payload is built only for PBN, from the evening, the scores, the matchpoint ranking
    // and the folder name used as a fallback event name.
    if (format == ExportFormat::Pbn)
        pbn = pbnResults(*t.evening, t.scores, ranked, folderName(t.setup.tournamentFolder));
    const std::string bytes = format == ExportFormat::Pbn ? pbn.bytes : csvRankingText(ranked);
    SaveFailure failure;
    // Nothing is reported as exported unless the whole file was replaced.
    if (!replaceFileSafely(path, bytes, failure)) {
        ui.message(fileNotWrittenMessage(failure), "ERRORE");
        return false;
    }
    ui.message("Risultati esportati in " + what + ": " + path, "AVVISO");
    // The warning about names with characters outside ISO-8859-1 follows the success message,
    // since the file was still written, with those characters as "?".
    const std::string notWhole =
        notWrittenWhole(pbn, ranked, t.evening->settings, folderName(t.setup.tournamentFolder));
    if (!notWhole.empty())
        ui.message(path + ": nomi non scritti per intero (" + notWhole +
                       "), perché il formato PBN ha solo i caratteri ISO-8859-1: gli altri sono scritti come "
                       "\"?\".",
                   "ATTENZIONE");
    return true;
}

bool printResults(const Tournament& t, Dialogs& ui, PrintDialog& printer) {
    if (!t.evening->outRead) {
        ui.message("Prima leggere i files *.OUT", "ATTENZIONE");
        return false;
    }
    // choosePrinter may change the number of copies; the suggested file for output to PDF is
    // Classifica.pdf in the tournament folder.
    int copies = 1;
    PageCanvas* canvas = printer.choosePrinter(copies, t.setup.tournamentFolder + "Classifica.pdf");
    // A null canvas means no printer was chosen, and nothing is drawn.
    if (canvas == nullptr) return false;
    const std::vector<RankedPair> ranked = rankedPairs(t, false);
    const std::string title = rankingTitle(eveningStatus(t.evening->results));
    const std::string event = eventHeading(shownSettings(t));
    printReport(*canvas, copies, [&](PageCanvas& page) { drawRanking(ranked, page, title, event); });
    return true;
}

bool verifyMovement(Tournament& t, Dialogs& ui, std::vector<std::string>& problems) {
    // Cleared first, so a failed reading returns false with an empty list.
    problems.clear();
    return guarded(ui, false, [&] {
        settleInterruptedSave(t, ui);
        FolderFiles folder(t.setup.tournamentFolder, &ui);
        // Only the IN step is read, into a local evening; the tournament's loaded evening and
        // scores are left untouched.
        const std::optional<Evening> evening = readInStepOrSay(folder, t.setup.tournamentFolder, ui);
        if (!evening) return false;
        problems = movementProblems(evening->results);
        return problems.empty();
    });
}

bool verifyScores(Tournament& t, Dialogs& ui, std::vector<std::string>& problems) {
    problems.clear();
    // Uses the default of no prepared reading; when the results cannot be read, the list stays
    // empty and false is returned.
    if (!readTournamentResults(t, ui)) return false;
    // Each mismatch between a typed score and its contract's score becomes one line of the list.
    for (const ScoreMismatch& m : scoreMismatches(t.evening->results))
        problems.push_back(mismatchText(m));
    return problems.empty();
}

bool openManualEntry(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    // Opening succeeds once the IN files are read, even with no OUT files, so results can be typed
    // from scratch.
    return guarded(ui, false, [&] { return readAndScore(t, ui, prepared).inRead; });
}

}  // namespace tavolario
