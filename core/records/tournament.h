// The one record of the running program: setup fields held as the texts of
// the main window, flags, options, the generated movement, the loaded
// results, pair names, score tables and the models the windows show.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/records/board_result.h"
#include "core/records/edit_session.h"
#include "core/records/evening.h"
#include "core/records/hand_records.h"
#include "core/records/limits.h"
#include "core/records/movement_table.h"
#include "core/records/row_models.h"
#include "core/records/score_tables.h"

namespace tavolario {

// The setup for the next generation: the fields exactly as typed or as set
// by the program, the options of the generation and the movement it made.
// They are what the main window shows; no reading of a folder changes them,
// and the commands read sizes from the movement and the loaded results,
// never back from these texts.
struct Setup {
    std::string movementKind;
    std::string tables;
    std::string tablesChoices;
    std::string boardsPerRound;
    std::string boardsPerRoundChoices;
    std::string rounds;
    std::string pairs;
    std::string handsPlayed;
    std::string boardsUsed;
    bool perTable = false;  // file mode "Tavoli"; false is "Coppie"
    bool neuberg = true;
    std::string tournamentFolder;
    // What the director prepares beyond the fields, and what generation made of it.
    int32_t roundsValue = 9;
    bool showSummaryTable = false;
    bool extendRounds = false;  // read by the next generation only
    int32_t progressPosition = 0;
    GeneratedMovement movement;
    std::vector<std::vector<std::string>> summaryTable;  // filled when shown after a search
    bool inFilesSaved = false;  // the IN files of the movement were saved in this run
    // The evening the next movement is for, saved with its IN files.
    std::string club;
    std::string event;
    std::string date;  // "2026-12-13"
    std::string director;
    std::string absentPair;    // with an odd number of pairs: the pair absent; empty for the usual one
    std::string switchRounds;  // a Mitchell's last rounds played with the pairs switched; empty or 0: none
    bool twoWinners = false;   // a Mitchell ranked North-South and East-West apart
    bool adjustedByAverage = false;  // assigned 60 % and 40 % scored by the Laws
};
using SetupFields = Setup;

// The lock this program holds on its tournament folder: the folder and the
// text it wrote into the lock file. Empty while it holds none.
struct FolderClaim {
    bool keep = false;  // takes the folder while it is open: the windows, a session, a writing command
    std::string folder;
    std::string token;
    std::string refusedFolder;  // the folder whose holder was last named to the director
};

// The evening live: the results page written again after each update, and
// the projector view for the playing room.
struct LiveOptions {
    std::string pagePath;  // where the page is written after each update; empty: it is not
    int rowsPerPage = 12;  // the projector's rows on one page
    int secondsPerPage = 8;
    std::string clubName;  // over the projector's ranking; none when empty
    int screen = -1;       // the projector's screen, from 0; -1: the last one
};

struct Tournament {
    Setup setup;
    std::string programFolder;
    std::string tournamentsFolder;
    std::string helpFilePath;

    // The evening read from the folder, replaced whole by the command that
    // reads or saves it; never null.
    EveningPtr evening = noEvening();
    // Derived from the evening by the scoring commands.
    ScoreTables scores;

    std::vector<RankingRow> rankingRows;  // the ranking window, header first
    std::string rankingHeading;           // its title: final, or provisional with the counts
    LiveOptions live;
    EditSession edit;         // the typing not yet saved
    BiddingPosition bidding;  // the result the bidding window shows
    FolderClaim claim;
    // The club's database chosen in "Opzioni"; empty: "Circolo.sqlite"
    // beside the tournament folders.
    std::string clubDatabase;
    // The interrupted save last told about (its folder and marker), so that
    // each one is told, and asked about, once.
    std::string interruptionTold;
};

// The loaded part of the result store, bounded by the store's capacity
// whatever the sizes hold.
inline int loadedTables(const LoadedResults& r) {
    return std::clamp(r.size.tables, 0, kTableRows);
}
inline int loadedLines(const LoadedResults& r) {
    return std::clamp(r.size.boardsPerTable, 0, kSlotsPerTable);
}
inline int loadedBoards(const LoadedResults& r) {
    return std::clamp(r.size.boards, 0, kMaxBoards);
}
inline int loadedPairs(const LoadedResults& r) {
    return std::clamp(r.size.pairs, 0, kMaxPairIndexes);
}
inline int loadedTables(const Tournament& t) {
    return loadedTables(t.evening->results);
}
inline int loadedLines(const Tournament& t) {
    return loadedLines(t.evening->results);
}
inline int loadedBoards(const Tournament& t) {
    return loadedBoards(t.evening->results);
}
inline int loadedPairs(const Tournament& t) {
    return loadedPairs(t.evening->results);
}

}  // namespace tavolario
