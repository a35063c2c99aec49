// The season ranking as a sheet of texts, which the window shows, and the
// two reports made from it: the printed page, in the printed ranking's
// manner, and the page for the club's website.
#pragma once

#include <string>
#include <vector>

#include "core/records/season_records.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// The sheet of a season ranking of the evenings of the options' period:
// the club of the last of them, the period, how many evenings and the
// scheme, then one line per row with the figure to two decimals.
SeasonSheet seasonSheet(const std::vector<SeasonRow>& rows, const std::vector<SeasonEvening>& evenings,
                        const SeasonRankOptions& options);

// Draws the whole sheet from the current page on, a new page whenever the
// rows reach the bottom, the column headings repeated on it.
void drawSeasonSheet(const SeasonSheet& sheet, PageCanvas& canvas);

// Returns the sheet as one self-contained HTML page, every text escaped.
std::string seasonPage(const SeasonSheet& sheet);

}  // namespace tavolario
