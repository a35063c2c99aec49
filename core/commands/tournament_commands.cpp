// The movement commands: generation with the offer to save, the IN files,
// and the reports drawn from the movement.
#include "core/commands/tournament_commands.h"

#include <algorithm>

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/commands/save_recovery.h"
#include "core/files/evening_settings_file.h"
#include "core/files/folder_layout.h"
#include "core/files/in_files.h"
#include "core/files/safe_file.h"
#include "core/movement/generation.h"
#include "core/records/movement_rules.h"
#include "core/reports/movement_reports.h"
#include "core/reports/ranking_reports.h"
#include "core/state/conversion.h"
#include "core/state/evening_choices.h"

namespace tavolario {
namespace {

// Writes a report's bytes; "Apertura file: PATH (REASON)" when it cannot be written.
bool writeReport(const std::string& path, const std::string& bytes, Dialogs& ui) {
    SaveFailure failure;
    if (replaceFileSafely(path, bytes, failure)) return true;
    ui.message(fileNotWrittenMessage(failure), "ERRORE");
    return false;
}

GenerationOutcome notGenerated(Dialogs& ui) {
    ui.message("Torneo NON generato", "NOTIFICA");
    return GenerationOutcome::NotGenerated;
}

// The question after a movement was generated, and the files on Yes.
GenerationOutcome offerToSave(Tournament& t, Dialogs& ui) {
    if (!ui.ask("Torneo generato. Vuoi salvare i files?", "NOTA")) return GenerationOutcome::Generated;
    return saveTournamentFiles(t, ui) ? GenerationOutcome::Saved : GenerationOutcome::SaveFailed;
}

// Before a movement is saved into a folder that holds the exchange files of
// another one (IN files that differ, files of more tables or pairs, OUT
// files of that evening), the director is asked; on Yes every file of that
// evening (its exchange files, corrections, deals and their analysis, names
// and settings) goes into one subfolder named by the date and time, so that
// nothing of the earlier evening is lost, split or read as this one's.
// False when nothing may be saved.
bool clearEarlierEvening(Tournament& t, Dialogs& ui) {
    const std::string& folder = t.setup.tournamentFolder;
    const std::vector<std::pair<std::string, std::string>> set =
        inFileSet(t.setup.movement, !t.setup.perTable);
    const std::vector<std::string> there = exchangeFilesIn(folder);
    bool another = false;
    std::vector<std::string> earlier;
    for (const std::string& name : there) {
        const auto same =
            std::find_if(set.begin(), set.end(), [&](const auto& f) { return f.first == name; });
        std::string bytes;
        const bool unchanged = same != set.end() && readWholeFile(folder + name, bytes) == FileRead::Read &&
                               bytes == same->second;
        if (unchanged) continue;
        earlier.push_back(name);
        another = another || name.rfind("IN_", 0) == 0 || same != set.end();
    }
    // OUT files beside the very IN files being saved are this evening's own.
    if (earlier.empty() || (!another && there.size() > earlier.size())) return true;
    std::string listed;
    for (size_t k = 0; k < earlier.size() && k < 6; ++k)
        listed += (k ? ", " : "") + earlier[k];
    if (earlier.size() > 6) listed += " e altri " + text(static_cast<int64_t>(earlier.size() - 6));
    // "Precedente-20261213-201530": where the files of an earlier evening go.
    const std::string sub = localTimeText("Precedente-%Y%m%d-%H%M%S");
    if (!ui.confirm(QuestionKind::MoveAside,
                    "La cartella del torneo contiene i files di un altro movimento (" + listed +
                        "). Spostarli nella sottocartella " + sub + " e salvare il nuovo?",
                    "NOTA"))
        return false;
    const SaveFailure moved = setAside(folder, eveningFilesIn(folder), sub);
    if (moved.kind == SaveFailureKind::None) return true;
    ui.message(saveFailureMessage(moved) + "\nNulla del nuovo movimento è stato salvato.", "ERRORE");
    return false;
}

// The settings of the movement about to be saved; the lines of the folder's
// "Serata.txt" that the program does not know are kept.
EveningSettings settingsToSave(const Tournament& t) {
    EveningSettings settings = settingsOfSetup(t.setup);
    std::string bytes;
    if (readWholeFile(t.setup.tournamentFolder + kSettingsFile, bytes) == FileRead::Read)
        settings.otherLines = readEveningSettings(bytes).settings.otherLines;
    return settings;
}

}  // namespace

GenerationOutcome generateTournament(Tournament& t, Dialogs& ui) {
    GenerationStart start = startGeneration(t, ui);
    if (!start.search) return start.outcome;
    struct Watch : SearchWatch {
        explicit Watch(Dialogs& ui) : ui(ui) {}
        void progress(int position) override { ui.progress(position); }
        bool cancelRequested() override { return ui.cancelRequested(); }
        Dialogs& ui;
    } watch(ui);
    HowellOutcome outcome = searchMovement(*start.search, watch);
    return finishGeneration(t, outcome, ui);
}

GenerationStart startGeneration(Tournament& t, Dialogs& ui) {
    return guarded(ui, GenerationStart{}, [&] {
        const GenerationStep step = startMovement(t.setup, ui);
        if (step.search) return GenerationStart{GenerationOutcome::NotGenerated, step.search};
        if (!step.generated) return GenerationStart{notGenerated(ui), std::nullopt};
        return GenerationStart{offerToSave(t, ui), std::nullopt};
    });
}

HowellOutcome searchMovement(const HowellRequest& request, SearchWatch& watch) {
    return searchHowellStd(request.tables, request.boardsPerRound, request.rounds, watch);
}

GenerationOutcome finishGeneration(Tournament& t, HowellOutcome& outcome, Dialogs& ui) {
    return guarded(ui, GenerationOutcome::NotGenerated, [&] {
        if (!finishHowellStd(t.setup, outcome, ui)) return notGenerated(ui);
        return offerToSave(t, ui);
    });
}

bool saveTournamentFiles(Tournament& t, Dialogs& ui) {
    const std::string& folder = t.setup.tournamentFolder;
    // The folder is about to hold another movement: the typing on its evening is asked about first.
    if (!settleTyping(t, ui)) return false;
    settleInterruptedSave(t, ui);
    if (t.setup.movement.generated() && (!mayWriteFolder(t, ui) || !clearEarlierEvening(t, ui))) return false;
    if (!writeInFiles(t.setup.movement, folder, !t.setup.perTable, ui, realDisk(),
                      {{kSettingsFile, eveningSettingsText(settingsToSave(t))}}))
        return false;
    // The folder now holds another movement: what was read from it before
    // belongs to the old one.
    forgetEvening(t);
    t.setup.inFilesSaved = true;
    ui.message("I Files del Torneo sono stati salvati", "AVVISO");
    return true;
}

std::vector<std::string> tournamentInLines(const Tournament& t) {
    std::vector<std::string> lines;
    for (int table = 0; table < movementTables(t.setup.movement); ++table) {
        for (std::string& line : inFileLines(t.setup.movement, table))
            lines.push_back(std::move(line));
    }
    return lines;
}

bool takeFolderMovement(Tournament& t, Dialogs& ui) {
    if (!loadInFilesOrSay(t, ui)) return false;
    const LoadedResults& read = t.evening->results;
    GeneratedMovement m;
    m.kind = read.kind;
    const int lines = loadedLines(read);
    const int perRound = std::max(read.size.boardsPerRound, 1);
    // The three-table "Howell std" with its added round has three more
    // lines than its regular rounds.
    const int regular = lines - kAddedRoundBoards;
    m.addedRound = read.kind != MovementKind::Mitchell && regular > 0 && regular % perRound == 0 &&
                   takesAddedRound(read.size.tables, regular / perRound, perRound);
    m.size = {read.size.tables, read.size.pairs, read.size.rounds, read.size.boardsPerRound,
              read.size.boards};
    if (m.addedRound) {
        // Sized as the generator sizes it: each board of the added round
        // counts as a round of its own, with a board set of the others' size.
        m.size.rounds = regular / perRound + kAddedRoundBoards;
        m.size.boards = m.size.rounds * perRound;
    }
    for (int table = 0; table < loadedTables(read); ++table) {
        for (int line = 0; line < lines; ++line) {
            const BoardResult& r = read.boardResults[table][line];
            m.table[table][line] = {r.board, r.nsPair, r.ewPair};
        }
    }
    // What the files cannot say, their settings do: who is absent, which rounds switch.
    m.absentPair = read.absentPair;
    m.switchedRounds = t.evening->settings.switchedRounds;
    t.setup.movement = m;
    t.setup.inFilesSaved = true;
    return true;
}

bool saveScorecards(Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return false;
    const std::optional<PairNames> names = readNamesForMovement(t, ui);
    if (!names) return false;
    return writeReport(path, scorecardsText(scorecards(t, *names)), ui);
}

bool saveScorecards(Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    return saveScorecards(t, dialog.chooseFile({t.setup.tournamentFolder, "Cartellini.txt"}), ui);
}

bool printScorecards(Tournament& t, Dialogs& ui, PrintDialog& printer) {
    if (!t.setup.inFilesSaved) {
        ui.message("Prima salvare i files *.IN", "ATTENZIONE");
        return false;
    }
    const std::optional<PairNames> names = readNamesForMovement(t, ui);
    if (!names) return false;
    int copies = 1;
    PageCanvas* canvas = printer.choosePrinter(copies, t.setup.tournamentFolder + "Cartellini.pdf");
    if (canvas == nullptr) return false;
    const std::vector<Scorecard> cards = scorecards(t, *names);
    const std::string event = eventHeading(shownSettings(t));
    printReport(*canvas, copies, [&](PageCanvas& page) { drawScorecards(cards, page, event); });
    return true;
}

bool saveTableCards(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return false;
    if (!t.setup.movement.generated()) {
        ui.message("Torneo non generato", "ERRORE");
        return false;
    }
    return writeReport(path, centreCardsText(centreCards(t.setup.movement)), ui);
}

bool saveDocument(const std::string& path, const std::string& bytes, Dialogs& ui) {
    return writeReport(path, bytes, ui);
}

bool saveTableCards(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    if (!t.setup.movement.generated()) {
        ui.message("Torneo non generato", "ERRORE");
        return false;
    }
    return saveTableCards(t, dialog.chooseFile({t.setup.tournamentFolder, "CentriTavolo.txt"}), ui);
}

}  // namespace tavolario
