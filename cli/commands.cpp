// What each tavolario-cli command does with the core: set the fields as the
// main window would, run the command, print what a window would show.
#include "commands.h"

#if TAVOLARIO_PRINTING
#include <QGuiApplication>
#endif
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <thread>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "analysis/dds_solver.h"
#include "console_dialogs.h"
#include "core/commands/entry_commands.h"
#include "core/commands/evening_settings_commands.h"
#include "core/commands/folder_lock.h"
#include "core/commands/hands_commands.h"
#include "core/commands/live_commands.h"
#include "core/commands/result_commands.h"
#include "core/commands/save_recovery.h"
#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/records/movement_rules.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"
#include "core/state/system_path.h"
#include "desktop/user_folders.h"
#include "sim/table_terminals.h"
#if TAVOLARIO_PRINTING
#include "ui/painter_canvas.h"
#endif
#if TAVOLARIO_SEASON
#include "season/sqlite_season_store.h"
#endif

namespace tavolario::cli {
namespace {

// Makes the folder when it is not there and sets it as the tournament
// folder; false (after the message) while typing on another folder waits.
bool useCreatedFolder(Tournament& t, const std::string& folder, Dialogs& ui) {
    // The leave check comes first, so a refusal leaves nothing created on disk. The non-throwing
    // overload of create_directories is used, so a folder that already exists is no error.
    if (!mayLeaveFolder(t, folder, ui)) return false;
    std::error_code error;
    std::filesystem::create_directories(systemPath(folder), error);
    setTournamentFolder(t, folder);
    return true;
}

// Prints the ranking rows with the columns lined up under the header: the
// names to the left, the numbers to the right.
void printRanking(const Tournament& t) {
    // Index of the pair-name column. It is left-aligned like the note column; every other shown
    // column is right-aligned.
    constexpr size_t kNameColumn = 2;
    // The penalty and note columns only when a pair has one.
    const std::vector<size_t> columns = shownRankingColumns(t.rankingRows);
    // One width per column index up to the note column, so any shown index can be used directly.
    // Columns that are not shown keep width 0.
    std::vector<size_t> widths(kRankingNote + 1, 0);
    // The first pass takes each shown column's widest display width over all rows, the header row
    // included, so the header lines up with the figures.
    for (const RankingRow& row : t.rankingRows) {
        for (const size_t c : columns)
            widths[c] = std::max(widths[c], displayWidth(toDisplayText(row[c])));
    }
    for (const RankingRow& row : t.rankingRows) {
        std::string line;
        for (const size_t c : columns) {
            const std::string cell = toDisplayText(row[c]);
            // The padding is never negative, because the width is the maximum over the same cells.
            // For example, a width of 5 and a cell "12" of width 2 give 3 spaces.
            const std::string padding(widths[c] - displayWidth(cell), ' ');
            // A " | " separator goes before every column except column 0.
            line += c ? " | " : "";
            line += c == kNameColumn || c == kRankingNote ? cell + padding : padding + cell;
        }
        // Removes the padding that a left-aligned last column leaves at the end. A line made only
        // of spaces gives npos, and npos + 1 wraps to 0, so the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        std::cout << line << "\n";
    }
    // What the penalty and the notes mean, under the rows, when a pair has one.
    const std::vector<std::string> foot = rankingFootnoteLines(t);
    // The blank line appears only when there are footnotes, so a plain ranking ends right after
    // its last row.
    if (!foot.empty()) std::cout << "\n";
    for (const std::string& words : foot)
        std::cout << toDisplayText(words) << "\n";
}

// The evening's choices as the main window takes them; false (after the
// message) for a date that is none.
bool applyEveningOptions(Tournament& t, const EveningOptions& o, Dialogs& ui) {
    // Optional fields that were not given leave the setup unchanged. twoWinners and
    // adjustedByAverage are plain flags and always overwrite it.
    Setup& s = t.setup;
    if (o.pairs) s.pairs = *o.pairs;
    if (o.absentPair) s.absentPair = *o.absentPair;
    if (o.switchRounds) s.switchRounds = *o.switchRounds;
    s.twoWinners = o.twoWinners;
    s.adjustedByAverage = o.adjustedByAverage;
    if (o.club) s.club = *o.club;
    if (o.event) s.event = *o.event;
    if (o.director) s.director = *o.director;
    // The date is applied last. If it is rejected, the fields above have already been set on the
    // setup.
    if (o.date) return setEveningDate(t, *o.date, ui);
    return true;
}

// Sets the fields as the director would in the main window, each with its
// rule; false when a number field did not convert.
bool applyGenerateOptions(Tournament& t, const GenerateOptions& o, Dialogs& ui) {
    // Evaluation short-circuits in this order: kind, tables, boards per round, then rounds (only
    // when given). Fields set before the first failure keep their new values.
    if (!setMovementKind(t, o.kind, ui) || !setTables(t, o.tables, ui) ||
        !setBoardsPerRound(t, o.boardsPerRound, ui) || (o.rounds && !setRounds(t, *o.rounds, ui)))
        return false;
    setFileMode(t, o.perTable);
    t.setup.extendRounds = o.extendRounds;
    t.setup.showSummaryTable = o.showTable;
    if (!applyEveningOptions(t, o.evening, ui)) return false;
    // The folder is applied only when one was given; otherwise the current tournament folder
    // stays. Its leave check comes after every other field has been set.
    return !o.folder || useCreatedFolder(t, *o.folder, ui);
}

// Generates with the question answered Yes; true when the IN files were saved.
bool generateAndSave(Tournament& t, const GenerateOptions& options, ConsoleDialogs& ui) {
    // Pre-answers Yes to any question generateTournament asks. Only GenerationOutcome::Saved
    // counts as success, so a movement generated but not saved is a failure here.
    ui.answer(true);
    return applyGenerateOptions(t, options, ui) && generateTournament(t, ui) == GenerationOutcome::Saved;
}

// The local-time name is appended directly to tournamentsFolder, so two demos started in the same
// second get the same folder name.
std::string freshDemoFolder(const Tournament& t) {
    return t.tournamentsFolder + localTimeText("Serata-%Y%m%d-%H%M%S");
}

// Each cell is right-aligned in 6 characters. A wider cell is not cut and pushes the rest of its
// row to the right.
void printSummaryTable(const Tournament& t) {
    for (const auto& row : t.setup.summaryTable) {
        for (const std::string& cell : row)
            std::cout << std::setw(6) << cell;
        std::cout << "\n";
    }
}

// A NUL char is treated as unset and prints as an empty CSV field.
std::string charField(char c) {
    return c == '\0' ? std::string() : std::string(1, c);
}

// Prints one line per played slot: table and line (both 1-based), board, pairs, dealer, contract,
// result, declarer, lead and score as CSV. Then comes a space and the auction's calls separated by
// spaces.
void printResults(const Tournament& t) {
    for (int table = 0; table < loadedTables(t); ++table) {
        for (int line = 0; line < loadedLines(t); ++line) {
            const BoardResult& r = t.evening->results.boardResults[table][line];
            // A rest is no result: nobody played there.
            if (r.board == 0 || isSitOut(t.evening->results, r)) continue;
            std::cout << table + 1 << "," << line + 1 << "," << r.board << "," << r.nsPair << "," << r.ewPair
                      << "," << charField(r.dealer) << "," << r.contract << "," << r.result << ","
                      << charField(r.declarer) << "," << r.lead << "," << r.score << " ";
            // Auctions are looked up by NS pair and board number.
            const Auction& auction = t.evening->results.auctions.at(r.nsPair, r.board);
            for (size_t p = 0; p < auction.calls.size(); ++p)
                std::cout << (p ? " " : "") << auction.calls[p];
            std::cout << "\n";
        }
    }
}

}  // namespace

// The working directory is passed on, or "." when it cannot be read, together with the user's
// documents folder.
Program::Program() : t(std::make_unique<Tournament>()) {
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    startProgram(*t, error ? std::string(".") : utf8Path(working), desktop::documentsFolder());
}

// With no folder given, the current one is kept and this returns true. It returns false only when
// leaving the current folder is refused.
bool useFolder(Program& p, const std::optional<std::string>& folder) {
    if (!folder) return true;
    if (!mayLeaveFolder(*p.t, *folder, p.ui)) return false;
    setTournamentFolder(*p.t, *folder);
    return true;
}

// The file mode chooses how the results are read. The results print as the CSV lines of
// printResults. Exit status is 0, or 1 when the folder or the results fail.
int runCheck(Program& p, const std::optional<std::string>& folder, bool perTable) {
    if (!useFolder(p, folder)) return 1;
    setFileMode(*p.t, perTable);
    if (!readTournamentResults(*p.t, p.ui)) return 1;
    printResults(*p.t);
    return 0;
}

// results chooses the score check; otherwise the movement is checked. The problems print in both
// cases, and the confirmation prints only when the check passed.
int runVerify(Program& p, const std::optional<std::string>& folder, bool results) {
    if (!useFolder(p, folder)) return 1;
    std::vector<std::string> problems;
    const bool sound = results ? verifyScores(*p.t, p.ui, problems) : verifyMovement(*p.t, p.ui, problems);
    for (const std::string& problem : problems)
        std::cout << problem << "\n";
    if (sound) std::cout << (results ? "Punteggi corretti\n" : "Movimento corretto\n");
    return sound ? 0 : 1;
}

// The FolderHold lives for the whole command.
int runGenerate(Program& p, const GenerateOptions& options) {
    Tournament& t = *p.t;
    const FolderHold hold(t);
    // Questions are answered Yes only when a folder was given. Without one, the movement is
    // generated and printed to standard output instead.
    p.ui.answer(options.folder.has_value());
    if (!applyGenerateOptions(t, options, p.ui)) return 1;
    const GenerationOutcome outcome = generateTournament(t, p.ui);
    // Only these two outcomes fail, so an outcome that generated without saving still reaches the
    // printing below.
    if (outcome == GenerationOutcome::NotGenerated || outcome == GenerationOutcome::SaveFailed) return 1;
    if (options.showTable) printSummaryTable(t);
    if (!options.folder) {
        for (const std::string& line : tournamentInLines(t))
            std::cout << line << "\n";
    }
    return 0;
}

int runPlay(Program& p, const PlayOptions& options) {
    // The simulator stands in for the terminals' software, which knows
    // nothing of the program's lock.
    if (!useFolder(p, options.folder)) return 1;
    // The command's options are copied into the simulator's own options; the folder is the one
    // just set.
    sim::PlayOptions play;
    play.folder = p.t->setup.tournamentFolder;
    play.seed = options.seed;
    play.perTable = options.perTable;
    play.names = options.names;
    play.rounds = options.rounds;
    play.pace = options.pace;
    // Called for each round a table sends, with a timestamp.
    play.sent = [](int table, int round) {
        std::cout << localTimeText("%H:%M:%S") << " tavolo " << table << ": turno " << round << std::endl;
    };
    // The solver and the dealing are locals that outlive the playTournament call that uses them. A
    // dealing is passed only when a deal number was given.
    analysis::DdsSolver solver;
    const sim::Dealing dealing{options.deal.value_or(1), solver};
    return sim::playTournament(play, p.ui, options.deal ? &dealing : nullptr) ? 0 : 1;
}

namespace {

// Sets the state to read the folder in the file mode, with or without
// Neuberg; false while typing on another folder waits.
bool setUpRanking(Program& p, const RankOptions& options) {
    // Neuberg is on unless noNeuberg was given. The state is only set up here; reading and ranking
    // are left to the caller.
    if (!useFolder(p, options.folder)) return false;
    setFileMode(*p.t, options.perTable);
    setNeuberg(*p.t, !options.noNeuberg);
    return true;
}

}  // namespace

int runRank(Program& p, const RankOptions& options) {
    if (!setUpRanking(p, options)) return 1;
    // When both are given, provisional takes priority over voti; matchpoints is the default.
    const bool ranked = options.provisional ? rankProvisionally(*p.t, p.ui)
                        : options.voti      ? rankByVoti(*p.t, p.ui)
                                            : rankByMatchpoints(*p.t, p.ui);
    if (!ranked) return 1;
    // A ranking of an evening still in play says so first.
    if (p.t->rankingHeading != kFinalTitle) std::cout << p.t->rankingHeading << "\n";
    printRanking(*p.t);
    return 0;
}

namespace {

// A status cell: "3/3" done, "1/3" partly, "0/3!" missing while the table
// has played later, "." not yet due, "R" the round a table sits out.
std::string cellText(const StatusCell& cell) {
    // SitOut is tested before due, so a sit-out round shows "R" even when nothing is due. A due of
    // 0 gives an empty cell. For example, done 1, due 3 and Missing give "1/3!".
    if (cell.state == RoundState::SitOut) return "R";
    if (cell.due == 0) return "";
    if (cell.state == RoundState::NotDue) return ".";
    return std::to_string(cell.done) + "/" + std::to_string(cell.due) +
           (cell.state == RoundState::Missing ? "!" : "");
}

// The counts come first, then the round when it is above 0, then the late tables. For example:
// "<counts> - turno 4 - indietro: 2 5".
std::string statusLine(const EveningStatus& status) {
    std::string line = countsText(status);
    if (status.currentRound > 0) line += " - turno " + std::to_string(status.currentRound);
    if (!status.lateTables.empty()) {
        line += " - indietro:";
        for (const int table : status.lateTables)
            line += " " + std::to_string(table);
    }
    return line;
}

void printStatus(const EveningStatus& status) {
    // The "Ultimo" column appears only when send times were given. A table without a time leaves
    // that cell blank.
    const bool times = !status.lastSent.empty();
    std::cout << "Tavolo";
    for (int round = 1; round <= status.rounds; ++round)
        std::cout << std::setw(6) << ("T" + std::to_string(round));
    std::cout << (times ? "  Ultimo\n" : "\n");
    for (int table = 0; table < status.tables; ++table) {
        std::cout << std::setw(6) << table + 1;
        // Expects one row of cells for each of status.tables tables.
        for (const StatusCell& cell : status.cells[table])
            std::cout << std::setw(6) << cellText(cell);
        if (times && !status.lastSent[static_cast<size_t>(table)].empty())
            std::cout << std::setw(8) << status.lastSent[static_cast<size_t>(table)];
        std::cout << "\n";
    }
    std::cout << statusLine(status) << "\n";
}

// The provisional top of the ranking, for a line of the watch.
std::string rankingTop(const Tournament& t, size_t pairs) {
    // Row 0 is the header, so counting starts at 1. Column 2 is the name and column 4 the
    // percentage. With 8 rows and pairs 3, only rows 1 to 3 are appended; fewer rows give fewer
    // entries.
    std::string top;
    for (size_t row = 1; row < t.rankingRows.size() && row <= pairs; ++row) {
        const RankingRow& r = t.rankingRows[row];
        top += " - " + std::to_string(row) + ". " + trimmed(toDisplayText(r[2])) + " " + trimmed(r[4]) + "%";
    }
    return top;
}

// Set by the SIGINT handler and read by followEvening's loop. A volatile sig_atomic_t is the type
// a signal handler may write portably.
volatile std::sig_atomic_t interrupted = 0;

}  // namespace

namespace {

// The analysis's progress on the console, one line at a time.
class ConsoleWatch : public SearchWatch {
  public:
    void progress(int position) override {
        // A line prints only when the percentage changes. last_ starts at -1, so the first call
        // prints even at 0.
        if (position == last_) return;
        last_ = position;
        std::cerr << "Analisi a carte viste: " << position << "%\n";
    }
    // Never cancels, so the analysis always runs to its end.
    bool cancelRequested() override { return false; }

  private:
    int last_ = -1;
};

}  // namespace

// Steps run in order: folder, file mode, hand records, optional PBN import, solver check,
// analysis. The solver is checked only after the import.
int runHands(Program& p, const HandsOptions& options) {
    Tournament& t = *p.t;
    const FolderHold hold(t);
    if (!useFolder(p, options.folder)) return 1;
    setFileMode(t, options.perTable);
    if (!openHands(t, p.ui)) return 1;
    if (options.pbn && !importHands(t, *options.pbn, p.ui)) return 1;
    if (!analysis::DdsSolver::available()) {
        std::cerr << "ERRORE: questa versione del programma non ha l'analisi a carte viste\n";
        return 1;
    }
    analysis::DdsSolver solver;
    ConsoleWatch watch;
    if (!analyseHands(t, solver, watch, p.ui)) return 1;
    for (const std::string& line : handLines(t))
        std::cout << line << "\n";
    return 0;
}

int runEveningSettings(Program& p, const EveningSettingsOptions& o) {
    Tournament& t = *p.t;
    const FolderHold hold(t);  // it writes Serata.txt: the folder is this command's meanwhile
    if (!useFolder(p, o.folder)) return 1;
    setFileMode(t, o.perTable);
    if (!loadInFilesOrSay(t, p.ui)) return 1;
    // Starts from the evening's current details, so only the options given change anything.
    EveningDetails details = eveningDetails(t);
    if (o.club) details.club = *o.club;
    if (o.event) details.event = *o.event;
    if (o.date) details.date = *o.date;
    if (o.director) details.director = *o.director;
    if (o.winners) {
        // Both values are checked before anything is written. A bad value returns 1 and leaves the
        // evening unchanged.
        if (*o.winners != "1" && *o.winners != "2") {
            p.ui.message("Vincitori: 1 o 2, non '" + *o.winners + "'", "ATTENZIONE");
            return 1;
        }
        details.twoWinners = *o.winners == "2";
    }
    if (o.adjusted) {
        if (*o.adjusted != "fissi" && *o.adjusted != "media") {
            p.ui.message("Punteggi arbitrali: fissi o media, non '" + *o.adjusted + "'", "ATTENZIONE");
            return 1;
        }
        details.adjustedByAverage = *o.adjusted == "media";
    }
    if (!changeEveningDetails(t, details, p.ui)) return 1;
    // The details are read back after the change, so the output shows what the evening now holds,
    // not what was asked for.
    const EveningDetails now = eveningDetails(t);
    std::cout << "Circolo: " << now.club << "\nEvento: " << now.event << "\nData: " << shownDate(now.date)
              << "\nDirettore: " << now.director << "\nVincitori: " << (now.twoWinners ? 2 : 1)
              << "\nPunteggi arbitrali: " << (now.adjustedByAverage ? "media" : "fissi") << "\n";
    return 0;
}

int runStatus(Program& p, const StatusOptions& options) {
    if (!useFolder(p, options.folder)) return 1;
    setFileMode(*p.t, options.perTable);
    // When the folder cannot be read, pending carries the error text. When it was read, pending
    // carries what is still awaited.
    const LiveUpdate update = refreshLive(*p.t);
    if (!update.read) {
        std::cerr << "ERRORE: " << update.pending << "\n";
        return 1;
    }
    if (!update.pending.empty()) std::cerr << "ATTENZIONE: " << update.pending << "\n";
    // Points to the restore command when previous files were kept.
    if (previousFilesKept(p.t->setup.tournamentFolder))
        std::cerr << "NOTA: Per rimettere i file di prima: tavolario-cli restore --folder "
                  << p.t->setup.tournamentFolder << "\n";
    printStatus(update.status);
    // Exit 3 means the folder was read but the evening is incomplete, so a script can tell it
    // apart from a failure (1).
    return update.status.complete() ? 0 : 3;
}

int runRestore(Program& p, const std::optional<std::string>& folder) {
    // The FolderHold lives for the whole restore, while the files are put back.
    const FolderHold hold(*p.t);
    if (!useFolder(p, folder)) return 1;
    return putBackPreviousFiles(*p.t, p.ui) ? 0 : 1;
}

namespace {

// Follows the folder until every result is in (0), Ctrl-C (130) or stop()
// (1): looks at it four times a second and reads it once its files have
// been still for a second since they last changed, or at the latest four
// seconds after the first change not yet read while they keep changing.
// Each reading that changed the evening is shown.
int followEvening(
    Program& p, const std::optional<std::string>& html, const std::function<void(const LiveUpdate&)>& show,
    const std::function<bool()>& stop = [] { return false; }) {
    using Clock = std::chrono::steady_clock;
    // With a page path set, writeLivePage below writes the HTML page on each shown reading.
    if (html) p.t->live.pagePath = *html;
    // Cleared before the handler is installed, so a Ctrl-C from an earlier follow does not end
    // this one at once. The captureless lambda converts to the plain function pointer that signal
    // needs.
    interrupted = 0;
    std::signal(SIGINT, [](int) { interrupted = 1; });
    constexpr auto kSettle = std::chrono::seconds(1);
    // read starts empty and is set only by a successful reading, so the first pass reads as soon
    // as the files are still or overdue.
    std::string seen = folderSignature(*p.t), read;
    Clock::time_point unreadSince = Clock::now();  // the first change not yet read
    // Starts as unread, so the 4-second limit also applies to the folder as it is at start.
    bool unread = true;
    std::string lastPending;
    while (!interrupted) {
        const std::string now = folderSignature(*p.t);
        if (now != seen) {
            seen = now;
            // A new change restarts the clock only when the previous one was read. While changes
            // are still unread the first time stands, so a stream of writes delays a reading by 4
            // seconds at most.
            if (!unread) unreadSince = Clock::now();
            unread = true;
        }
        // The settle time counts from the newest file's last write, not
        // from when the change was noticed.
        const std::optional<std::chrono::milliseconds> age = sinceNewestWrite(*p.t);
        // With no files to date, the folder counts as still.
        const bool still = !age || *age >= kSettle;
        const bool overdue = unread && Clock::now() - unreadSince >= std::chrono::seconds(4);
        if (seen != read && (still || overdue)) {
            unread = false;
            const LiveUpdate update = refreshLive(*p.t);
            // read advances only when the reading succeeded. A failed reading is retried on later
            // passes while seen still differs from read.
            if (update.read) read = seen;
            // Also shown when the reading succeeded but there is no ranking yet, so the status
            // appears even before anything has changed.
            if (update.changed || (update.read && read == seen && p.t->rankingRows.empty())) {
                if (html && !writeLivePage(*p.t))
                    std::cerr << "ATTENZIONE: pagina non scritta: " << *html << "\n";
                show(update);
            }
            // A waiting message prints only when its text changes, not every quarter of a second.
            // lastPending takes every value, so the empty one too.
            if (!update.pending.empty() && update.pending != lastPending)
                std::cerr << "In attesa: " << update.pending << std::endl;
            lastPending = update.pending;
            // Ends with 0 only after a successful reading that finds every result in.
            if (update.read && update.status.complete()) return 0;
        }
        // stop is asked on every pass, also when nothing was read.
        if (stop()) return 1;
        // A look every quarter of a second, and one at the very moment the files become still.
        auto wait = std::chrono::milliseconds(250);
        // The sleep ends 1 ms after the newest write turns a second old. For example, an age of
        // 850 ms gives min(250, 151) = 151 ms; an age of 600 ms keeps 250.
        if (seen != read && age && *age < kSettle)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(kSettle - *age) +
                                      std::chrono::milliseconds(1));
        std::this_thread::sleep_for(wait);
    }
    return 130;
}

}  // namespace

int runWatch(Program& p, const StatusOptions& options, const std::optional<std::string>& html) {
    if (!useFolder(p, options.folder)) return 1;
    setFileMode(*p.t, options.perTable);
    // Nothing to follow is said at once, not after a wait without a word.
    const std::string& folder = p.t->setup.tournamentFolder;
    // A missing folder is an error. A folder without IN_T1.txt only gets a warning, and following
    // continues until the files arrive.
    const FolderContents contents = folderContents(folder);
    if (contents == FolderContents::Missing) {
        std::cerr << "ERRORE: La cartella " << folder << " non esiste\n";
        return 1;
    }
    if (contents == FolderContents::NoMovement)
        std::cerr << "ATTENZIONE: La cartella " << folder
                  << " non contiene ancora i files del torneo (IN_T1.txt): in attesa che arrivino"
                  << std::endl;
    // Without a stop function, following ends only with 0 (complete) or 130 (Ctrl-C).
    const int followed = followEvening(p, html, [&p](const LiveUpdate& update) {
        // No ranking before the first result: every pair would stand level.
        std::cout << localTimeText("%H:%M:%S") << " " << statusLine(update.status)
                  << (update.status.results > 0 ? rankingTop(*p.t, 3) : "") << std::endl;
    });
    if (followed == 0) std::cout << "Serata completa." << std::endl;
    return followed;
}

namespace {

// A report of an evening still in play says so on the console too.
void tellIfProvisional(const Tournament& t) {
    // An empty heading means no ranking was made, so nothing is said.
    if (!t.rankingHeading.empty() && t.rankingHeading != kFinalTitle)
        std::cerr << "ATTENZIONE: " << t.rankingHeading << "\n";
}

}  // namespace

// Always ranks by matchpoints, whatever the voti option says.
int runResults(Program& p, const RankOptions& options, const std::string& output) {
    if (!setUpRanking(p, options)) return 1;
    if (!rankByMatchpoints(*p.t, p.ui)) return 1;
    tellIfProvisional(*p.t);
    return saveResults(*p.t, output, p.ui) ? 0 : 1;
}

int runHtml(Program& p, const RankOptions& options, const std::string& output) {
    if (!setUpRanking(p, options)) return 1;
    if (!rankByMatchpoints(*p.t, p.ui)) return 1;
    tellIfProvisional(*p.t);
    return publishResults(*p.t, output, p.ui) ? 0 : 1;
}

// Sets up the ranking state but ranks nothing before the export.
int runExport(Program& p, const RankOptions& options, bool pbn) {
    if (!setUpRanking(p, options)) return 1;
    return exportResults(*p.t, pbn ? ExportFormat::Pbn : ExportFormat::Csv, p.ui) ? 0 : 1;
}

namespace {

// The movement a report prints: the one whose IN files the folder already
// holds, or else one generated from the options and saved there. Returns
// 0, or the exit status of the failure (2 when the options to generate
// were left out).
int movementForReport(Program& p, const GenerateOptions& options) {
    Tournament& t = *p.t;
    // Only a given folder that already holds a movement is used as it stands. A folder without
    // one, or no folder, needs the three options, and the movement is generated and saved there.
    if (options.folder && folderContents(*options.folder) == FolderContents::Movement) {
        if (!useFolder(p, options.folder)) return 1;
        return takeFolderMovement(t, p.ui) ? 0 : 1;
    }
    if (options.kind.empty() || options.tables.empty() || options.boardsPerRound.empty()) {
        std::cerr
            << "ERRORE: la cartella non contiene un movimento (files IN): per generarlo servono --kind, "
               "--tables e --boards-per-round\nPer l'aiuto: tavolario-cli --help\n";
        return 2;
    }
    return generateAndSave(t, options, p.ui) ? 0 : 1;
}

}  // namespace

int runMovementReport(Program& p, const GenerateOptions& options, MovementReport report,
                      const std::string& output) {
    Tournament& t = *p.t;
    const FolderHold hold(t);
    // Any non-zero status from movementForReport (1, or 2 for missing options) is returned
    // unchanged.
    if (const int failed = movementForReport(p, options)) return failed;
    const bool saved = report == MovementReport::Scorecards ? saveScorecards(t, output, p.ui)
                                                            : saveTableCards(t, output, p.ui);
    return saved ? 0 : 1;
}

#if TAVOLARIO_PRINTING
int runPdf(Program& p, PrintedReport report, const RankOptions& rankOptions,
           const GenerateOptions& generateOptions, const std::string& output) {
    // The layouts need fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are declared before app, so they outlive the QGuiApplication, which keeps a
    // reference to argc.
    int argc = 1;
    char name[] = "tavolario-cli";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // An application is created only when none exists. The unique_ptr destroys it when the command
    // returns.
    if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
    Tournament& t = *p.t;
    const FolderHold hold(t);
    ui::PdfPrinter printer;
    bool printed = false;
    // Ranking and hands read the folder given in the rank options. Any other report takes its
    // movement from movementForReport.
    if (report == PrintedReport::Ranking) {
        printed =
            setUpRanking(p, rankOptions) && rankByMatchpoints(t, p.ui) && printResults(t, p.ui, printer);
    } else if (report == PrintedReport::Hands) {
        if (!useFolder(p, rankOptions.folder)) return 1;
        setFileMode(t, rankOptions.perTable);
        printed = openHands(t, p.ui) && printHands(t, p.ui, printer);
    } else {
        if (const int failed = movementForReport(p, generateOptions)) return failed;
        printed = printScorecards(t, p.ui, printer);
    }
    // The PDF bytes are saved only when the printing succeeded.
    return printed && saveDocument(output, printer.bytes(), p.ui) ? 0 : 1;
}
#else
int runPdf(Program&, PrintedReport, const RankOptions&, const GenerateOptions&, const std::string&) {
    std::cerr << "ERRORE: Questa versione del programma non stampa: manca la stampa (Qt)\n";
    return 1;
}
#endif

namespace {

// Where play stands and the provisional top of the ranking, on a cleared
// terminal when the output is one.
void showLive(const Tournament& t, const LiveUpdate& update) {
#ifndef _WIN32
    // The ANSI sequence moves the cursor home and clears the screen. It is sent only to a
    // terminal, so redirected output stays plain, and it is not compiled on Windows.
    if (isatty(STDOUT_FILENO)) std::cout << "\x1b[H\x1b[2J";
#endif
    std::cout << localTimeText("%H:%M:%S") << "  " << t.setup.tournamentFolder << "\n\n";
    printStatus(update.status);
    if (update.status.results > 0) {
        std::cout << "\n" << t.rankingHeading << "\n";
        // Shows at most the first ten pairs after the header row, with the percentage before the
        // name.
        for (size_t row = 1; row < t.rankingRows.size() && row <= 10; ++row) {
            const RankingRow& r = t.rankingRows[row];
            std::cout << std::setw(3) << row << ". " << std::setw(6) << trimmed(r[4]) << "%  "
                      << trimmed(toDisplayText(r[2])) << "\n";
        }
    }
    std::cout << std::endl;
}

}  // namespace

int runDemo(Program& p, const DemoOptions& options) {
    Tournament& t = *p.t;
    const FolderHold hold(t);
    // Every question during the demo is answered Yes.
    p.ui.answer(true);
    if (!useCreatedFolder(t, options.folder ? *options.folder : freshDemoFolder(t), p.ui)) return 1;
    // A copy of the folder, used for the play options and the report paths.
    const std::string dir = t.setup.tournamentFolder;
    // The start-up defaults: the kind the program starts with, its proposed tables, boards and rounds.
    const MovementRules& rules = rulesOf(kStartKind);
    GenerateOptions defaults;
    defaults.kind = options.kind.value_or(movementKindText(kStartKind));
    defaults.tables = options.tables.value_or(std::to_string(rules.tables.proposed));
    // The board default is the start kind's proposal for its proposed tables, even when other
    // tables were given.
    defaults.boardsPerRound = options.boardsPerRound.value_or(
        std::to_string(rules.boardsPerRound(rules.tables.proposed)->proposed));
    // The rounds default comes from the start kind's rules, so it is filled in only when that kind
    // is used. A given --rounds is kept only in that case too.
    if (defaults.kind == movementKindText(kStartKind))
        defaults.rounds =
            options.rounds.value_or(std::to_string(rules.rounds(rules.tables.proposed).proposed));
    defaults.evening = options.evening;
    if (!generateAndSave(t, defaults, p.ui)) return 1;
    // The demo evening has hand records, when the analysis is there to play them.
    sim::PlayOptions play;
    play.folder = dir;
    play.perTable = t.setup.perTable;
    play.names = true;
    analysis::DdsSolver solver;
    const sim::Dealing dealing{1, solver};
    // Deals are made only when the analysis is available; otherwise the tables play without hand
    // records.
    const sim::Dealing* dealt = analysis::DdsSolver::available() ? &dealing : nullptr;
    if (!options.live) {
        if (!sim::playTournament(play, p.ui, dealt)) return 1;
    } else {
        // The tables play on their own thread, as the terminals would in the
        // room, while this one follows the folder as the windows do.
        play.pace = options.pace;
        // Both atomics are shared with the tables thread. stopTables reaches it through
        // play.stopped, and tablesFailed ends the follow through its stop function.
        std::atomic<bool> tablesFailed{false}, stopTables{false};
        play.stopped = [&stopTables] { return stopTables.load(); };
        std::thread tables([&] {
            // The thread uses its own dialogs rather than sharing p.ui with the following thread.
            ConsoleDialogs tablesUi;
            if (!sim::playTournament(play, tablesUi, dealt)) tablesFailed = true;
        });
        const int followed = followEvening(
            p, std::nullopt, [&t](const LiveUpdate& update) { showLive(t, update); },
            [&] { return tablesFailed.load(); });
        // The tables are told to stop before the join, so the thread ends even when the follow
        // ended early on Ctrl-C. Everything the thread captures by reference lives until the join.
        stopTables = true;
        tables.join();
        // Returns 130 after Ctrl-C, or 1 when the tables failed, without ranking.
        if (followed != 0) return followed;
    }
    if (!rankByMatchpoints(t, p.ui)) return 1;
    // Every report is attempted, so that one that cannot be written does not
    // hide the others; the evening counts as done only when all were written.
    const bool results = saveResults(t, dir + "Classifica.txt", p.ui);
    const bool cards = saveScorecards(t, dir + "Cartellini.txt", p.ui);
    const bool centres = saveTableCards(t, dir + "CentriTavolo.txt", p.ui);
    std::cout << "Classifica per MP\n";
    printRanking(t);
    std::cout << "\nFiles del torneo in " << dir << "\n"
              << "  IN_T*.txt, IN_*.txt    movimento per i tavoli e per le coppie\n"
              << "  OUT_*.txt              risultati giocati ai tavoli\n"
              << "  Coppie.txt             nomi delle coppie\n"
              << "  Classifica.txt         classifica finale\n"
              << "  Cartellini.txt         cartellini delle coppie\n"
              << "  CentriTavolo.txt       centri tavolo\n";
    return results && cards && centres ? 0 : 1;
}

#if TAVOLARIO_SEASON
namespace {

// "12,50" as the rankings show a figure: two decimals, a decimal comma.
std::string figureText(double figure) {
    // For example, 12.5 becomes "12.50" and then "12,50".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", figure);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

void printPlayers(const std::vector<Player>& players) {
    for (const Player& p : players)
        std::cout << p.id << " | " << p.surname << " | " << p.name << " | " << p.code << " | " << p.email
                  << " | " << (p.active ? "sì" : "no") << "\n";
}

// The figure column's title follows the scheme. A place of 0 prints as "-".
void printSeasonRows(const std::vector<SeasonRow>& rows, const SeasonRankOptions& o) {
    const char* figure = o.scheme == SeasonScheme::PointsPerPlace ? "Punti"
                         : o.scheme == SeasonScheme::PercentSum   ? "Somma %"
                                                                  : "Media %";
    std::cout << "Pos | " << (o.byPlayer ? "Giocatore" : "Coppia") << " | Serate | Scartate | " << figure
              << "\n";
    for (const SeasonRow& row : rows)
        std::cout << (row.place == 0 ? std::string("-") : std::to_string(row.place)) << " | " << row.name
                  << " | " << row.counted << " | " << row.dropped << " | " << figureText(row.figure) << "\n";
}

// The printed season ranking into a PDF file, without a screen.
bool printSeasonPdf(SeasonStore& store, const SeasonRankOptions& rank, const std::string& path, Dialogs& ui) {
#if TAVOLARIO_PRINTING
    // Uses the same offscreen and application setup as runPdf, with argc declared before app so
    // that it outlives it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavolario-cli";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
    ui::PdfPrinter printer;
    return printSeasonRanking(store, rank, "", ui, printer) && saveDocument(path, printer.bytes(), ui);
#else
    (void)store;
    (void)rank;
    (void)path;
    ui.message("Questa versione del programma non stampa: manca la stampa (Qt)", "ERRORE");
    return false;
#endif
}

int runOnStore(Program& p, SeasonAction action, const SeasonOptions& o, SeasonStore& store) {
    switch (action) {
        case SeasonAction::PlayersList: {
            const std::optional<std::vector<Player>> players = findPlayers(store, o.find, p.ui);
            if (!players) return 1;
            printPlayers(*players);
            return 0;
        }
        case SeasonAction::PlayersAdd: {
            // Id 0 goes with a new player; the id printed comes from addPlayer.
            const Player player{0, o.surname, o.name, o.code, o.email, !o.inactive};
            const std::optional<int64_t> id = addPlayer(store, player, p.ui);
            if (!id) return 1;
            std::cout << *id << "\n";
            return 0;
        }
        case SeasonAction::PlayersEdit: {
            std::optional<Player> player = playerById(store, o.id, p.ui);
            if (!player) return 1;
            // Options not given keep the stored values.
            player->surname = o.newSurname.value_or(player->surname);
            player->name = o.newName.value_or(player->name);
            player->code = o.newCode.value_or(player->code);
            player->email = o.newEmail.value_or(player->email);
            // The flag changes only when either option was given. --inactive alone sets false, and
            // when both are given --active wins.
            if (o.inactive || o.active) player->active = o.active;
            return editPlayer(store, *player, p.ui) ? 0 : 1;
        }
        case SeasonAction::PlayersImport:
            return importPlayers(store, o.file, p.ui) ? 0 : 1;
        case SeasonAction::PlayersExport:
            return exportPlayers(store, o.file, p.ui) ? 0 : 1;
        case SeasonAction::PlayersMerge:
            return mergePlayers(store, o.kept, o.merged, p.ui) ? 0 : 1;
        case SeasonAction::SeasonAdd:
            if (!useFolder(p, o.folder)) return 1;
            setFileMode(*p.t, o.perTable);
            return closeEvening(*p.t, store, p.ui) ? 0 : 1;
        case SeasonAction::SeasonList: {
            const std::optional<std::vector<SeasonEvening>> evenings =
                seasonEvenings(store, o.from, o.to, p.ui);
            if (!evenings) return 1;
            for (const SeasonEvening& e : *evenings)
                std::cout << shownDate(e.date) << " | " << e.event << " | " << e.club << " | " << e.kind
                          << " | " << countOf(e.pairs.size(), "coppia", "coppie") << " | " << e.folder
                          << "\n";
            return 0;
        }
        case SeasonAction::SeasonRank: {
            SeasonRankOptions rank;
            rank.from = o.from;
            rank.to = o.to;
            rank.byPlayer = o.byPlayer;
            // --points takes priority over --sum; otherwise the best-average scheme applies.
            // Without --best, the int maximum lets every evening count.
            if (o.points) {
                const std::optional<std::vector<double>> points = placePointsOf(*o.points, "--points", p.ui);
                if (!points) return 1;
                rank.scheme = SeasonScheme::PointsPerPlace;
                rank.points = *points;
            } else if (o.sum) {
                rank.scheme = SeasonScheme::PercentSum;
            } else {
                rank.scheme = SeasonScheme::BestAverage;
                rank.best = o.best.value_or(std::numeric_limits<int>::max());
                rank.minimum = o.minimum;
            }
            const std::optional<std::vector<SeasonRow>> rows = seasonRanking(store, rank, p.ui);
            if (!rows) return 1;
            printSeasonRows(*rows, rank);
            // The page and the PDF are made only when asked for. When the page fails, the PDF is
            // not attempted, because of the short-circuit.
            const bool page = !o.html || publishSeasonRanking(store, rank, *o.html, p.ui);
            return page && (!o.pdf || printSeasonPdf(store, rank, *o.pdf, p.ui)) ? 0 : 1;
        }
    }
    // Reached only by an action no case handles.
    return 2;
}

}  // namespace
#endif

int runSeason(Program& p, SeasonAction action, const SeasonOptions& options) {
#if TAVOLARIO_SEASON
    // The tournaments folder is created only when the default database path is used. A path given
    // with --database is used as it is.
    std::string path = options.database.value_or(clubDatabasePath(*p.t));
    if (!options.database) {
        std::error_code error;
        std::filesystem::create_directories(systemPath(p.t->tournamentsFolder), error);
    }
    std::unique_ptr<SqliteSeasonStore> store;
    // The SQLite store constructor signals failure by throwing SeasonError. Its text is shown and
    // the command returns 1.
    try {
        store = std::make_unique<SqliteSeasonStore>(path);
    } catch (const SeasonError& error) {
        p.ui.message(error.what(), "ERRORE");
        return 1;
    }
    return runOnStore(p, action, options, *store);
#else
    (void)action;
    (void)options;
    p.ui.message("Il campionato del circolo non c'è in questa versione del programma.", "ERRORE");
    return 1;
#endif
}

}  // namespace tavolario::cli
