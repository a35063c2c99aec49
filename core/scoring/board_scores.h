// Per-board, per-pair tables loaded from the results: each pair's points from
// its own side, its line, and the codes of assigned and unplayed boards.
#pragma once

#include "core/state/tournament.h"

namespace tavolario {

// Returns the pair index (0 .. 49) of a pair number: NS and Howell pairs n
// give n - 1, Mitchell East-West pairs (from 101) follow the North-South ones.
int pairIndexOf(int pairNumber, int tables);

// Fills boardScore, boardLine, pairNumberOf, boardMP and boardPercent from
// the loaded results.
void loadBoardScores(Tournament& t);

}  // namespace tavolario
