// The generated movement: for every table and board slot, which board is
// played and which pairs sit North-South and East-West.
#pragma once

#include <array>
#include <cstdint>

namespace tavolario {

inline constexpr int kMaxTables = 24;      // most tables a movement may have
inline constexpr int kTableRows = 25;      // rows of the stores (one spare)
inline constexpr int kSlotsPerTable = 49;  // board slots or result lines per table

struct MovementEntry {
    int16_t board = 0;   // board number from 1; 0 where nothing was generated
    int16_t nsPair = 0;  // pair seated North-South
    int16_t ewPair = 0;  // pair seated East-West
    bool operator==(const MovementEntry&) const = default;
};

using MovementTable = std::array<std::array<MovementEntry, kSlotsPerTable>, kTableRows>;

// Dimensions of the generated movement; tables 0 means none was generated.
struct MovementSizeRecord {
    int32_t tables = 0;
    int32_t pairs = 0;
    int32_t rounds = 0;
    int32_t boardsPerRound = 0;
    int32_t boards = 0;
    bool operator==(const MovementSizeRecord&) const = default;
};

}  // namespace tavolario
