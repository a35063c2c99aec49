// The per-board, per-pair tables that scoring fills and the standings that
// the rankings sort.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/records/limits.h"
#include "core/records/split_score.h"

namespace tavolario {

template <typename T>
using BoardPairTable = std::array<std::array<T, kMaxPairIndexes>, kMaxBoards>;

struct Standing {
    float pairNumber = 0;
    float mpTotal = 0;  // less the penalty
    float percent = 0;
    float votiAverage = 0;
    float penalty = 0;      // matchpoints taken off by the director
    float votiPenalty = 0;  // what the penalty takes off the Voti average
};

// A table's weighted result on a board: its pairs by index and the shares
// of North-South points it was given.
struct WeightedTable {
    int board = 0;  // from 0
    int ns = 0;
    int ew = 0;
    std::vector<ScorePart> parts;
};

struct ScoreTables {
    BoardPairTable<int32_t> boardScore{};
    BoardPairTable<int32_t> boardLine{};
    std::array<int32_t, kMaxPairIndexes> pairNumberOf{};
    BoardPairTable<float> boardMP{};
    BoardPairTable<float> boardPercent{};
    BoardPairTable<float> boardVoti{};
    std::array<Standing, kMaxPairIndexes> standings{};
    std::array<int32_t, kMaxPairIndexes> orderByMP{};
    std::array<int32_t, kMaxPairIndexes> orderByVoti{};
    float top = 0;  // a board's top in matchpoints, the same for every board
    // The boards given a split ('D') or weighted ('P') score, by pair; 0 for the others.
    BoardPairTable<char> boardMark{};
    // The weighted results: their pairs' boardScore is the weighted
    // average, to the nearest 10, and the matchpoints come from the shares.
    std::vector<WeightedTable> weighted;
};

}  // namespace tavolario
