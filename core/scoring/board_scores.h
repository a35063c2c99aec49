// Per-board, per-pair tables loaded from the results: each pair's points from
// its own side, its line, and the codes of assigned and unplayed boards.
#pragma once

#include "core/records/tournament.h"

namespace tavolario {

// Fills boardScore, boardLine, pairNumberOf, boardMP and boardPercent from
// the loaded results.
void loadBoardScores(ScoreTables& s, const LoadedResults& results);

}  // namespace tavolario
