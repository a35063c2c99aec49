// Matchpoints of every board, with the Neuberg adjustment for boards played
// fewer times than the others, the percentages that follow from them, and
// the "Voti" marks that bring both lines of a board to a common level.
#pragma once

#include "core/records/tournament.h"

namespace tavolario {

// Loads the board scores, computes matchpoints and percentages, then the
// totals and the ranking by percentage.
void computeMatchpoints(Tournament& t);

// Computes the Voti marks of every board, then the averages and the ranking
// by Voti. Runs after computeMatchpoints.
void computeVoti(Tournament& t);

}  // namespace tavolario
