// What each tavolario-cli command does with the core: set the fields as the
// main window would, run the command, print what a window would show.
#include "cli/commands.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>

#include "cli/console_dialogs.h"
#include "core/files/in_files.h"
#include "core/files/text_lines.h"
#include "core/movement/generation.h"
#include "core/reports/movement_reports.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/rankings.h"
#include "core/scoring/result_commands.h"
#include "core/state/conversion.h"
#include "core/state/setup_rules.h"
#include "sim/table_terminals.h"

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
    if (folder.size() >= sep.size() && folder.compare(folder.size() - sep.size(), sep.size(), sep) == 0)
        return folder;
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

// Makes the folder when it is not there and returns its text with a trailing separator.
std::string createdFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return tournamentFolder(folder);
}

void printRanking(const Tournament& t, bool byVoti) {
    for (const RankingRow& row : rankingRows(t, byVoti)) {
        for (size_t c = 0; c < row.size(); ++c)
            std::cout << (c ? " | " : "") << toDisplayText(row[c]);
        std::cout << "\n";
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
    if (o.folder) t.setup.tournamentFolder = createdFolder(*o.folder);
}

// Generates with the question answered Yes; true when the IN files were saved.
bool generateAndSave(Tournament& t, const GenerateOptions& options, ConsoleDialogs& ui) {
    applyGenerateOptions(t, options);
    return generateTournament(t, ui) == GenerationOutcome::Saved;
}

std::string freshDemoFolder(const Tournament& t) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return t.tournamentsFolder + "Serata-" + stamp;
}

void printSummaryTable(const Tournament& t) {
    for (const auto& row : t.summaryTable) {
        for (const std::string& cell : row)
            std::cout << std::setw(6) << cell;
        std::cout << "\n";
    }
}

std::string charField(char c) {
    return c == '\0' ? std::string() : std::string(1, c);
}

void printResults(const Tournament& t) {
    for (int table = 0; table < t.ResultSize.tables; ++table) {
        for (int line = 0; line < t.ResultSize.boardsPerTable; ++line) {
            const BoardResult& r = t.boardResults[table][line];
            if (r.board == 0) continue;
            std::cout << table + 1 << "," << line + 1 << "," << r.board << "," << r.nsPair << "," << r.ewPair
                      << "," << charField(r.dealer) << "," << r.contract << "," << r.result << ","
                      << charField(r.declarer) << "," << r.lead << "," << r.score << " ";
            const Auction& auction = t.auctions.at(r.nsPair, r.board);
            for (size_t p = 0; p < auction.calls.size(); ++p)
                std::cout << (p ? " " : "") << auction.calls[p];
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
        if (!readTournamentResults(*t, ui)) return 1;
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
                for (const std::string& line : inFileLines(*t, table))
                    std::cout << line << "\n";
            }
        }
        return 0;
    });
}

int runPlay(const PlayOptions& options) {
    ConsoleDialogs ui(false);
    sim::PlayOptions play{tournamentFolder(options.folder), options.seed, options.perTable, options.names};
    return sim::playTournament(play, ui) ? 0 : 1;
}

// A fresh tournament set to read the folder in the file mode, with or without Neuberg.
std::unique_ptr<Tournament> tournamentToRank(const RankOptions& options) {
    auto t = freshTournament();
    t->setup.tournamentFolder = tournamentFolder(options.folder);
    t->setup.perTable = options.perTable;
    t->setup.neuberg = !options.noNeuberg;
    return t;
}

int runRank(const RankOptions& options) {
    return guarded([&] {
        auto t = tournamentToRank(options);
        ConsoleDialogs ui(false);
        const bool shown = options.voti ? rankingByVoti(*t, ui) : rankingByMatchpoints(*t, ui);
        if (!shown) return 1;
        printRanking(*t, options.voti);
        return 0;
    });
}

int runResults(const RankOptions& options, const std::string& output) {
    return guarded([&] {
        auto t = tournamentToRank(options);
        ConsoleDialogs ui(false);
        if (!rankingByMatchpoints(*t, ui)) return 1;
        const int errorsBefore = ui.errors();
        saveResults(*t, output, ui);
        return ui.errors() == errorsBefore ? 0 : 1;
    });
}

int runMovementReport(const GenerateOptions& options, MovementReport report, const std::string& output) {
    return guarded([&] {
        auto t = freshTournament();
        ConsoleDialogs ui(true);
        if (!generateAndSave(*t, options, ui)) return 1;
        const int errorsBefore = ui.errors();
        if (report == MovementReport::Scorecards) {
            saveScorecards(*t, output, ui);
        } else {
            saveTableCards(*t, output, ui);
        }
        return ui.errors() == errorsBefore ? 0 : 1;
    });
}

int runDemo(const std::optional<std::string>& folder) {
    return guarded([&] {
        auto t = freshTournament();
        ConsoleDialogs ui(true);
        t->setup.tournamentFolder = createdFolder(folder ? *folder : freshDemoFolder(*t));
        const std::string dir = t->setup.tournamentFolder;
        GenerateOptions defaults{"Howell std", "5", "2", std::string("9"), false, false, false, std::nullopt};
        applyGenerateOptions(*t, defaults);
        if (generateTournament(*t, ui) != GenerationOutcome::Saved) return 1;
        if (!sim::playTournament({dir, 1, t->setup.perTable, true}, ui)) return 1;
        if (!rankingByMatchpoints(*t, ui)) return 1;
        saveResults(*t, dir + "Classifica.txt", ui);
        saveScorecards(*t, dir + "Cartellini.txt", ui);
        saveTableCards(*t, dir + "CentriTavolo.txt", ui);
        std::cout << "Classifica per MP\n";
        printRanking(*t, false);
        std::cout << "\nFiles del torneo in " << dir << "\n"
                  << "  IN_T*.txt, IN_*.txt    movimento per i tavoli e per le coppie\n"
                  << "  OUT_*.txt              risultati giocati ai tavoli\n"
                  << "  Coppie.txt             nomi delle coppie\n"
                  << "  Classifica.txt         classifica finale\n"
                  << "  Cartellini.txt         cartellini delle coppie\n"
                  << "  CentriTavolo.txt       centri tavolo\n";
        return 0;
    });
}

}  // namespace tavolario::cli
