// Generating the movement: choosing the generator by movement kind, the
// size checks, and the Mitchell and "Howell 234" generators.
#pragma once

#include <optional>

#include "core/movement/howell_std.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Generates the movement of the kind in the setup field; false (after the
// messages) when it was refused, failed or interrupted, leaving the movement
// as it was.
bool generateMovement(Setup& setup, Dialogs& ui);

// What the first step of a generation left: a movement built (Mitchell,
// "Howell 234"), or the size of a "Howell std" to search; neither after a refusal.
struct GenerationStep {
    bool generated = false;
    std::optional<HowellRequest> search;
};

// The first step of a generation: checks the setup fields and builds the
// movements that need no search; for "Howell std" returns the size to search.
GenerationStep startMovement(Setup& setup, Dialogs& ui);

// The last step of a "Howell std" generation: the movement from what the
// search found, or why not; the progress bar back at 0. True when built.
bool finishHowellStd(Setup& setup, HowellOutcome& outcome, Dialogs& ui);

// Checks the setup fields of a "Howell std": the size to search, or nothing
// (after the message) when it is refused.
std::optional<HowellRequest> checkHowellStd(Setup& setup, Dialogs& ui);

// Builds a "Howell std" movement; returns true when it was built.
bool runHowellStd(Setup& setup, Dialogs& ui, HowellMethod method = HowellMethod::Fast);

// Builds a "Howell 234" round robin; false when its sizes do not fit.
bool generateHowell234(Setup& setup, Dialogs& ui);

// Builds a Mitchell movement, in its even form when the tables are even;
// false when its sizes do not fit.
bool generateMitchell(Setup& setup, Dialogs& ui);

// Returns true when a movement of these sizes fits the movement table; shows
// why not otherwise.
bool movementFits(int64_t tables, int64_t boardsPerRound, int64_t rounds, Dialogs& ui);

}  // namespace tavolario
