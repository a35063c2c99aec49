// Loading the board scores. A comparable score is the points of a played
// board (a passed-out board counts as 0); an assigned result carries its
// percentages and no comparable score; an unplayed board carries nothing.
#include "core/scoring/board_scores.h"

#include <algorithm>

#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"

namespace tavolario {

void loadBoardScores(ScoreTables& s, const LoadedResults& results) {
    const int tables = loadedTables(results), lines = loadedLines(results);
    const int boards = loadedBoards(results), pairs = loadedPairs(results);
    for (int b = 0; b < boards; ++b) {
        for (int p = 0; p < pairs; ++p) {
            s.boardScore[b][p] = -1;
            s.boardMP[b][p] = -1;
            s.boardPercent[b][p] = -1;
        }
    }
    for (int table = 0; table < tables; ++table) {
        for (int line = 0; line < lines; ++line) {
            const BoardResult& r = results.boardResults[table][line];
            const int ns = pairIndexOf(r.nsPair, results.size.tables);
            const int ew = pairIndexOf(r.ewPair, results.size.tables);
            const int b = r.board - 1;
            if (b < 0 || b >= kMaxBoards || ns < 0 || ns >= kMaxPairIndexes || ew < 0 ||
                ew >= kMaxPairIndexes)
                continue;
            s.pairNumberOf[ns] = r.nsPair;
            s.pairNumberOf[ew] = r.ewPair;
            if (isSitOut(results, r)) continue;  // nobody played it: nothing to compare
            s.boardScore[b][ns] = r.score;
            s.boardScore[b][ew] = -r.score;
            const ScoreCode code = scoreCodeOf(r.contract, r.score);
            if (code == ScoreCode::Assigned) {
                s.boardScore[b][ns] = s.boardScore[b][ew] = -1;
                s.boardMP[b][ns] = s.boardMP[b][ew] = 0;
                s.boardPercent[b][ns] = static_cast<float>(assignedNsPercent(r.score));
                s.boardPercent[b][ew] = static_cast<float>(assignedEwPercent(r.score));
            } else if (code == ScoreCode::NotPlayed) {
                s.boardScore[b][ns] = s.boardScore[b][ew] = -1;
                s.boardMP[b][ns] = s.boardMP[b][ew] = -1;
                s.boardPercent[b][ns] = s.boardPercent[b][ew] = -1;
            }
            s.boardLine[b][ns] = 0;
            s.boardLine[b][ew] = 1;
        }
    }
}

}  // namespace tavolario
