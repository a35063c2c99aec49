// The results listed by board, one row per board played at a table: the rows
// the grid entry shows and saves back.
#pragma once

#include "core/records/tournament.h"

namespace tavolario {

// The header row: "Board", "Tav", " N/S", " E/O", "Punti N/S", "Punti E/O",
// "Contratto", "Ris.", "Dich.", "Attacco".
GridRow gridHeader();

// Tricks over or under as the grid shows them: "=", "+1", "-2".
std::string tricksText(int tricks);

// Rebuilds the grid rows from the result store, with the points columns.
void listResultsByBoard(Tournament& t);

// Rebuilds the grid rows from the result store with empty points columns, as
// right after the IN files were read.
void listBoardsAndPairs(Tournament& t);

}  // namespace tavolario
