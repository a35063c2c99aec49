// The season rankings drawn from the closed evenings of a period: of the
// pairs (by the names of the pair) or of the players, by the average of the
// best evenings, by the sum of the percentages, or by points per place.
#pragma once

#include <string>
#include <vector>

#include "core/records/season_records.h"

namespace tavolario {

// The points of place (from 1) when sharing pairs share it: the average of
// the points of the places they cover (2nd and 3rd shared: both get the
// mean of the 2nd's and the 3rd's); places beyond the table get nothing.
double placePoints(const std::vector<double>& table, int place, int sharing);

// The two players of a pair's names, "Rossi - Bianchi"; one name when
// there is no " - ", none when the names are empty.
std::vector<std::string> pairPlayerNames(const std::string& names);

// The ranking of the evenings by the options (the period is the caller's:
// every evening given counts). Players linked to the register go by its
// names ("Rossi Mario"); the others by the part of the pair's names. Ranked
// rows first, places shared by figures equal to two decimals; then, for the
// average of the best evenings, those with too few evenings, place 0.
std::vector<SeasonRow> rankSeason(const std::vector<SeasonEvening>& evenings,
                                  const std::vector<Player>& players, const SeasonRankOptions& options);

}  // namespace tavolario
