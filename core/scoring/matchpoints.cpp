// Matchpoints: two for every score beaten on the same line, one for every
// tie, scaled to the largest field by Neuberg when switched on; the top is
// the same for every board. Voti: both lines raised to the higher average,
// shifted to start from the lowest score and rescaled to average 50.
#include "core/scoring/matchpoints.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/scoring/board_scores.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/rankings.h"

namespace tavolario {
namespace {

// The pairs with a comparable score on a board and line, by pair index.
std::vector<int> fieldOf(const ScoreTables& s, int board, int line, int pairs) {
    std::vector<int> field;
    for (int p = 0; p < pairs; ++p) {
        if (s.boardScore[board][p] != -1 && s.boardLine[board][p] == line) field.push_back(p);
    }
    return field;
}

// The scores a pair is compared on: its one score in full, or each share
// of a weighted result, as its line scored it.
std::vector<ScorePart> comparedScores(const ScoreTables& s, int board, int p) {
    for (const WeightedTable& w : s.weighted) {
        if (w.board != board || (w.ns != p && w.ew != p)) continue;
        std::vector<ScorePart> parts = w.parts;
        if (w.ew == p) {
            for (ScorePart& part : parts)
                part.score = -part.score;
        }
        return parts;
    }
    return {{100, s.boardScore[board][p]}};
}

// Two for the better score, one for the same: between two weighted
// results, each share against each, by the product of their shares.
double comparison(const std::vector<ScorePart>& mine, const std::vector<ScorePart>& theirs) {
    double points = 0;
    for (const ScorePart& a : mine) {
        for (const ScorePart& b : theirs) {
            const double share = a.percent * b.percent / 10000.0;
            if (a.score > b.score) points += 2 * share;
            if (a.score == b.score) points += share;
        }
    }
    return points;
}

// A weighted result is matchpointed share by share, as if each were the
// table's result, and gets the weighted sum; every other table is compared
// with each share and gets the weighted sum of those comparisons. A split
// result needs nothing more: each line already holds its own score.
void scoreBoardLine(ScoreTables& s, const std::vector<int>& field, int board, int expected, bool neuberg) {
    const double top = 2.0 * (expected - 1);
    const int n = static_cast<int>(field.size());
    std::vector<std::vector<ScorePart>> scores;
    for (const int p : field)
        scores.push_back(comparedScores(s, board, p));
    for (size_t i = 0; i < field.size(); ++i) {
        double raw = 0;
        for (size_t j = 0; j < field.size(); ++j) {
            if (i != j) raw += comparison(scores[i], scores[j]);
        }
        const double mp = neuberg ? (raw + 1) * expected / n - 1 : raw;
        s.boardMP[board][field[i]] = static_cast<float>(mp);
        s.boardPercent[board][field[i]] = static_cast<float>(top != 0 ? mp * 100 / top : 100);
    }
}

void votiOfBoard(ScoreTables& s, int b, int pairs) {
    std::vector<int64_t> v(pairs, 0);
    std::vector<bool> taking(pairs, false);
    int64_t sum[2] = {0, 0};
    int c = 0;
    for (int p = 0; p < pairs; ++p) {
        if (s.boardScore[b][p] == -1) continue;
        v[p] = s.boardScore[b][p];
        taking[p] = true;
        sum[s.boardLine[b][p] == 1 ? 1 : 0] += v[p];
        ++c;
    }
    const int n = c / 2;
    if (n == 0) return;  // no table has a comparable score: no marks of its own
    const float average[2] = {static_cast<float>(sum[0]) / n, static_cast<float>(sum[1]) / n};
    const int lower = average[0] >= average[1] ? 1 : 0;
    const double raise = static_cast<double>(average[1 - lower]) - static_cast<double>(average[lower]);
    int64_t lo = 10000, hi = -10000;
    for (int p = 0; p < pairs; ++p) {
        if (!taking[p]) continue;
        if ((s.boardLine[b][p] == 1 ? 1 : 0) == lower)
            v[p] = static_cast<int64_t>(std::trunc(static_cast<double>(v[p]) + raise));
        lo = std::min(lo, v[p]);
        hi = std::max(hi, v[p]);
    }
    if (lo == hi) lo = -1;
    int64_t total = 0;
    for (int p = 0; p < pairs; ++p) {
        if (!taking[p]) continue;
        v[p] -= lo;
        total += v[p];
    }
    if (total <= 0) return;
    for (int p = 0; p < pairs; ++p) {
        s.boardVoti[b][p] =
            taking[p] ? static_cast<float>(static_cast<double>(v[p] * c * 50) / total) : -1.0f;
    }
}

// The most combinations of shares the Voti of one board are worked out
// for; past it (many weighted results on one board) each weighted result
// counts as its weighted average.
constexpr int kMaxVotiCombinations = 4096;

// The Voti of a board with weighted results: worked out for every
// combination of their shares, as if those were the tables' results, each
// pair getting the sum of its marks weighted by the combination's share.
void votiWithShares(ScoreTables& s, int b, int pairs) {
    std::vector<const WeightedTable*> tables;
    int combinations = 1;
    for (const WeightedTable& w : s.weighted) {
        if (w.board != b || w.parts.empty()) continue;
        tables.push_back(&w);
        combinations *= static_cast<int>(w.parts.size());
        if (combinations > kMaxVotiCombinations) break;
    }
    if (tables.empty() || combinations > kMaxVotiCombinations) {
        votiOfBoard(s, b, pairs);
        return;
    }
    std::vector<int32_t> shown(static_cast<size_t>(pairs));
    for (int p = 0; p < pairs; ++p)
        shown[static_cast<size_t>(p)] = s.boardScore[b][p];
    std::vector<double> sum(static_cast<size_t>(pairs), 0);
    std::vector<bool> marked(static_cast<size_t>(pairs), false);
    for (int c = 0; c < combinations; ++c) {
        double share = 1;
        int rest = c;
        for (const WeightedTable* w : tables) {
            const ScorePart& part = w->parts[static_cast<size_t>(rest) % w->parts.size()];
            rest /= static_cast<int>(w->parts.size());
            s.boardScore[b][w->ns] = part.score;
            s.boardScore[b][w->ew] = -part.score;
            share *= part.percent / 100.0;
        }
        for (int p = 0; p < pairs; ++p)
            s.boardVoti[b][p] = -1;
        votiOfBoard(s, b, pairs);
        for (int p = 0; p < pairs; ++p) {
            if (s.boardVoti[b][p] == -1) continue;
            sum[static_cast<size_t>(p)] += share * s.boardVoti[b][p];
            marked[static_cast<size_t>(p)] = true;
        }
    }
    for (int p = 0; p < pairs; ++p) {
        s.boardScore[b][p] = shown[static_cast<size_t>(p)];
        s.boardVoti[b][p] =
            marked[static_cast<size_t>(p)] ? static_cast<float>(sum[static_cast<size_t>(p)]) : -1.0f;
    }
}

}  // namespace

namespace {

// Average-plus and Average-minus by the Laws: once the real results are
// scored, an assigned 60 % becomes the greater of 60 % and the pair's own
// percentage on its boards with a real result, an assigned 40 % the lesser.
// A pair with no real result keeps what was assigned.
void adjustByPairAverage(ScoreTables& s, int boards, int pairs) {
    for (int p = 0; p < pairs; ++p) {
        double sum = 0;
        int played = 0;
        for (int b = 0; b < boards; ++b) {
            if (s.boardScore[b][p] == -1 || s.boardPercent[b][p] < 0) continue;
            sum += s.boardPercent[b][p];
            ++played;
        }
        if (played == 0) continue;
        const float own = static_cast<float>(sum / played);
        for (int b = 0; b < boards; ++b) {
            // An assigned result: no comparable score, its percentage set.
            if (s.boardScore[b][p] != -1 || s.boardPercent[b][p] < 0) continue;
            float& percent = s.boardPercent[b][p];
            if (percent == 60) percent = std::max(60.0f, own);
            if (percent == 40) percent = std::min(40.0f, own);
        }
    }
}

// Scores every board among the comparable scores it has, against a field of
// at least fieldAtLeast pairs a line.
void scoreMatchpoints(ScoreTables& s, const LoadedResults& results, int fieldAtLeast, bool neuberg) {
    loadBoardScores(s, results);
    const int boards = loadedBoards(results), pairs = loadedPairs(results);
    // fields[line][board]: the pairs compared with each other.
    std::vector<std::vector<int>> fields[2];
    int expected = fieldAtLeast;
    for (int line = 0; line < 2; ++line) {
        for (int b = 0; b < boards; ++b) {
            fields[line].push_back(fieldOf(s, b, line, pairs));
            expected = std::max(expected, static_cast<int>(fields[line].back().size()));
        }
    }
    for (int line = 0; line < 2; ++line) {
        for (int b = 0; b < boards; ++b)
            scoreBoardLine(s, fields[line][b], b, expected, neuberg);
    }
    if (results.adjustedByAverage) adjustByPairAverage(s, boards, pairs);
    s.top = static_cast<float>(2 * (expected - 1));
    totalMatchpoints(s, results);
}

}  // namespace

void computeMatchpoints(ScoreTables& s, const LoadedResults& results, bool neuberg) {
    scoreMatchpoints(s, results, 0, neuberg);
}

void computeProvisionalMatchpoints(ScoreTables& s, const LoadedResults& results, bool neuberg) {
    if (eveningStatus(results).complete()) {
        computeMatchpoints(s, results, neuberg);
        return;
    }
    // Still in play: every board against the field it will have (the most
    // tables the movement plays a board at), Neuberg for the results missing.
    const int boards = loadedBoards(results);
    std::vector<int> tablesOf(static_cast<size_t>(boards), 0);
    for (int table = 0; table < loadedTables(results); ++table) {
        for (int line = 0; line < loadedLines(results); ++line) {
            const BoardResult& r = results.boardResults[table][line];
            const int b = r.board - 1;
            if (b >= 0 && b < boards && !isSitOut(results, r)) ++tablesOf[static_cast<size_t>(b)];
        }
    }
    const int field = tablesOf.empty() ? 0 : *std::max_element(tablesOf.begin(), tablesOf.end());
    scoreMatchpoints(s, results, field, true);
}

void computeVoti(ScoreTables& s, const LoadedResults& results) {
    const int boards = loadedBoards(results), pairs = loadedPairs(results);
    for (int b = 0; b < boards; ++b) {
        for (int p = 0; p < pairs; ++p)
            s.boardVoti[b][p] = -1;
        votiWithShares(s, b, pairs);
        for (int p = 0; p < pairs; ++p) {
            if (s.boardScore[b][p] == -1 && s.boardPercent[b][p] != 0)
                s.boardVoti[b][p] = s.boardPercent[b][p];
        }
    }
    totalVoti(s, results);
}

}  // namespace tavolario
