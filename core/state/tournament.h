// The one record of the running program: setup fields held as the texts of
// the main window, flags, options, sizes, the movement, the result and
// auction stores, pair names, score tables and the models the windows show.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/board_result.h"
#include "core/movement/howell_std.h"
#include "core/movement/movement_table.h"
#include "core/scoring/score_tables.h"

namespace tavolario {

// The setup fields exactly as typed or as set by the program.
struct SetupFields {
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
};

struct ResultSizeRecord {
    int32_t tables = 0;
    int32_t pairs = 0;
    int32_t rounds = 0;
    int32_t boards = 0;
    int32_t boardsPerTable = 0;
};

// One row of the grid entry: board, table, NS, EW, NS points, EW points.
using GridRow = std::array<std::string, 6>;

// The fields of the card entry window.
struct CardFields {
    std::string board;
    std::string nsPair;
    std::string ewPair;
    std::string points;
    bool allPass = false;       // "Tutti passano"
    bool directorFlag = false;  // "Intervento arbitro"
};

struct CardCursorRecord {
    int32_t table = 0;
    int32_t line = 0;
    int32_t board = 0;
    int32_t nsPair = 0;
};

// One row of the pair-names editor: pair number and name.
using PairEditorRow = std::array<std::string, 2>;

struct Tournament {
    SetupFields setup;
    std::string programFolder;
    std::string tournamentsFolder;
    std::string helpFilePath;
    int32_t roundsValue = 9;
    bool outFilesRead = false;
    bool inFilesSaved = false;
    bool showSummaryTable = false;
    bool extendRounds = false;
    int32_t progressPosition = 0;
    MovementSizeRecord MovementSize;
    ResultSizeRecord ResultSize;

    MovementTable movement{};
    HowellSearch howell;
    std::vector<std::vector<std::string>> summaryTable;  // filled when shown after a search

    BoardResults boardResults{};
    AuctionStore auctions;
    std::array<std::string, kMaxPairIndexes> pairNames{};
    ScoreTables scores;

    std::vector<GridRow> gridRows;  // row 0 is the header
    CardFields card;
    CardCursorRecord CardCursor;
    std::vector<PairEditorRow> pairEditorRows;  // row 0 is the header
    std::string biddingBoard;                   // board field of the bidding window
};

// The loaded part of the result store, bounded by the store's capacity
// whatever the sizes hold.
inline int loadedTables(const Tournament& t) {
    return std::clamp(t.ResultSize.tables, 0, kTableRows);
}
inline int loadedLines(const Tournament& t) {
    return std::clamp(t.ResultSize.boardsPerTable, 0, kSlotsPerTable);
}
inline int loadedBoards(const Tournament& t) {
    return std::clamp(t.ResultSize.boards, 0, kMaxBoards);
}
inline int loadedPairs(const Tournament& t) {
    return std::clamp(t.ResultSize.pairs, 0, kMaxPairIndexes);
}

}  // namespace tavolario
