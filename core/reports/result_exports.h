// The evening's results in the formats other programs read: a PBN file with
// every board's deal and traveller and the final ranking, for the programs
// and sites that show bridge results, and the ranking as a CSV file for a
// spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "core/records/evening.h"
#include "core/records/row_models.h"
#include "core/records/score_tables.h"

namespace tavolario {

// The PBN export: its bytes, and what could not be written whole in its
// character set (each character beyond it written as '?').
struct PbnExport {
    std::string bytes;
    std::vector<int> pairsNotWhole;  // the numbers of the pairs whose names lost characters, as ranked
    bool eventNotWhole = false;
    bool siteNotWhole = false;
};

// Returns the PBN export (PBN 2.1, ISO-8859-1, CR LF): a game per board of
// the evening with its event, site (the club), date, board, dealer,
// vulnerability and deal when the hands are known, a ScoreTable of the
// tables that have its result, with the matchpoints and percentages of
// scores; the first board also holds the TotalScoreTable of ranked.
// eventName stands for the event when the evening's settings name none.
PbnExport pbnResults(const Evening& evening, const ScoreTables& scores, const std::vector<RankedPair>& ranked,
                     const std::string& eventName);

// Returns the bytes of the CSV ranking: UTF-8 with its byte order mark, a
// header line, one line per ranked pair (the line of a two-winner evening,
// place, pair, names, matchpoints, percentage and, when a pair has one, the
// penalty), fields separated by ';' and numbers with a decimal comma, as a
// spreadsheet set to Italian reads them; lines end with CR LF.
std::string csvRankingText(const std::vector<RankedPair>& ranked);

// Returns text as a CSV field: quoted, with its quotes doubled, when it
// holds ';', '"', a line end, or spaces at either end; as it is otherwise.
std::string csvField(const std::string& text);

}  // namespace tavolario
