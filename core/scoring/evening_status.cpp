// A table's round is the group of its result lines the round plays: the
// lines are in round order, boards-per-round of them a round, and any lines
// past the last regular round (the added round) count in the last one.
#include "core/scoring/evening_status.h"

#include <algorithm>
#include <map>

#include "core/records/tournament.h"

namespace tavolario {

bool hasResult(const BoardResult& r) {
    return r.board != 0 && r.recorded;
}

namespace {

int roundsOf(const LoadedResults& loaded) {
    const int lines = loadedLines(loaded);
    return std::clamp(loaded.size.rounds, lines > 0 ? 1 : 0, std::max(lines, 1));
}

}  // namespace

int roundOfLine(const LoadedResults& loaded, int line) {
    return std::max(std::min(line / std::max(loaded.size.boardsPerRound, 1), roundsOf(loaded) - 1), 0);
}

EveningStatus eveningStatus(const LoadedResults& loaded) {
    EveningStatus status;
    status.tables = loadedTables(loaded);
    const int lines = loadedLines(loaded);
    status.rounds = roundsOf(loaded);
    if (status.rounds == 0) return status;
    status.cells.assign(static_cast<size_t>(status.tables),
                        std::vector<StatusCell>(static_cast<size_t>(status.rounds)));
    for (int table = 0; table < status.tables; ++table) {
        for (int line = 0; line < lines; ++line) {
            const BoardResult& r = loaded.boardResults[table][line];
            if (r.board == 0) continue;
            StatusCell& cell = status.cells[table][roundOfLine(loaded, line)];
            if (isSitOut(loaded, r)) {
                cell.state = RoundState::SitOut;  // never played, never missing
                continue;
            }
            ++cell.due;
            ++status.expected;
            if (hasResult(r)) {
                ++cell.done;
                ++status.results;
            }
        }
    }
    // Each table is on its first round not yet complete; the evening on the
    // round most tables are on (the later one when as many are on two).
    std::vector<int> onRound(static_cast<size_t>(status.tables), 0);
    std::map<int, int> tablesOn;
    for (int table = 0; table < status.tables; ++table) {
        std::vector<StatusCell>& row = status.cells[table];
        int lastWithResults = -1;
        for (int round = 0; round < status.rounds; ++round) {
            if (row[round].done > 0) lastWithResults = round;
        }
        int current = status.rounds;
        for (int round = 0; round < status.rounds; ++round) {
            StatusCell& cell = row[round];
            if (cell.state == RoundState::SitOut && cell.due == 0) continue;
            if (cell.due > 0 && cell.done == cell.due) {
                cell.state = RoundState::Complete;
            } else if (cell.done > 0) {
                cell.state = RoundState::Partial;
            } else {
                cell.state = round < lastWithResults ? RoundState::Missing : RoundState::NotDue;
            }
            if (cell.state != RoundState::Complete && cell.due > 0) current = std::min(current, round);
        }
        onRound[table] = current;
        ++tablesOn[current];
    }
    if (status.started()) {
        int most = 0;
        for (const auto& [round, count] : tablesOn) {
            if (count >= most) {
                most = count;
                status.currentRound = std::min(round, status.rounds - 1) + 1;
            }
        }
        for (int table = 0; table < status.tables; ++table) {
            if (onRound[table] + 1 < status.currentRound) status.lateTables.push_back(table + 1);
        }
    }
    return status;
}

std::string resultsCountText(const EveningStatus& status) {
    return "Risultati: " + std::to_string(status.results) + " di " + std::to_string(status.expected);
}

std::string rankingTitle(const EveningStatus& status) {
    if (status.complete()) return kFinalTitle;
    return "Classifica provvisoria — turno " + std::to_string(std::max(status.currentRound, 1)) + ", " +
           std::to_string(status.results) + " di " + std::to_string(status.expected) + " risultati";
}

}  // namespace tavolario
