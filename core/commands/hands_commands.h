// The hands of the evening: importing the dealing machine's PBN file into
// the tournament folder, the double dummy analysis of its deals (cached in
// the folder, so that it is done once per set of deals), and the lines the
// command line prints.
#pragma once

#include <string>
#include <vector>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "core/state/double_dummy.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// Reads the folder as it stands (the IN files, the OUT files there so far,
// the names, the hands) without a word for what is not there yet; false,
// after the message, when the IN files cannot be read.
bool openHands(Tournament& t, Dialogs& ui);

// "Importa Smazzate (PBN)": reads the PBN file at path (empty: cancelled),
// checks each deal (52 different cards, 13 a hand, a board the movement of
// the folder's IN files plays), says which dealers and vulnerabilities
// differ from their board numbers' (the number decides), and keeps a copy
// as "Smazzate.pbn" in the tournament folder. A file refused changes nothing.
bool importHands(Tournament& t, const std::string& path, Dialogs& ui);

// The deals in place that "Smazzate-analisi.pbn" did not hold analysed,
// each with its board's dealer and vulnerability, for the solver.
std::vector<Deal> dealsToAnalyse(const Tournament& t);

// Puts the solver's results for those deals in place and writes the
// analysis of every deal into "Smazzate-analisi.pbn".
bool keepAnalysis(Tournament& t, const std::vector<Deal>& deals, const std::vector<DoubleDummy>& solved,
                  Dialogs& ui);

// Reads the folder's hands (after the IN files) and analyses what is not
// cached, in one go: the command line's "hands".
bool analyseHands(Tournament& t, DoubleDummySolver& solver, SearchWatch& watch, Dialogs& ui);

// "Stampa Smazzate": the hand records on the printer the dialog chooses,
// six boards to a page; false when the folder has no deals.
bool printHands(const Tournament& t, Dialogs& ui, PrintDialog& printer);

// For every board with a deal, one line per declarer "1,N,9,10,4,7,6"
// (tricks at NT, S, H, D, C) and the par line "1,par,4S,NS,420" (score from
// North-South; "1,par,Pass,-,0" when passed out); a board not analysed has
// no lines.
std::vector<std::string> handLines(const Tournament& t);

}  // namespace tavolario
