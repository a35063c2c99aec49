// Totals per pair and the exchange sort that ranks them.
#include "core/scoring/rankings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"

namespace tavolario {
namespace {

// Sums the values other than -1 of one pair over the boards; count gets how many.
float sumOver(const BoardPairTable<float>& table, int pair, int boards, int& count) {
    float sum = 0;
    count = 0;
    for (int b = 0; b < boards; ++b) {
        if (table[b][pair] == -1) continue;
        sum += table[b][pair];
        ++count;
    }
    return sum;
}

// The boards of a pair, by board number, whose result is of a kind.
std::string boardList(const std::vector<int>& boards) {
    std::string list;
    for (const int board : boards)
        list += (list.empty() ? "" : ",") + std::to_string(board);
    return list;
}

}  // namespace

std::string rankingNote(const LoadedResults& results, int pair) {
    std::vector<int> assigned, split, weighted;
    for (int table = 0; table < loadedTables(results); ++table) {
        for (int line = 0; line < loadedLines(results); ++line) {
            const BoardResult& r = results.boardResults[table][line];
            if (r.board == 0 || (r.nsPair != pair && r.ewPair != pair) || isSitOut(results, r)) continue;
            if (const SplitScore* given = splitScoreAt(results.splitScores, table + 1, r.board))
                (given->kind == SplitKind::Split ? split : weighted).push_back(r.board);
            else if (scoreCodeOf(r.contract, r.score) == ScoreCode::Assigned)
                assigned.push_back(r.board);
        }
    }
    std::string note;
    for (const auto& [word, boards] : {std::pair<const char*, std::vector<int>*>{"arb.", &assigned},
                                       {"div.", &split},
                                       {"pond.", &weighted}}) {
        if (boards->empty()) continue;
        std::sort(boards->begin(), boards->end());
        note += (note.empty() ? "" : "; ") + std::string(word) + " " + boardList(*boards);
    }
    return note;
}

void totalMatchpoints(ScoreTables& s, const LoadedResults& results) {
    std::array<float, kMaxPairIndexes> keys{};
    for (int q = 0; q < loadedPairs(results); ++q) {
        Standing& standing = s.standings[q];
        standing.pairNumber = static_cast<float>(s.pairNumberOf[q]);
        int count = 0;
        standing.mpTotal = sumOver(s.boardMP, q, loadedBoards(results), count);
        const float percentSum = sumOver(s.boardPercent, q, loadedBoards(results), count);
        standing.percent = count > 0 ? percentSum / static_cast<float>(count) : 0;
        standing.penalty = 0;
        // A penalty comes off the pair's matchpoints, and off its percentage
        // as those matchpoints over the tops of the boards it played.
        for (const Penalty& penalty : results.penalties) {
            if (pairIndexOf(penalty.pair, results.size.tables) != q) continue;
            const float mp = static_cast<float>(penaltyMatchpoints(penalty.amount, s.top).value_or(0));
            standing.penalty += mp;
            standing.mpTotal -= mp;
            if (count > 0 && s.top > 0) standing.percent -= mp * 100 / (s.top * static_cast<float>(count));
        }
        keys[q] = standing.percent;
    }
    sortDescending(loadedPairs(results), keys.data(), s.orderByMP.data());
}

void totalVoti(ScoreTables& s, const LoadedResults& results) {
    std::array<float, kMaxPairIndexes> keys{};
    for (int q = 0; q < loadedPairs(results); ++q) {
        Standing& standing = s.standings[q];
        standing.pairNumber = static_cast<float>(s.pairNumberOf[q]);
        int count = 0;
        const float sum = sumOver(s.boardVoti, q, loadedBoards(results), count);
        standing.votiAverage = count > 0 ? sum / static_cast<float>(count) : 0;
        // A board's marks run on the scale of its percentages (50 the
        // average, 100 about a top): a penalty takes off the Voti average
        // the same part of a top, over the boards played, as it takes off
        // the percentage.
        standing.votiPenalty = 0;
        for (const Penalty& penalty : results.penalties) {
            if (pairIndexOf(penalty.pair, results.size.tables) != q || count == 0 || s.top <= 0) continue;
            const float mp = static_cast<float>(penaltyMatchpoints(penalty.amount, s.top).value_or(0));
            standing.votiPenalty += mp * 100 / (s.top * static_cast<float>(count));
        }
        standing.votiAverage -= standing.votiPenalty;
        keys[q] = standing.votiAverage;
    }
    sortDescending(loadedPairs(results), keys.data(), s.orderByVoti.data());
}

void sortDescending(int n, const float* keys, int32_t* order) {
    for (int i = 0; i < n; ++i)
        order[i] = i;
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (keys[order[i]] < keys[order[j]]) std::swap(order[i], order[j]);
        }
    }
}

std::vector<RankedPair> rankedPairs(const Tournament& t, bool byVoti) {
    const ScoreTables& s = t.scores;
    const LoadedResults& results = t.evening->results;
    // The absent pair of an odd evening never played: it is not ranked.
    const int absent = results.absentPair != 0 ? pairIndexOf(results.absentPair, results.size.tables) : -1;
    std::vector<RankingList> lists{RankingList::All};
    if (results.twoWinners) lists = {RankingList::NorthSouth, RankingList::EastWest};
    std::vector<RankedPair> ranked;
    for (const RankingList list : lists) {
        const size_t first = ranked.size();
        int position = 0;
        for (int k = 0; k < loadedPairs(t); ++k) {
            const int q = byVoti ? s.orderByVoti[k] : s.orderByMP[k];
            if (q == absent) continue;
            const Standing& standing = s.standings[q];
            const bool eastWest = isMitchellEastWest(static_cast<int>(standing.pairNumber));
            if ((list == RankingList::NorthSouth && eastWest) || (list == RankingList::EastWest && !eastWest))
                continue;
            ranked.push_back({++position, q, standing.pairNumber, t.evening->names[q], standing.mpTotal,
                              standing.percent, standing.votiAverage, list, false,
                              byVoti ? standing.votiPenalty : standing.penalty,
                              rankingNote(results, static_cast<int>(standing.pairNumber))});
        }
        // Pairs whose figure as shown (two decimals) is the same share the
        // place, and the next place skips: 1, 2, 2, 4.
        for (size_t k = first + 1; k < ranked.size(); ++k) {
            const auto shown = [byVoti](const RankedPair& p) {
                char figure[32];
                std::snprintf(figure, sizeof figure, "%.2f",
                              static_cast<double>(byVoti ? p.votiAverage : p.percent));
                return std::string(figure);
            };
            if (shown(ranked[k]) != shown(ranked[k - 1])) continue;
            ranked[k].position = ranked[k - 1].position;
            ranked[k].shared = ranked[k - 1].shared = true;
        }
    }
    return ranked;
}

}  // namespace tavolario
