// The choices of an evening beyond its movement: which pair is absent when
// the pairs are odd, the rounds a Mitchell plays with its pairs switched,
// one winner or two, and the event that every sheet names.
#pragma once

#include <optional>
#include <vector>

#include "core/records/evening_settings.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// The pair absent by default with an odd number of pairs: the North-South
// pair of the highest table in a Mitchell (so that the East-West pairs sit
// out in turn), the highest pair number in a Howell.
int defaultAbsentPair(MovementKind kind, int tables);

// The rounds a Mitchell of so many rounds switches, the last ones of the
// evening: 1 up to 5 rounds, 2 up to 9, 3 beyond.
int proposedSwitchRounds(int rounds);

// Returns true when pair is one of the pairs of a movement of that kind and size.
bool isPairOfMovement(MovementKind kind, int tables, int pair);

// What the setup asks of the next movement beyond its kind and sizes.
struct EveningChoice {
    int absentPair = 0;
    int switchRounds = 0;  // the last rounds, counted
};

// Reads the choices of the setup for a movement of that kind and tables:
// the pairs field one short of two a table (or a pair named absent) makes
// the absent pair; nothing (after the message) when a choice does not fit.
std::optional<EveningChoice> eveningChoiceOf(const Setup& setup, MovementKind kind, int tables, int rounds,
                                             Dialogs& ui);

// Puts the choices into a movement just generated: the absent pair, and the
// seats of the two pairs of every table swapped in the switched rounds.
void applyEveningChoice(GeneratedMovement& m, const EveningChoice& choice);

// The settings of the evening the setup's movement makes, for "Serata.txt".
EveningSettings settingsOfSetup(const Setup& setup);

// The settings the sheets show: the evening's, read from its folder, or,
// before any was read, the setup's.
EveningSettings shownSettings(const Tournament& t);

// Today's date, "2026-12-13".
std::string todayIsoDate();

}  // namespace tavolario
