// The night's commands in the order the director runs them, as one row of
// steps: which of them can be used now, and the one step that saves the IN
// files and then prints the scorecards and saves the centre cards.
#pragma once

#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// Which steps of the night can be used now ("Nuovo Torneo" always can).
struct EveningSteps {
    bool generate = true;       // "Genera Torneo"
    bool saveAndPrint = false;  // a movement generated here, or one the folder holds
    bool status = false;        // "Stato della Serata": the folder holds a movement
    bool rank = false;          // "Classifica": the folder holds a movement
    bool publish = false;       // "Pubblica": the results have been read and ranked
};

// Returns the steps that can be used in the tournament's state and folder.
EveningSteps eveningSteps(const Tournament& t);

// Returns true when the tournament folder holds the IN files of a movement.
bool folderHoldsMovement(const std::string& folder);

// "Salva e stampa cartellini e centri tavolo": saves the IN files of the
// movement generated here (when not saved yet), or takes the movement the
// folder already holds, then prints the scorecards and saves the centre
// cards, each as its own menu item does. Stops at the first step that
// fails or is cancelled; true when every step was done.
bool saveAndPrintCards(Tournament& t, Dialogs& ui, PrintDialog& printer, SaveFileDialog& dialog);

}  // namespace tavolario
