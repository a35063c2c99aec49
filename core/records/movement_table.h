// The generated movement: for every table and board slot, which board is
// played and which pairs sit North-South and East-West, with the sizes and
// the kind it was generated with.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/records/limits.h"
#include "core/records/movement_kind.h"

namespace tavolario {

struct MovementEntry {
    int16_t board = 0;   // board number from 1; 0 where nothing was generated
    int16_t nsPair = 0;  // pair seated North-South
    int16_t ewPair = 0;  // pair seated East-West
    bool operator==(const MovementEntry&) const = default;
};

using MovementTable = std::array<std::array<MovementEntry, kSlotsPerTable>, kTableRows>;

// Dimensions of the generated movement; tables 0 means none was generated.
struct MovementSize {
    int32_t tables = 0;
    int32_t pairs = 0;
    int32_t rounds = 0;
    int32_t boardsPerRound = 0;
    int32_t boards = 0;
    bool operator==(const MovementSize&) const = default;
};

// The movement of the last generation, complete: everything in it is set
// together by the generator, and nothing else writes it.
struct GeneratedMovement {
    MovementKind kind = MovementKind::HowellStd;
    MovementSize size;
    bool addedRound = false;          // the three-table Howell with the added round of 3 boards
    int absentPair = 0;               // with an odd number of pairs, the pair whose lines are a sit-out
    std::vector<int> switchedRounds;  // from 1: the rounds in which the pairs of a Mitchell swap seats
    MovementTable table{};

    // Returns true once a movement has been generated in this run.
    bool generated() const { return size.tables != 0; }
};

// The generated part of the movement, bounded by the store's capacity.
inline int movementTables(const GeneratedMovement& m) {
    return std::clamp(m.size.tables, 0, kTableRows);
}
inline int movementPairs(const GeneratedMovement& m) {
    return std::clamp(m.size.pairs, 0, kMaxPairIndexes);
}

}  // namespace tavolario
