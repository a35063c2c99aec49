// What each tavolario-cli command does with the core: set the fields as the
// main window would, run the command, print what a window would show.
#include "commands.h"

#include <QGuiApplication>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>

#include "console_dialogs.h"
#include "core/commands/entry_commands.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/records/movement_kind.h"
#include "core/state/display_text.h"
#include "sim/table_terminals.h"
#include "ui/painter_canvas.h"

namespace tavolario::cli {
namespace {

std::unique_ptr<Tournament> freshTournament() {
    auto t = std::make_unique<Tournament>();
    startProgram(*t, std::filesystem::current_path().string());
    return t;
}

// Makes the folder when it is not there and sets it as the tournament folder.
void useCreatedFolder(Tournament& t, const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    setTournamentFolder(t, folder);
}

// Prints the ranking rows with the columns lined up under the header: the
// names to the left, the numbers to the right.
void printRanking(const Tournament& t) {
    constexpr size_t kNameColumn = 2;
    std::vector<size_t> widths(std::tuple_size_v<RankingRow>, 0);
    for (const RankingRow& row : t.rankingRows) {
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(toDisplayText(row[c])));
    }
    for (const RankingRow& row : t.rankingRows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string cell = toDisplayText(row[c]);
            const std::string padding(widths[c] - displayWidth(cell), ' ');
            line += c ? " | " : "";
            line += c == kNameColumn ? cell + padding : padding + cell;
        }
        std::cout << line << "\n";
    }
}

// Sets the fields as the director would in the main window, each with its
// rule; false when a number field did not convert.
bool applyGenerateOptions(Tournament& t, const GenerateOptions& o, Dialogs& ui) {
    if (!setMovementKind(t, o.kind, ui) || !setTables(t, o.tables, ui) ||
        !setBoardsPerRound(t, o.boardsPerRound, ui) || (o.rounds && !setRounds(t, *o.rounds, ui)))
        return false;
    setFileMode(t, o.perTable);
    t.extendRounds = o.extendRounds;
    t.showSummaryTable = o.showTable;
    if (o.folder) useCreatedFolder(t, *o.folder);
    return true;
}

// Generates with the question answered Yes; true when the IN files were saved.
bool generateAndSave(Tournament& t, const GenerateOptions& options, ConsoleDialogs& ui) {
    return applyGenerateOptions(t, options, ui) && generateTournament(t, ui) == GenerationOutcome::Saved;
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
    for (int table = 0; table < loadedTables(t); ++table) {
        for (int line = 0; line < loadedLines(t); ++line) {
            const BoardResult& r = t.results.boardResults[table][line];
            if (r.board == 0) continue;
            std::cout << table + 1 << "," << line + 1 << "," << r.board << "," << r.nsPair << "," << r.ewPair
                      << "," << charField(r.dealer) << "," << r.contract << "," << r.result << ","
                      << charField(r.declarer) << "," << r.lead << "," << r.score << " ";
            const Auction& auction = t.results.auctions.at(r.nsPair, r.board);
            for (size_t p = 0; p < auction.calls.size(); ++p)
                std::cout << (p ? " " : "") << auction.calls[p];
            std::cout << "\n";
        }
    }
}

}  // namespace

int runCheck(const std::string& folder, bool perTable) {
    auto t = freshTournament();
    ConsoleDialogs ui(false);
    setTournamentFolder(*t, folder);
    setFileMode(*t, perTable);
    if (!readTournamentResults(*t, ui)) return 1;
    printResults(*t);
    return 0;
}

int runVerify(const std::string& folder) {
    auto t = freshTournament();
    ConsoleDialogs ui(false);
    setTournamentFolder(*t, folder);
    std::vector<std::string> problems;
    const bool sound = verifyMovement(*t, ui, problems);
    for (const std::string& problem : problems)
        std::cout << problem << "\n";
    if (sound) std::cout << "Movimento corretto\n";
    return sound ? 0 : 1;
}

int runGenerate(const GenerateOptions& options) {
    auto t = freshTournament();
    ConsoleDialogs ui(options.folder.has_value());
    if (!applyGenerateOptions(*t, options, ui)) return 1;
    const GenerationOutcome outcome = generateTournament(*t, ui);
    if (outcome == GenerationOutcome::NotGenerated || outcome == GenerationOutcome::SaveFailed) return 1;
    if (options.showTable) printSummaryTable(*t);
    if (!options.folder) {
        for (const std::string& line : tournamentInLines(*t))
            std::cout << line << "\n";
    }
    return 0;
}

int runPlay(const PlayOptions& options) {
    auto t = freshTournament();
    ConsoleDialogs ui(false);
    setTournamentFolder(*t, options.folder);
    sim::PlayOptions play{t->setup.tournamentFolder, options.seed, options.perTable, options.names};
    return sim::playTournament(play, ui) ? 0 : 1;
}

// A fresh tournament set to read the folder in the file mode, with or without Neuberg.
std::unique_ptr<Tournament> tournamentToRank(const RankOptions& options) {
    auto t = freshTournament();
    setTournamentFolder(*t, options.folder);
    setFileMode(*t, options.perTable);
    setNeuberg(*t, !options.noNeuberg);
    return t;
}

int runRank(const RankOptions& options) {
    auto t = tournamentToRank(options);
    ConsoleDialogs ui(false);
    const bool ranked = options.voti ? rankByVoti(*t, ui) : rankByMatchpoints(*t, ui);
    if (!ranked) return 1;
    printRanking(*t);
    return 0;
}

int runResults(const RankOptions& options, const std::string& output) {
    auto t = tournamentToRank(options);
    ConsoleDialogs ui(false);
    return rankByMatchpoints(*t, ui) && saveResults(*t, output, ui) ? 0 : 1;
}

int runHtml(const RankOptions& options, const std::string& output) {
    auto t = tournamentToRank(options);
    ConsoleDialogs ui(false);
    return rankByMatchpoints(*t, ui) && publishResults(*t, output, ui) ? 0 : 1;
}

int runMovementReport(const GenerateOptions& options, MovementReport report, const std::string& output) {
    auto t = freshTournament();
    ConsoleDialogs ui(true);
    if (!generateAndSave(*t, options, ui)) return 1;
    const bool saved = report == MovementReport::Scorecards ? saveScorecards(*t, output, ui)
                                                            : saveTableCards(*t, output, ui);
    return saved ? 0 : 1;
}

int runPdf(PrintedReport report, const RankOptions& rankOptions, const GenerateOptions& generateOptions,
           const std::string& output) {
    // The layouts need fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavolario-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ConsoleDialogs ui(true);
    ui::PdfPrinter printer;
    bool printed = false;
    if (report == PrintedReport::Ranking) {
        auto t = tournamentToRank(rankOptions);
        printed = rankByMatchpoints(*t, ui) && printResults(*t, ui, printer);
    } else {
        auto t = freshTournament();
        printed = generateAndSave(*t, generateOptions, ui) && printScorecards(*t, ui, printer);
    }
    return printed && saveDocument(output, printer.bytes(), ui) ? 0 : 1;
}

int runDemo(const std::optional<std::string>& folder) {
    auto t = freshTournament();
    ConsoleDialogs ui(true);
    useCreatedFolder(*t, folder ? *folder : freshDemoFolder(*t));
    const std::string dir = t->setup.tournamentFolder;
    GenerateOptions defaults{movementKindText(MovementKind::HowellStd),
                             "5",
                             "2",
                             std::string("9"),
                             false,
                             false,
                             false,
                             std::nullopt};
    if (!generateAndSave(*t, defaults, ui)) return 1;
    if (!sim::playTournament({dir, 1, t->setup.perTable, true}, ui)) return 1;
    if (!rankByMatchpoints(*t, ui)) return 1;
    // Every report is attempted, so that one that cannot be written does not
    // hide the others; the evening counts as done only when all were written.
    const bool results = saveResults(*t, dir + "Classifica.txt", ui);
    const bool cards = saveScorecards(*t, dir + "Cartellini.txt", ui);
    const bool centres = saveTableCards(*t, dir + "CentriTavolo.txt", ui);
    std::cout << "Classifica per MP\n";
    printRanking(*t);
    std::cout << "\nFiles del torneo in " << dir << "\n"
              << "  IN_T*.txt, IN_*.txt    movimento per i tavoli e per le coppie\n"
              << "  OUT_*.txt              risultati giocati ai tavoli\n"
              << "  Coppie.txt             nomi delle coppie\n"
              << "  Classifica.txt         classifica finale\n"
              << "  Cartellini.txt         cartellini delle coppie\n"
              << "  CentriTavolo.txt       centri tavolo\n";
    return results && cards && centres ? 0 : 1;
}

}  // namespace tavolario::cli
