// The commands of tavolario-cli, each run on the program's state as a
// director would run them from the main window: a fresh state for a single
// command, one state for all the lines of a session. Each returns the exit
// status.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "console_dialogs.h"
#include "core/records/tournament.h"

namespace tavolario::cli {

// The state of one run: the tournament, as the windows hold it, and the
// console in place of the message boxes.
struct Program {
    Program();
    std::unique_ptr<Tournament> t;
    ConsoleDialogs ui;
};

// The evening beyond its movement, for generate and demo.
struct EveningOptions {
    std::optional<std::string> pairs;  // one short of two a table: the usual pair is absent
    std::optional<std::string> absentPair;
    bool twoWinners = false;
    bool adjustedByAverage = false;
    std::optional<std::string> switchRounds;
    std::optional<std::string> club;
    std::optional<std::string> event;
    std::optional<std::string> date;
    std::optional<std::string> director;
};

struct GenerateOptions {
    std::string kind;
    std::string tables;
    std::string boardsPerRound;
    std::optional<std::string> rounds;
    bool extendRounds = false;
    bool showTable = false;
    bool perTable = false;
    std::optional<std::string> folder;
    EveningOptions evening;
};

// Sets the tournament folder as the folder field does, when one is given
// (a session keeps the current one otherwise).
bool useFolder(Program& p, const std::optional<std::string>& folder);

// Generates a movement and, with a folder, saves its IN files there.
int runGenerate(Program& p, const GenerateOptions& options);

// Reads the IN and OUT files of a folder as the ranking would, and prints
// every result with its auction.
int runCheck(Program& p, const std::optional<std::string>& folder, bool perTable);

// Checks the movement of the folder's IN files and prints one line per
// problem, or "Movimento corretto".
// With results, the played results instead: one line per score that differs
// from its contract.
int runVerify(Program& p, const std::optional<std::string>& folder, bool results = false);

struct PlayOptions {
    std::optional<std::string> folder;
    uint32_t seed = 1;
    bool perTable = false;
    bool names = false;
    std::optional<uint32_t> deal;  // deal hands with this seed
    int rounds = 0;                // only the first rounds; 0: every round
    double pace = 0;               // seconds a round takes; 0: every result at once
};

// Plays every board of the folder's IN files, writing the OUT files.
int runPlay(Program& p, const PlayOptions& options);

struct RankOptions {
    std::optional<std::string> folder;
    bool perTable = false;
    bool noNeuberg = false;
    bool voti = false;
    bool provisional = false;  // "Classifica provvisoria"
};

struct HandsOptions {
    std::optional<std::string> folder;
    std::optional<std::string> pbn;
    bool perTable = false;
};

// The hands: imports the PBN file when given, analyses what is not cached,
// and prints the double dummy lines and the par of every board with a deal.
int runHands(Program& p, const HandsOptions& options);

struct StatusOptions {
    std::optional<std::string> folder;
    bool perTable = false;
};

// Where play stands: the table x round grid and the counts; 0 when every
// result is in, 3 while some are missing, 1 when the folder cannot be read.
int runStatus(Program& p, const StatusOptions& options);

// Puts back the files an interrupted save in the folder was replacing.
int runRestore(Program& p, const std::optional<std::string>& folder);

// The evening's own settings changed after its movement was saved.
struct EveningSettingsOptions {
    std::optional<std::string> folder;
    bool perTable = false;
    std::optional<std::string> club;
    std::optional<std::string> event;
    std::optional<std::string> date;
    std::optional<std::string> director;
    std::optional<std::string> winners;   // "1" or "2"
    std::optional<std::string> adjusted;  // "fissi" or "media"
};

// "Dati della Serata": reads the folder's movement and settings, changes
// what is given, writes "Serata.txt" and prints the settings in force.
int runEveningSettings(Program& p, const EveningSettingsOptions& options);

// Follows the evening: a line per change (the counts and the provisional top
// of the ranking), the page written again after each when html is given;
// ends when the evening is complete (0) or on Ctrl-C (130). A folder that is
// not there ends it at once (1); one without IN files yet is said at once.
int runWatch(Program& p, const StatusOptions& options, const std::optional<std::string>& html);

// "Classifica per MP" or "Classifica per Voti": prints the ranking rows.
int runRank(Program& p, const RankOptions& options);

// "Classifica per MP", then the results text file.
int runResults(Program& p, const RankOptions& options, const std::string& output);

// "Classifica per MP", then the results page into output.
int runHtml(Program& p, const RankOptions& options, const std::string& output);

// "Esporta PBN..." (pbn) or "Esporta CSV...": the evening's results into
// its folder as "Risultati.pbn" or "Risultati.csv".
int runExport(Program& p, const RankOptions& options, bool pbn);

enum class MovementReport { Scorecards, CentreCards };

// Writes the scorecards or the table centre cards to output: of the
// movement whose IN files the folder holds, or else of a movement generated
// from the options and saved there.
int runMovementReport(Program& p, const GenerateOptions& options, MovementReport report,
                      const std::string& output);

enum class PrintedReport { Ranking, Scorecards, Hands };

// Draws a printed report into a PDF file at output: the ranking after
// "Classifica per MP" (rankOptions), or the scorecards after generating as
// `generate` does (generateOptions).
int runPdf(Program& p, PrintedReport report, const RankOptions& rankOptions,
           const GenerateOptions& generateOptions, const std::string& output);

struct DemoOptions {
    std::optional<std::string> folder;
    std::optional<std::string> kind;  // the start-up defaults unless given
    std::optional<std::string> tables;
    std::optional<std::string> boardsPerRound;
    std::optional<std::string> rounds;
    EveningOptions evening;
    bool live = false;  // played over time, followed on the terminal
    double pace = 6;    // seconds a round takes when live
};

// A whole evening on the start-up defaults in a new folder (or the one
// given): generate, save, play (live: a round at a time, where play stands
// and the provisional ranking shown after each change), name, rank, save
// the reports, print the ranking.
int runDemo(Program& p, const DemoOptions& options);

// The club's season and its register of players, in the club's database
// (by default "Circolo.sqlite" beside the tournament folders).
enum class SeasonAction {
    PlayersList,
    PlayersAdd,
    PlayersEdit,
    PlayersImport,
    PlayersExport,
    PlayersMerge,
    SeasonAdd,
    SeasonList,
    SeasonRank,
};

struct SeasonOptions {
    std::optional<std::string> database;
    // players
    std::string find;  // list: the players whose names, code or e-mail hold it
    std::string surname;
    std::string name;
    std::string code;
    std::string email;
    bool inactive = false;
    // edit: the player's number, and what changes (what is not given stays)
    int64_t id = 0;
    std::optional<std::string> newSurname, newName, newCode, newEmail;
    bool active = false;
    std::string file;  // import, export
    int64_t kept = 0;  // merge
    int64_t merged = 0;
    // season add
    std::optional<std::string> folder;
    bool perTable = false;
    // season list, season rank
    std::string from;
    std::string to;
    std::optional<int> best;
    int minimum = 1;
    bool sum = false;
    std::optional<std::string> points;  // "10,8,6"
    bool byPlayer = false;
    std::optional<std::string> pdf;   // rank: the printed ranking into this PDF too
    std::optional<std::string> html;  // rank: the web page too
};

int runSeason(Program& p, SeasonAction action, const SeasonOptions& options);

}  // namespace tavolario::cli
