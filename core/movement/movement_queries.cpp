// Round starts, pair seats and the added round of the movement table.
#include "core/movement/movement_queries.h"

#include <algorithm>

namespace tavolario {

bool hasExtensionRound(const Tournament& t) {
    return t.MovementSize.tables == 3 && t.MovementSize.rounds == 7 && t.extendRounds;
}

int firstSlotOfRound(const Tournament& t, int round) {
    if (hasExtensionRound(t) && round >= 4) return round + 4;
    return round * t.MovementSize.boardsPerRound;
}

int slotsPerTable(const Tournament& t) {
    if (hasExtensionRound(t)) return 11;
    const long long slots = static_cast<long long>(t.MovementSize.rounds) * t.MovementSize.boardsPerRound;
    return static_cast<int>(std::clamp<long long>(slots, 0, kSlotsPerTable));
}

std::optional<Seat> findPairInRound(const Tournament& t, int pair, int round) {
    const int slot = firstSlotOfRound(t, round);
    if (slot < 0 || slot >= kSlotsPerTable) return std::nullopt;
    const int tables = std::clamp(t.MovementSize.tables, 0, kTableRows);
    for (int table = 0; table < tables; ++table) {
        const MovementEntry& e = t.movement[table][slot];
        if (e.nsPair == pair) return Seat{table, "NS"};
        if (e.ewPair == pair) return Seat{table, "EW"};
    }
    return std::nullopt;
}

}  // namespace tavolario
