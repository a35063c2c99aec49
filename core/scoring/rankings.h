// Each pair's totals over the boards and the two rankings: by average
// percentage ("Classifica per MP") and by average Voti ("Classifica per Voti").
#pragma once

#include <string>
#include <vector>

#include "core/records/tournament.h"

namespace tavolario {

// Fills pair number, matchpoint total and percentage, then orders by percentage.
void totalMatchpoints(ScoreTables& s, const LoadedResults& results);

// Fills pair number and Voti average, then orders by it.
void totalVoti(ScoreTables& s, const LoadedResults& results);

// Exchange sort of pair indexes by descending key; its order of ties is part
// of the ranking.
void sortDescending(int n, const float* keys, int32_t* order);

// What a ranking notes beside a pair: the boards of its assigned scores,
// of its split and of its weighted ones, "arb. 3,12; div. 7; pond. 9";
// empty when it has none.
std::string rankingNote(const LoadedResults& results, int pair);

// The legend of the notes, for the foot of a ranking.
inline constexpr const char* kRankingNoteLegend =
    "Note: arb. punteggio arbitrale, div. punteggio diviso, pond. punteggio ponderato, sui boards indicati";

// The pairs of the loaded results in the order of the ranking by matchpoints
// or by Voti, with their totals and names: the rows that the ranking window,
// the results file and the printed ranking all show.
std::vector<RankedPair> rankedPairs(const Tournament& t, bool byVoti);

}  // namespace tavolario
