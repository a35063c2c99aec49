// The per-board, per-pair tables that scoring fills and the standings that
// the rankings sort.
#pragma once

#include <array>
#include <cstdint>

#include "core/records/limits.h"

namespace tavolario {

template <typename T>
using BoardPairTable = std::array<std::array<T, kMaxPairIndexes>, kMaxBoards>;

struct Standing {
    float pairNumber = 0;
    float mpTotal = 0;  // less the penalty
    float percent = 0;
    float votiAverage = 0;
    float penalty = 0;  // matchpoints taken off by the director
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
};

}  // namespace tavolario
