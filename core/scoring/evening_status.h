// Where play stands, computed from the results read, so that the windows,
// the command line and the rankings all say the same.
#pragma once

#include <string>
#include <vector>

#include "core/records/board_result.h"
#include "core/records/evening_status.h"

namespace tavolario {

// Returns true when a board played at a table has its result: its line was
// recorded (read from an OUT file, or stored by hand), whatever it holds:
// played, passed out, assigned or not played. A line no file holds yet is
// still to come.
bool hasResult(const BoardResult& r);

// The round (from 0) a table's result line belongs to: the lines are in
// round order, boards-per-round of them a round, and the lines past the
// last regular round (the added round) count in the last one.
int roundOfLine(const LoadedResults& loaded, int line);

// The status of the results read.
EveningStatus eveningStatus(const LoadedResults& loaded);

// "Risultati: 84 di 126".
std::string resultsCountText(const EveningStatus& status);

// The ranking's title: "Classifica Finale" once every result is in, otherwise
// "Classifica provvisoria — turno 5, 84 di 126 risultati".
std::string rankingTitle(const EveningStatus& status);

}  // namespace tavolario
