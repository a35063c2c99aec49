// Loading the board scores. A comparable score is the points of a played
// board (a passed-out board counts as 0); an assigned result carries its
// percentages and no comparable score; an unplayed board carries nothing.
#include "core/scoring/board_scores.h"

#include <algorithm>

#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"

namespace tavolario {
namespace {

// The points a weighted result shows: the weighted average, to the nearest 10.
int weightedAverage(const std::vector<ScorePart>& parts) {
    int sum = 0;
    for (const ScorePart& part : parts)
        sum += part.percent * part.score;
    const int tens = sum >= 0 ? (sum + 500) / 1000 : -((-sum + 500) / 1000);
    return tens * 10;
}

// A split or weighted score in place of its table's score: each line
// compared on its own points, or on the shares of a weighted result.
void loadSplitScore(ScoreTables& s, const LoadedResults& results, const SplitScore& split) {
    const int ns = pairIndexOf(split.nsPair, results.size.tables);
    const int ew = pairIndexOf(split.ewPair, results.size.tables);
    const int b = split.board - 1;
    if (b < 0 || b >= loadedBoards(results) || ns < 0 || ns >= kMaxPairIndexes || ew < 0 ||
        ew >= kMaxPairIndexes)
        return;
    const char mark = *splitScoreMark(split);
    for (const bool eastWest : {false, true}) {
        const int p = eastWest ? ew : ns;
        s.boardScore[b][p] = weightedAverage(lineParts(split, eastWest));
        s.boardMP[b][p] = s.boardPercent[b][p] = -1;
        s.boardLine[b][p] = eastWest ? 1 : 0;
        s.boardMark[b][p] = mark;
    }
    if (split.kind == SplitKind::Weighted) s.weighted.push_back({b, ns, ew, split.parts});
}

}  // namespace

void loadBoardScores(ScoreTables& s, const LoadedResults& results) {
    const int tables = loadedTables(results), lines = loadedLines(results);
    const int boards = loadedBoards(results), pairs = loadedPairs(results);
    for (int b = 0; b < boards; ++b) {
        for (int p = 0; p < pairs; ++p) {
            s.boardScore[b][p] = -1;
            s.boardMP[b][p] = -1;
            s.boardPercent[b][p] = -1;
            s.boardMark[b][p] = 0;
        }
    }
    s.weighted.clear();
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
    for (const SplitScore& split : results.splitScores)
        loadSplitScore(s, results, split);
}

}  // namespace tavolario
