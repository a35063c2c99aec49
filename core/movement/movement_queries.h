// Questions every reader of the movement table asks: where a round starts,
// where a pair sits in a round, and how many slots a table fills.
#pragma once

#include <optional>
#include <string>

#include "core/records/movement_table.h"

namespace tavolario {

struct Seat {
    int table = 0;     // table index from 0
    std::string side;  // "NS" or "EW"
};

// The regular rounds of the three-table Howell with the added round; the
// added round fills slots 8 to 10, one board per slot.
inline constexpr int kRoundsBeforeAddedRound = 4;
inline constexpr int kAddedRoundFirstSlot = 8;
inline constexpr int kAddedRoundBoards = 3;

// Returns the slot of the first board of round r (from 0).
int firstSlotOfRound(const GeneratedMovement& m, int round);

// Returns where the pair sits in round r, or nothing when it does not play.
std::optional<Seat> findPairInRound(const GeneratedMovement& m, int pair, int round);

// Returns how many slots per table the movement fills.
int slotsPerTable(const GeneratedMovement& m);

// Returns the rounds played before the added round (all of them without it).
int regularRounds(const GeneratedMovement& m);

}  // namespace tavolario
