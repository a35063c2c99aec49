// Importing and analysing hands. The analysis cache names each deal it
// analysed, so a new set of deals is analysed again whatever the boards.
#include "core/commands/hands_commands.h"

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/files/file_source.h"
#include "core/files/pbn_file.h"
#include "core/files/safe_file.h"
#include "core/reports/hand_reports.h"
#include "core/reports/ranking_reports.h"

namespace tavolario {

// Reads the folder again as it is now and puts that evening in place; when nothing can be read,
// the pending text is shown as an error and the evening already in place stays.
bool openHands(Tournament& t, Dialogs& ui) {
    return guarded(ui, false, [&] {
        if (!settleTyping(t, ui)) return false;
        LiveRead live = readLive(t.setup.tournamentFolder, t.setup.perTable);
        if (!live.evening) {
            ui.message(live.pending, "ERRORE");
            return false;
        }
        return replaceEvening(t, std::move(live.evening));
    });
}

// An empty path returns false with no message. The steps run in order: boards loaded, file read,
// deals checked, the folder's lock, then the write, so nothing is written until every earlier step
// has passed.
bool importHands(Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return false;
    return guarded(ui, false, [&] {
        // The PBN reading needs the number of boards, so with none loaded the IN files are read
        // first.
        if (loadedBoards(t) == 0 && !loadInFilesOrSay(t, ui)) return false;
        std::string bytes;
        const FileRead read = readWholeFile(path, bytes, kMaxFileBytes, Links::Followed);
        if (read != FileRead::Read) {
            const std::string refused = refusedFileMessage(path, read);
            ui.message(refused.empty() ? "Apertura file: " + path + " (non esiste)" : refused, "ERRORE");
            return false;
        }
        // Both separators count, so "C:\serate\mani.pbn" and "serate/mani.pbn" both give
        // "mani.pbn", the name that readPbn's messages use.
        const size_t cut = path.find_last_of("/\\");
        const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
        PbnReading reading = readPbn(bytes, name, loadedBoards(t));
        if (!reading.refusal.empty()) {
            ui.message(reading.refusal, "ERRORE");
            return false;
        }
        // The boards without a deal are played all the same: they only show no hands.
        const std::string missing = missingBoardsText(reading, name);
        if (!missing.empty()) ui.message(missing + ": di quei boards non si vedranno le mani.", "ATTENZIONE");
        if (!reading.differences.empty()) {
            std::string text = "Mazziere o zona diversi dal numero del board (vale il numero):";
            for (const std::string& difference : reading.differences)
                text += "\n" + difference;
            ui.message(text, "ATTENZIONE");
        }
        // The lock is checked only after the warnings, so the director sees them even when another
        // program holds the folder.
        if (!mayWriteFolder(t, ui)) return false;
        SaveFailure failure;
        if (!replaceFileSafely(t.setup.tournamentFolder + kDealsFile, pbnText(reading.deals, nullptr),
                               failure)) {
            ui.message(fileNotWrittenMessage(failure), "ERRORE");
            return false;
        }
        // The analysis of other deals no longer holds: it is read again for these.
        HandRecords hands;
        hands.deals = std::move(reading.deals);
        std::string cached;
        if (readWholeFile(t.setup.tournamentFolder + kAnalysisFile, cached) == FileRead::Read)
            hands.analysis = readAnalysis(cached, hands.deals);
        t.evening = changedEvening(t, [&](Evening& e) { e.hands = std::move(hands); });
        return true;
    });
}

// Lists the deals that have no cached analysis. Dealer and vulnerability are set from the board
// number, so the solver gets the deal as it was played, not as the PBN file labels it.
std::vector<Deal> dealsToAnalyse(const Tournament& t) {
    std::vector<Deal> deals;
    for (const auto& [board, deal] : t.evening->hands.deals) {
        if (t.evening->hands.analysis.count(board)) continue;
        Deal asPlayed = deal;
        asPlayed.dealer = dealerText(board);
        asPlayed.vulnerable = vulnerabilityText(board);
        deals.push_back(asPlayed);
    }
    return deals;
}

// Pairs deals[k] with solved[k] and stops at the shorter list. The evening keeps the new analysis
// even when the file cannot be written; that failure is only a warning, and the result is false.
bool keepAnalysis(Tournament& t, const std::vector<Deal>& deals, const std::vector<DoubleDummy>& solved,
                  Dialogs& ui) {
    t.evening = changedEvening(t, [&](Evening& e) {
        for (size_t k = 0; k < deals.size() && k < solved.size(); ++k)
            e.hands.analysis[deals[k].board] = solved[k];
    });
    SaveFailure failure;
    if (replaceFileSafely(t.setup.tournamentFolder + kAnalysisFile,
                          pbnText(t.evening->hands.deals, &t.evening->hands.analysis), failure))
        return true;
    ui.message(fileNotWrittenMessage(failure), "ATTENZIONE");
    return false;
}

// If every deal is already cached, the result is true and the solver is never called. If the
// solver gives no result, nothing is changed.
bool analyseHands(Tournament& t, DoubleDummySolver& solver, SearchWatch& watch, Dialogs& ui) {
    return guarded(ui, false, [&] {
        if (t.evening->hands.deals.empty()) {
            ui.message("Nessuna smazzata: importare prima il file PBN", "ATTENZIONE");
            return false;
        }
        const std::vector<Deal> deals = dealsToAnalyse(t);
        if (deals.empty()) return true;  // all cached
        const std::optional<std::vector<DoubleDummy>> solved = solver.solve(deals, watch);
        if (!solved) {
            ui.message("Analisi a carte viste non eseguita", "ERRORE");
            return false;
        }
        return keepAnalysis(t, deals, *solved, ui);
    });
}

bool printHands(const Tournament& t, Dialogs& ui, PrintDialog& printer) {
    if (t.evening->hands.deals.empty()) {
        ui.message("Nessuna smazzata: importare prima il file PBN", "ATTENZIONE");
        return false;
    }
    // Starts at one copy; the printer dialog may change it. A null canvas means the director
    // cancelled, and the result is false.
    int copies = 1;
    PageCanvas* canvas = printer.choosePrinter(copies, t.setup.tournamentFolder + "Smazzate.pdf");
    if (canvas == nullptr) return false;
    printReport(*canvas, copies, [&](PageCanvas& page) { drawHands(t.evening->hands, page); });
    return true;
}

// Boards with no analysis are skipped. Each analysed board gives kSeats lines of "board,seat
// letter,tricks per strain", then a par line. An empty par contract gives, for board 7,
// "7,par,Pass,-,0".
std::vector<std::string> handLines(const Tournament& t) {
    std::vector<std::string> lines;
    for (const auto& [board, deal] : t.evening->hands.deals) {
        const auto found = t.evening->hands.analysis.find(board);
        if (found == t.evening->hands.analysis.end()) continue;
        const DoubleDummy& dd = found->second;
        for (int seat = 0; seat < kSeats; ++seat) {
            std::string line = std::to_string(board) + "," + kSeatLetters[seat];
            for (int strain = 0; strain < kDdStrains; ++strain)
                line += "," + std::to_string(dd.tricks[seat][strain]);
            lines.push_back(line);
        }
        lines.push_back(std::to_string(board) + ",par," +
                        (dd.par.contract.empty()
                             ? std::string("Pass,-,0")
                             : dd.par.contract + "," + dd.par.side + "," + std::to_string(dd.par.nsScore)));
    }
    return lines;
}

}  // namespace tavolario
