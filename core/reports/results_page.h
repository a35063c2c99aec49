// The evening as one HTML page for the club's website: both rankings, every
// pair's boards, every board's travellers and every auction with the time of
// each call, linked by stable anchors, readable on a phone and on paper.
#pragma once

#include <string>
#include <vector>

#include "core/records/tournament.h"

namespace tavolario {

// Returns the page of the scored results (after the matchpoints and the
// Voti), titled and headed by the club, the event and the date; the lines of
// its log of corrections, when there are any, are listed under the rankings
// ("Rettifiche"). While results are missing the page says it is
// provisional (updated at that time, when given) and shows nothing of the
// boards still in play. Every text from the files is escaped.
std::string resultsPage(const Tournament& t, const std::vector<std::string>& corrections = {},
                        const std::string& updated = "");

// Returns text with &, <, >, " and ' written as HTML entities.
std::string escapeHtml(const std::string& text);

}  // namespace tavolario
