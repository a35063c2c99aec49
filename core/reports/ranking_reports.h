// The final ranking by matchpoints as a text file ("Salva Risultati") and as
// a printed page ("Stampa Risultati"), and the print frame both printed
// reports share.
#pragma once

#include <functional>
#include <string>

#include "core/reports/page_canvas.h"
#include "core/state/dialogs.h"
#include "core/state/tournament.h"

namespace tavolario {

// Writes the ranking text file at path.
void writeResultsFile(const Tournament& t, const std::string& path, Dialogs& ui);

// "Salva Risultati": needs a ranking; an empty path (cancelled dialog) writes nothing.
void saveResults(const Tournament& t, const std::string& path, Dialogs& ui);

// Draws the whole ranking from the current page on.
void drawRanking(const Tournament& t, PageCanvas& canvas);

// The print frame: one job titled "Stampa di ZEMO Tavolario V20", the report
// drawn copies times, each copy after the first on a new page.
void printReport(PageCanvas& canvas, int copies, const std::function<void(PageCanvas&)>& draw);

// "Stampa Risultati": true when the ranking may be printed; otherwise shows why.
bool canPrintResults(const Tournament& t, Dialogs& ui);

}  // namespace tavolario
