// The commands that load and score the results: "Legge i files degli
// scores", "Classifica per MP", "Classifica per Voti", and the loading that
// opens the grid entry. Each reports through the message interface.
#pragma once

#include "core/state/dialogs.h"
#include "core/state/tournament.h"

namespace tavolario {

// Reads the OUT files of the file mode and, when they were read, the pair
// names, matchpoints and Voti. Returns the OUT reader's result.
bool scoreOutFiles(Tournament& t, Dialogs& ui);

// "Legge i files degli scores": the OUT files only, with the sizes of the
// last IN reading.
void readScoresCommand(Tournament& t, Dialogs& ui);

// The reading half of "Classifica per MP": the IN files, then the OUT files
// of the file mode, each failure with its message. True when both were read.
bool readTournamentResults(Tournament& t, Dialogs& ui);

// "Classifica per MP": IN files, OUT files, names, scoring. True when the
// matchpoint ranking is ready to show.
bool rankingByMatchpoints(Tournament& t, Dialogs& ui);

// "Classifica per Voti". True when the Voti ranking is ready to show.
bool rankingByVoti(Tournament& t, Dialogs& ui);

// The loading that opens the grid entry: IN files, then the OUT files and the
// scoring when they are there. False when the IN files are missing.
bool openManualEntry(Tournament& t, Dialogs& ui);

}  // namespace tavolario
