// The results listed by board, one row per board played at a table: the rows
// the grid entry shows and saves back.
#pragma once

#include <string>
#include <vector>

#include "core/records/tournament.h"

namespace tavolario {

// The header row: "Board", "Tav", " N/S", " E/O", "Punti N/S", "Punti E/O",
// "Contratto", "Ris.", "Dich.", "Attacco", "Diviso/Ponderato".
GridRow gridHeader();

// Tricks over or under as the grid shows them: "=", "+1", "-2".
std::string tricksText(int tricks);

// The grid rows of the results, header first, listed by board, then line,
// then table; withPoints false leaves the points columns empty, as right
// after the IN files were read.
std::vector<GridRow> gridListing(const LoadedResults& results, bool withPoints);

}  // namespace tavolario
