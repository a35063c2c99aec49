// What each tavolario-cli command does with the core: set the fields as the
// main window would, run the command, print what a window would show.
#include "cli/commands.h"

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>

#include "cli/console_dialogs.h"
#include "core/files/in_files.h"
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

// Makes the folder, if needed, and returns its text with a trailing separator.
std::string tournamentFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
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
    if (o.folder) t.setup.tournamentFolder = tournamentFolder(*o.folder);
}

void printSummaryTable(const Tournament& t) {
    for (const auto& row : t.summaryTable) {
        for (const std::string& cell : row) std::cout << std::setw(6) << cell;
        std::cout << "\n";
    }
}

}  // namespace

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
