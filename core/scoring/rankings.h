// Each pair's totals over the boards and the two rankings: by average
// percentage ("Classifica per MP") and by average Voti ("Classifica per Voti").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/tournament.h"

namespace tavolario {

// Fills pair number, matchpoint total and percentage, then orders by percentage.
void totalMatchpoints(Tournament& t);

// Fills pair number and Voti average, then orders by it.
void totalVoti(Tournament& t);

// Exchange sort of pair indexes by descending key; its order of ties is part
// of the ranking.
void sortDescending(int n, const float* keys, int32_t* order);

// One row of the ranking window: position, pair, name, matchpoints, percentage or Voti.
using RankingRow = std::array<std::string, 5>;

// The rows of the ranking window, header first, as the window shows them.
std::vector<RankingRow> rankingRows(const Tournament& t, bool byVoti);

// The shortest decimal text of a float: 7 and 101 without decimals.
std::string shortestDecimal(float value);

// A float with two decimals, right-aligned in at least five characters.
std::string twoDecimals(float value);

}  // namespace tavolario
