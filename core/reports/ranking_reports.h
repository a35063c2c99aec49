// The final ranking as the ranking window shows it, as the results text
// file ("Salva Risultati") and as a printed page ("Stampa Risultati"), all
// rendered from the same ranked pairs; and the print frame both printed
// reports share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/row_models.h"
#include "core/scoring/evening_status.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// The rows of the ranking window, header first: by matchpoints, or by Voti
// with "   ---" in place of the matchpoints; the penalty and the note
// columns headed only when a pair has one.
std::vector<RankingRow> rankingRows(const std::vector<RankedPair>& ranked, bool byVoti);

// The lines under a ranking that has penalties or notes, saying what they
// are (the penalty in Voti for the Voti ranking); none without any.
std::vector<std::string> rankingFootnote(const std::vector<RankedPair>& ranked, bool byVoti);

// The same lines for ranking rows (rankingRows): the penalty in Voti when
// they are the Voti ranking's.
std::vector<std::string> rankingRowsFootnote(const std::vector<RankingRow>& rows);

// The bytes of the results text file, lines ended by CR LF, under title
// (the provisional ranking says so in its title).
std::string resultsFileText(const std::vector<RankedPair>& ranked, const std::string& title = kFinalTitle);

// Draws the whole ranking from the current page on, under title and the
// event's heading (club, event, date) when there is one.
void drawRanking(const std::vector<RankedPair>& ranked, PageCanvas& canvas,
                 const std::string& title = kFinalTitle, const std::string& event = "");

// The print frame: one job titled "Stampa di ZEMO Tavolario V20", the report
// drawn copies times, each copy after the first on a new page.
void printReport(PageCanvas& canvas, int copies, const std::function<void(PageCanvas&)>& draw);

}  // namespace tavolario
