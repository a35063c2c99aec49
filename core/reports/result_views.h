// The two views of the loaded results that the windows show as grids: the
// board-by-pair detail in its five views, and one result's auction with the
// seconds taken over each call.
#pragma once

#include <utility>
#include <vector>

#include "core/records/tournament.h"

namespace tavolario {

// The detail grid in the chosen view, from the score tables as scoring left
// them: the cell texts, the total row, and the colour of every cell.
DetailGrid detailGrid(const Tournament& t, DetailView view);

// The background of a result cell of the "%" and "Voti" views, read from its
// text: red to green through yellow at 50, white for "   -".
Rgb percentBackground(const std::string& text);

// The results of a board as (table index, line index), line by line and, on
// each line, table by table: the order the bidding window steps through.
std::vector<std::pair<int, int>> boardResultList(const LoadedResults& results, int board);

// The bidding window's fields and auction for the position it stands on.
BiddingView biddingView(const Tournament& t);

}  // namespace tavolario
