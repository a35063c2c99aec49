// Checking a movement as the IN files hold it, before the players sit down:
// every pair at one table a round, no board twice for a pair, no two pairs
// meeting twice in a Howell, every board played as often as the others,
// every table with as many lines, and no pair left out.
#pragma once

#include <string>
#include <vector>

#include "core/records/tournament.h"

namespace tavolario {

// Returns the round (from 1) of every result line: a round ends where the
// pairs change at any table, so the added round of three boards is one.
std::vector<int> roundsOfLines(const LoadedResults& loaded);

// Returns one Italian line per problem of the loaded IN files' movement, in
// the order above; empty when the movement is sound.
std::vector<std::string> movementProblems(const LoadedResults& loaded);

}  // namespace tavolario
