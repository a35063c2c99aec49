// Round starts, pair seats and the added round of the movement table.
#include "core/movement/movement_queries.h"

#include <algorithm>

namespace tavolario {

int firstSlotOfRound(const GeneratedMovement& m, int round) {
    // After the four rounds of two boards, each round of the added part is one slot.
    if (m.addedRound && round >= kRoundsBeforeAddedRound) return round + kRoundsBeforeAddedRound;
    return round * m.size.boardsPerRound;
}

int slotsPerTable(const GeneratedMovement& m) {
    if (m.addedRound) return kAddedRoundFirstSlot + kAddedRoundBoards;
    const long long slots = static_cast<long long>(m.size.rounds) * m.size.boardsPerRound;
    return static_cast<int>(std::clamp<long long>(slots, 0, kSlotsPerTable));
}

int regularRounds(const GeneratedMovement& m) {
    return m.addedRound ? kRoundsBeforeAddedRound : m.size.rounds;
}

std::optional<Seat> findPairInRound(const GeneratedMovement& m, int pair, int round) {
    const int slot = firstSlotOfRound(m, round);
    if (slot < 0 || slot >= kSlotsPerTable) return std::nullopt;
    for (int table = 0; table < movementTables(m); ++table) {
        const MovementEntry& e = m.table[table][slot];
        if (e.nsPair == pair) return Seat{table, "NS"};
        if (e.ewPair == pair) return Seat{table, "EW"};
    }
    return std::nullopt;
}

}  // namespace tavolario
