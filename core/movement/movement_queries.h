// Questions every reader of the movement table asks: where a round starts,
// where a pair sits in a round, and whether the three-table added round is there.
#pragma once

#include <optional>
#include <string>

#include "core/state/tournament.h"

namespace tavolario {

struct Seat {
    int table = 0;     // table index from 0
    std::string side;  // "NS" or "EW"
};

// Returns true when the movement is the three-table Howell with the added round.
bool hasExtensionRound(const Tournament& t);

// Returns the slot of the first board of round r (from 0).
int firstSlotOfRound(const Tournament& t, int round);

// Returns where the pair sits in round r, or nothing when it does not play.
std::optional<Seat> findPairInRound(const Tournament& t, int pair, int round);

// Returns how many slots per table the movement fills.
int slotsPerTable(const Tournament& t);

}  // namespace tavolario
