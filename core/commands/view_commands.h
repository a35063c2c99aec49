// The commands of the detail and bidding windows: "Mostra Dettagli" and its
// five views, "Mostra Licite" and the buttons that step through the boards
// and through the tables that played a board.
#pragma once

#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// "Mostra Dettagli" and "Mostra Licite": true when results are there to show;
// otherwise "Prima leggere i files *.OUT".
bool showDetails(const Tournament& t, Dialogs& ui);
bool showBidding(const Tournament& t, Dialogs& ui);

// The detail grid in one of its five views.
DetailGrid detailView(const Tournament& t, DetailView view);

// The bidding window's fields and auction for the result it stands on.
BiddingView showBoardResult(const Tournament& t);

// The board buttons: the number typed in the board field plus step, brought
// into 1 .. the last board, on its first result. A field that is not a number
// gives the conversion error and leaves the position as it was.
bool stepBiddingBoard(Tournament& t, Dialogs& ui, const std::string& boardField, int step);

// The pair buttons: the next or previous result of the board, never past the
// first or the last; nothing when the board has no result.
void stepBiddingResult(Tournament& t, int step);

}  // namespace tavolario
