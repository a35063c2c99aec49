// Matchpoints of every board, with the Neuberg adjustment for boards played
// fewer times than the others, the percentages that follow from them, and
// the "Voti" marks that bring both lines of a board to a common level.
#pragma once

#include "core/records/tournament.h"

namespace tavolario {

// Loads the board scores, computes matchpoints and percentages, then the
// totals and the ranking by percentage.
void computeMatchpoints(ScoreTables& s, const LoadedResults& results, bool neuberg);

// The provisional ranking's matchpoints: while results are missing, every
// board is scored among the results it has against the field the movement
// gives it, with Neuberg for the results still to come, so that a pair's
// percentage over the boards it played means the same all evening. Once
// every result is in, exactly computeMatchpoints.
void computeProvisionalMatchpoints(ScoreTables& s, const LoadedResults& results, bool neuberg);

// Computes the Voti marks of every board, then the averages and the ranking
// by Voti. Runs after computeMatchpoints.
void computeVoti(ScoreTables& s, const LoadedResults& results);

}  // namespace tavolario
