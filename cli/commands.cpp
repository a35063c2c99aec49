// What each tavolario-cli command does with the core: set the fields as the
// main window would, run the command, print what a window would show.
#include "cli/commands.h"

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>

#include "cli/console_dialogs.h"
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/movement/generation.h"
#include "core/state/conversion.h"
#include "core/state/setup_rules.h"

namespace tavolario::cli {
namespace {

std::unique_ptr<Tournament> freshTournament() {
    auto t = std::make_unique<Tournament>();
    startUp(*t, std::filesystem::current_path().string());
    return t;
}

// Returns the folder text with a trailing separator, as the program sets it.
std::string tournamentFolder(const std::string& folder) {
    const std::string sep = folderSeparator();
    if (folder.size() >= sep.size() && folder.compare(folder.size() - sep.size(), sep.size(), sep) == 0) return folder;
    return folder + sep;
}

// Runs a command body; the conversion error ends it with its own message.
template <typename Body>
int guarded(Body body) {
    try {
        return body();
    } catch (const ConversionError& error) {
        std::cerr << kApplicationTitle << ": " << errorBoxText(error.what()) << "\n";
        return 1;
    }
}

void applyGenerateOptions(Tournament& t, const GenerateOptions& o) {
    t.setup.movementKind = o.kind;
    ComboTorneoChange(t);
    t.setup.tables = o.tables;
    ComboTavChange(t);
    t.setup.boardsPerRound = o.boardsPerRound;
    ComboBxTChange(t);
    if (o.rounds) writeRoundsField(t, *o.rounds);
    t.setup.perTable = o.perTable;
    t.extendRounds = o.extendRounds;
    t.showSummaryTable = o.showTable;
    if (o.folder) {
        std::error_code error;
        std::filesystem::create_directories(*o.folder, error);
        t.setup.tournamentFolder = tournamentFolder(*o.folder);
    }
}

void printSummaryTable(const Tournament& t) {
    for (const auto& row : t.summaryTable) {
        for (const std::string& cell : row) std::cout << std::setw(6) << cell;
        std::cout << "\n";
    }
}

std::string charField(char c) { return c == '\0' ? std::string() : std::string(1, c); }

// Reads the IN files, then the OUT files of the file mode, with the messages
// of the ranking commands; true when both were read.
bool readTournamentFiles(Tournament& t, Dialogs& ui) {
    if (!readInFiles(t, ui)) {
        ui.message("FILES IN del Torneo NON TROVATI", "ERRORE");
        return false;
    }
    if (!readOutFiles(t, ui)) {
        ui.message("Non letti i files *.OUT", "ATTENZIONE");
        return false;
    }
    return true;
}

void printResults(const Tournament& t) {
    for (int table = 0; table < t.ResultSize.tables; ++table) {
        for (int line = 0; line < t.ResultSize.boardsPerTable; ++line) {
            const BoardResult& r = t.boardResults[table][line];
            if (r.board == 0) continue;
            std::cout << table + 1 << "," << line + 1 << "," << r.board << "," << r.nsPair << "," << r.ewPair << ","
                      << charField(r.dealer) << "," << r.contract << "," << r.result << "," << charField(r.declarer)
                      << "," << r.lead << "," << r.score << " ";
            const Auction& auction = t.auctions.at(r.nsPair, r.board);
            for (size_t p = 0; p < auction.calls.size(); ++p) std::cout << (p ? " " : "") << auction.calls[p];
            std::cout << "\n";
        }
    }
}

}  // namespace

int runCheck(const std::string& folder, bool perTable) {
    return guarded([&] {
        auto t = freshTournament();
        ConsoleDialogs ui(false);
        t->setup.tournamentFolder = tournamentFolder(folder);
        t->setup.perTable = perTable;
        if (!readTournamentFiles(*t, ui)) return 1;
        printResults(*t);
        return 0;
    });
}

int runGenerate(const GenerateOptions& options) {
    return guarded([&] {
        auto t = freshTournament();
        ConsoleDialogs ui(options.folder.has_value());
        applyGenerateOptions(*t, options);
        const GenerationOutcome outcome = generateTournament(*t, ui);
        if (outcome == GenerationOutcome::NotGenerated || outcome == GenerationOutcome::SaveFailed) return 1;
        if (options.showTable) printSummaryTable(*t);
        if (!options.folder) {
            for (int table = 0; table < t->MovementSize.tables; ++table) {
                for (const std::string& line : inFileLines(*t, table)) std::cout << line << "\n";
            }
        }
        return 0;
    });
}

}  // namespace tavolario::cli
