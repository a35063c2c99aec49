// "Genera Torneo": choosing the generator by movement kind, the size checks,
// the Mitchell and "Howell 234" generators, and the offer to save the IN files.
#pragma once

#include "core/state/dialogs.h"
#include "core/state/tournament.h"

namespace tavolario {

enum class GenerationOutcome {
    NotGenerated,  // refused, failed or interrupted; the movement is as it was
    Generated,     // generated, files not saved (the director answered No)
    Saved,         // generated and every IN file written
    SaveFailed,    // generated, but writing the IN files failed
};

// The command "Genera Torneo".
GenerationOutcome generateTournament(Tournament& t, Dialogs& ui);

// Builds a "Howell std" movement; returns true when it was built.
bool runHowellStd(Tournament& t, Dialogs& ui);

// Builds a "Howell 234" round robin; false when its sizes do not fit.
bool generateHowell234(Tournament& t, Dialogs& ui);

// Builds a Mitchell movement, in its even form when the tables are even;
// false when its sizes do not fit.
bool generateMitchell(Tournament& t, Dialogs& ui);

// Returns true when a movement of these sizes fits the movement table; shows
// why not otherwise.
bool movementFits(int64_t tables, int64_t boardsPerRound, int64_t rounds, Dialogs& ui);

}  // namespace tavolario
