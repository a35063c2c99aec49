// The checks of a movement read from the IN files. A round ends where the
// pairs change at any table, so that the added round of three boards, played
// by the same pairs, counts as one.
#include "core/movement/movement_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/records/pair_numbers.h"

namespace tavolario {
namespace {

// "1 volta", "2 volte".
std::string timesText(size_t n) {
    // Only n equal to 1 takes the singular, so 0 reads "0 volte".
    return std::to_string(n) + (n == 1 ? " volta" : " volte");
}

// One played line of one table; result points into the LoadedResults it was read from, so it is
// only valid while that object lives.
struct Seating {
    int table = 0;  // from 1
    int line = 0;   // from 0
    const BoardResult* result = nullptr;
};

std::string pairName(int pair) {
    return "la coppia " + std::to_string(pair);
}

}  // namespace

std::vector<int> roundsOfLines(const LoadedResults& loaded) {
    std::vector<int> roundOfLine(kSlotsPerTable, 1);
    for (int line = 1; line < kSlotsPerTable; ++line) {
        bool changed = false;
        for (int table = 0; table < loadedTables(loaded); ++table) {
            const BoardResult& now = loaded.boardResults[table][line];
            const BoardResult& before = loaded.boardResults[table][line - 1];
            changed = changed || now.nsPair != before.nsPair || now.ewPair != before.ewPair;
        }
        roundOfLine[line] = roundOfLine[line - 1] + (changed ? 1 : 0);
    }
    return roundOfLine;
}

// Gathers each table's played lines, then runs the checks in a fixed order, appending one Italian
// message per problem. An empty result means no check found anything.
std::vector<std::string> movementProblems(const LoadedResults& loaded) {
    std::vector<std::string> problems;
    const int tables = loadedTables(loaded);
    std::vector<Seating> seatings;
    std::vector<int> linesOf(tables, 0);
    for (int table = 0; table < tables; ++table) {
        for (int line = 0; line < kSlotsPerTable; ++line) {
            const BoardResult& r = loaded.boardResults[table][line];
            // A table's lines end at its first board 0, and later lines at that table are ignored.
            // linesOf then holds the count of lines before it.
            if (r.board == 0) break;
            seatings.push_back({table + 1, line, &r});
            linesOf[table] = line + 1;
        }
    }

    // Rounds are computed over all tables, so a pair change at any one table also splits the round
    // for every other table.
    const std::vector<int> roundOfLine = roundsOfLines(loaded);

    // A pair at two tables in one round.
    std::map<std::pair<int, int>, std::set<int>> tablesOfPairInRound;  // (round, pair) -> tables
    // Both the NS and EW pair of a line are recorded, so a pair sitting in either direction at two
    // tables is caught.
    for (const Seating& s : seatings) {
        const int round = roundOfLine[s.line];
        tablesOfPairInRound[{round, s.result->nsPair}].insert(s.table);
        tablesOfPairInRound[{round, s.result->ewPair}].insert(s.table);
    }
    // The set keeps tables sorted and unique, so the list reads ascending, and several lines at
    // the same table in one round count once.
    for (const auto& [key, where] : tablesOfPairInRound) {
        if (where.size() < 2) continue;
        std::string list;
        for (const int table : where)
            list += (list.empty() ? "" : ", ") + std::to_string(table);
        problems.push_back("Turno " + std::to_string(key.first) + ": " + pairName(key.second) +
                           " siede ai tavoli " + list);
    }

    // A pair playing a board twice.
    std::map<std::pair<int, int>, int> playsOfPairBoard;
    // Counts every line a pair plays a board, whatever its direction.
    for (const Seating& s : seatings) {
        ++playsOfPairBoard[{s.result->nsPair, s.result->board}];
        ++playsOfPairBoard[{s.result->ewPair, s.result->board}];
    }
    for (const auto& [key, times] : playsOfPairBoard) {
        if (times > 1)
            problems.push_back("La coppia " + std::to_string(key.first) + " gioca il board " +
                               std::to_string(key.second) + " " + timesText(static_cast<size_t>(times)));
    }

    // Two pairs meeting more than once in a Howell.
    if (loaded.kind != MovementKind::Mitchell) {
        std::map<std::pair<int, int>, std::set<int>> roundsOfMeeting;
        for (const Seating& s : seatings) {
            const int ns = s.result->nsPair, ew = s.result->ewPair;
            // The key is ordered by min and max, so 3 vs 5 and 5 vs 3 are one meeting. Rounds are
            // a set, so several boards in one round count as a single meeting.
            roundsOfMeeting[{std::min(ns, ew), std::max(ns, ew)}].insert(roundOfLine[s.line]);
        }
        for (const auto& [pairs, rounds] : roundsOfMeeting) {
            if (rounds.size() > 1)
                problems.push_back("Le coppie " + std::to_string(pairs.first) + " e " +
                                   std::to_string(pairs.second) + " si incontrano " +
                                   timesText(rounds.size()));
        }
    }

    // Boards played a different number of times.
    std::map<int, int> playsOfBoard;
    for (const Seating& s : seatings)
        ++playsOfBoard[s.result->board];
    std::map<int, int> boardsByPlays;
    for (const auto& [board, times] : playsOfBoard)
        ++boardsByPlays[times];
    if (boardsByPlays.size() > 1) {
        // The usual count is the one shared by the most boards. On a tie, max_element keeps the
        // first, i.e. the smallest count. For example, ten boards played 3 times and one played 2
        // times give usual 3 and one message.
        const int usual = std::max_element(boardsByPlays.begin(), boardsByPlays.end(), [](auto a, auto b) {
                              return a.second < b.second;
                          })->first;
        for (const auto& [board, times] : playsOfBoard) {
            if (times != usual)
                problems.push_back("Il board " + std::to_string(board) + " è giocato " +
                                   timesText(static_cast<size_t>(times)) + ", gli altri " +
                                   std::to_string(usual));
        }
    }

    // Tables with a different number of lines from the first.
    for (int table = 1; table < tables; ++table) {
        // Every table is compared only with table 1, so a mismatch is reported against IN_T1.txt.
        if (linesOf[table] != linesOf[0])
            problems.push_back("Il file IN_T" + std::to_string(table + 1) + ".txt ha " +
                               std::to_string(linesOf[table]) + " righe, IN_T1.txt ne ha " +
                               std::to_string(linesOf[0]));
    }

    // Pairs of the movement that never play.
    std::set<int> playing;
    for (const Seating& s : seatings) {
        playing.insert(s.result->nsPair);
        playing.insert(s.result->ewPair);
    }
    const bool mitchell = loaded.kind == MovementKind::Mitchell;
    // The expected pairs are the 2 * tables indices, mapped to pair numbers according to whether
    // the movement is a Mitchell.
    for (int k = 0; k < 2 * tables; ++k) {
        const int pair = pairNumberOfIndex(k, 2 * tables, mitchell);
        if (playing.count(pair) == 0)
            problems.push_back("La coppia " + std::to_string(pair) + " non gioca mai");
    }
    return problems;
}

}  // namespace tavolario
