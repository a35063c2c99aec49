// Reports of the movement: each pair's scorecard (saved as text or printed
// two side by side) and each table's centre card.
#pragma once

#include <string>

#include "core/reports/page_canvas.h"
#include "core/state/dialogs.h"
#include "core/state/tournament.h"

namespace tavolario {

// "Salva Cartellini": reloads the pair names and writes every pair's
// scorecard to path; an empty path (cancelled dialog) writes nothing.
void saveScorecards(Tournament& t, const std::string& path, Dialogs& ui);

// Draws the scorecards, two pairs side by side; the pair names must be loaded.
void drawScorecards(const Tournament& t, PageCanvas& canvas);

// "Stampa Cartellini": needs the IN files saved in this run, then reloads
// the pair names. True when the scorecards may be printed.
bool prepareScorecardPrinting(Tournament& t, Dialogs& ui);

// "Salva Centri Tavolo": writes every table's centre card to path; an empty
// path (cancelled dialog) writes nothing.
void saveTableCards(const Tournament& t, const std::string& path, Dialogs& ui);

}  // namespace tavolario
