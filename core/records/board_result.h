// One board played at one table, the store of all of them, the decoded
// auctions beside it, and the sizes of the tournament they were read from.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/records/limits.h"
#include "core/records/movement_kind.h"
#include "core/records/penalty.h"
#include "core/records/split_score.h"

namespace tavolario {

struct BoardResult {
    int16_t table = 0;
    int16_t board = 0;
    int16_t nsPair = 0;
    int16_t ewPair = 0;
    int16_t result = 0;
    int16_t score = 0;
    char dealer = '\0';  // '\0' while never set
    std::string nsVulnerable;
    std::string ewVulnerable;
    std::string contract;  // "Tutti Pass", "" (none), "*" (grid), "?" (card) or a contract
    char declarer = '\0';
    std::string lead;
    std::string bidding;  // the auction part of the OUT line, without its line end
    // True once the record's line is in the results: read from an OUT file,
    // or stored by the grid or the card. A line no file holds yet is a
    // result still to come; one recorded with an empty contract and score 0
    // is a board not played.
    bool recorded = false;
    bool operator==(const BoardResult&) const = default;
};

using BoardResults = std::array<std::array<BoardResult, kSlotsPerTable>, kTableRows>;

// Call codes: 0 .. 34 are the bids 1F .. 7SA (level - 1) x 5 + strain, with
// strains F, Q, C, P, SA; then pass, double, redouble, the filler before the
// dealer and the end mark.
inline constexpr int kCallLastBid = 34;
inline constexpr int kCallPass = 35;
inline constexpr int kCallDouble = 36;
inline constexpr int kCallRedouble = 37;
inline constexpr int kCallFiller = 38;
inline constexpr int kCallEnd = -1;
inline constexpr int kStrains = 5;

// One decoded auction: call codes and the seconds taken over each (-1 = none).
struct Auction {
    std::vector<int32_t> calls{kCallEnd};
    std::vector<int32_t> seconds{-1};
    bool operator==(const Auction&) const = default;
};

// Auctions by North-South pair number and board number (1 .. 49);
// only the auctions that were decoded are held, every other one reads as an
// auction of its end mark alone.
struct AuctionStore {
    std::map<std::pair<int, int>, Auction> auctions;
    Auction& at(int nsPair, int board) { return auctions[{nsPair, board}]; }
    const Auction& at(int nsPair, int board) const {
        static const Auction none;
        const auto found = auctions.find({nsPair, board});
        return found == auctions.end() ? none : found->second;
    }
    // A Mitchell's East-West numbers (101 .. 125) sit North-South in the
    // rounds it switches.
    static bool holds(int nsPair, int board) {
        const bool pair =
            (nsPair >= 1 && nsPair <= kMaxPairIndexes) || (nsPair >= 101 && nsPair < 101 + kTableRows);
        return pair && board >= 1 && board <= kMaxBoards;
    }
    bool operator==(const AuctionStore&) const = default;
};

// Dimensions of the loaded tournament, set by the IN reader (and by the
// grid entry when it stores).
struct ResultSize {
    int32_t tables = 0;
    int32_t pairs = 0;
    int32_t rounds = 0;
    int32_t boardsPerRound = 0;
    int32_t boards = 0;
    int32_t boardsPerTable = 0;  // result lines per table
    bool operator==(const ResultSize&) const = default;
};

// Everything the readers load: the sizes, one record per board played at a
// table, and the auctions. A reader builds a new one and replaces the old
// only when its whole reading succeeded.
struct LoadedResults {
    MovementKind kind = MovementKind::HowellStd;  // as the IN files (or the evening's settings) show it
    ResultSize size;
    // With an odd number of pairs, the pair that is absent: its lines in the
    // files are a sit-out for its opponent of the round, never played and
    // never missing. 0 when every pair plays.
    int16_t absentPair = 0;
    bool twoWinners = false;  // the North-South and East-West pairs ranked apart
    // An assigned 60 % (Average-plus) scores the greater of 60 % and the
    // pair's percentage on its boards with a real result, an assigned 40 %
    // (Average-minus) the lesser; otherwise assigned percentages stand as typed.
    bool adjustedByAverage = false;
    std::vector<Penalty> penalties;  // taken off their pairs' totals
    BoardResults boardResults{};
    AuctionStore auctions;
    // The split and weighted scores the director gave, each in place of its
    // table's score on its board, table by table.
    std::vector<SplitScore> splitScores;
    bool operator==(const LoadedResults&) const = default;
};

// Returns true when a line of the movement is a sit-out: one of its pairs is
// the absent one.
inline bool isSitOut(const LoadedResults& loaded, const BoardResult& r) {
    return loaded.absentPair != 0 && (r.nsPair == loaded.absentPair || r.ewPair == loaded.absentPair);
}

}  // namespace tavolario
