// The evenings clubs really have, generated, played by the simulated tables
// and ranked: an odd number of pairs, a Mitchell switched in its last
// rounds, a Mitchell with two winners. Each ranking is checked against
// matchpoints worked out here from the results, board by board.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/commands/evening.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/evening_settings_file.h"
#include "core/movement/movement_check.h"
#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingDialogs;
using testing::ScratchFolder;

struct Case {
    const char* name;
    const char* kind;
    const char* tables;
    const char* boardsPerRound;
    const char* rounds;
    const char* pairs;  // empty: two a table
    const char* switchRounds;
    bool twoWinners;
    int absentPair;
    int rankedPairs;
};

const Case kCases[] = {
    {"Mitchell7Tables13Pairs", "Mitchell", "7", "2", "", "13", "", false, 7, 13},
    {"Mitchell8Tables15Pairs", "Mitchell", "8", "2", "", "15", "", false, 8, 15},
    {"Howell5Tables9Pairs", "Howell std", "5", "2", "9", "9", "", false, 10, 9},
    {"MitchellSwitched2Rounds", "Mitchell", "7", "2", "", "", "2", false, 0, 14},
    {"MitchellTwoWinners", "Mitchell", "6", "3", "", "", "", true, 0, 12},
};

// Percentages worked out from the results alone: on every board each line
// compares its score with the others of the same line (2 for a better score,
// 1 for a tie), scaled by Neuberg to the largest field; a pair's percentage
// is the average over the boards it played.
std::map<int, std::pair<double, int>> percentagesByHand(const LoadedResults& r) {
    struct Play {
        int ns, ew, score;
    };
    std::map<int, std::vector<Play>> boards;
    for (int table = 0; table < r.size.tables; ++table) {
        for (int line = 0; line < r.size.boardsPerTable; ++line) {
            const BoardResult& b = r.boardResults[table][line];
            if (b.board == 0 || b.nsPair == r.absentPair || b.ewPair == r.absentPair) continue;
            boards[b.board].push_back({b.nsPair, b.ewPair, b.score});
        }
    }
    size_t field = 0;
    for (const auto& [board, plays] : boards)
        field = std::max(field, plays.size());
    const double top = 2.0 * (static_cast<double>(field) - 1);
    std::map<int, std::pair<double, int>> sums;  // pair -> (sum of percentages, boards)
    for (const auto& [board, plays] : boards) {
        const double n = static_cast<double>(plays.size());
        for (const Play& p : plays) {
            double ns = 0, ew = 0;
            for (const Play& q : plays) {
                if (&p == &q) continue;
                ns += p.score > q.score ? 2 : p.score == q.score ? 1 : 0;
                ew += -p.score > -q.score ? 2 : p.score == q.score ? 1 : 0;
            }
            const auto add = [&](int pair, double raw) {
                const double mp = (raw + 1) * static_cast<double>(field) / n - 1;
                sums[pair].first += mp * 100 / top;
                ++sums[pair].second;
            };
            add(p.ns, ns);
            add(p.ew, ew);
        }
    }
    std::map<int, std::pair<double, int>> percentages;
    for (const auto& [pair, sum] : sums)
        percentages[pair] = {sum.first / sum.second, sum.second};
    return percentages;
}

class ClubEvening : public ::testing::TestWithParam<Case> {};

TEST_P(ClubEvening, IsPlayedAndRankedRight) {
    const Case& c = GetParam();
    ScratchFolder folder;
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, c.kind, c.tables, c.boardsPerRound, c.rounds);
    t->setup.pairs = *c.pairs ? c.pairs : t->setup.pairs;
    t->setup.switchRounds = c.switchRounds;
    t->setup.twoWinners = c.twoWinners;
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    ASSERT_TRUE(sim::playTournament({folder.text(), 11, false, true}, ui));
    ASSERT_TRUE(rankByMatchpoints(*t, ui)) << (ui.messages.empty() ? "" : ui.messages.back().text);

    const LoadedResults& results = t->evening->results;
    EXPECT_EQ(results.absentPair, c.absentPair);
    EXPECT_EQ(movementKindText(results.kind), std::string(c.kind));
    // The sit-outs are neither played nor missing: the evening is complete.
    const EveningStatus status = eveningStatus(results);
    EXPECT_TRUE(status.complete()) << status.results << " of " << status.expected;
    EXPECT_EQ(t->rankingHeading, kFinalTitle);
    EXPECT_TRUE(movementProblems(results).empty());

    const std::map<int, std::pair<double, int>> expected = percentagesByHand(results);
    const std::vector<RankedPair> ranked = rankedPairs(*t, false);
    ASSERT_EQ(ranked.size(), static_cast<size_t>(c.rankedPairs));
    std::set<int> seen;
    size_t listStart = 0;
    for (size_t k = 0; k < ranked.size(); ++k) {
        const RankedPair& p = ranked[k];
        const int pair = static_cast<int>(p.pairNumber);
        EXPECT_NE(pair, c.absentPair);
        EXPECT_TRUE(seen.insert(pair).second);
        ASSERT_TRUE(expected.count(pair)) << pair;
        EXPECT_NEAR(p.percent, expected.at(pair).first, 0.01) << "pair " << pair;
        // Within a list the places run from 1 in order of percentage; a
        // percentage shown as the one before shares its place.
        if (k > 0 && ranked[k - 1].list == p.list) {
            EXPECT_GE(ranked[k - 1].percent, p.percent);
            const bool tie = std::abs(ranked[k - 1].percent - p.percent) < 0.005;
            const int place = tie ? ranked[k - 1].position : static_cast<int>(k - listStart) + 1;
            EXPECT_EQ(p.position, place);
        } else {
            listStart = k;
            EXPECT_EQ(p.position, 1);
        }
        const bool eastWest = isMitchellEastWest(pair);
        EXPECT_EQ(p.list, !c.twoWinners ? RankingList::All
                          : eastWest    ? RankingList::EastWest
                                        : RankingList::NorthSouth);
    }
    // Each pair is ranked on the boards it played: the ones it sat out are not counted.
    if (c.absentPair != 0) {
        int fewest = results.size.boardsPerTable;
        for (const auto& [pair, figures] : expected)
            fewest = std::min(fewest, figures.second);
        EXPECT_LT(fewest, results.size.boardsPerTable);
    }
    // In the switched rounds the East-West pairs sit North-South.
    if (*c.switchRounds) {
        const int lastLine = results.size.boardsPerTable - 1;
        EXPECT_TRUE(isMitchellEastWest(results.boardResults[0][lastLine].nsPair));
        EXPECT_FALSE(isMitchellEastWest(results.boardResults[0][0].nsPair));
    }
}

INSTANTIATE_TEST_SUITE_P(Evenings, ClubEvening, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(ClubEvening, ASwitchOrTwoWinnersOutsideAMitchellIsRefused) {
    struct Refusal {
        const char* kind;
        const char* switchRounds;
        bool twoWinners;
        const char* message;
    };
    for (const Refusal& r :
         {Refusal{"Howell std", "1", false, "Il cambio di linea è solo per il Mitchell"},
          Refusal{"Howell 234", "", true, "Due vincitori solo nel Mitchell"},
          Refusal{"Mitchell", "2", true, "Un Mitchell con cambio di linea ha un solo vincitore"},
          Refusal{"Mitchell", "7", false, "Cambio di linea: al più 6 turni su 7"}}) {
        auto t = testing::freshTournament();
        RecordingDialogs ui(true);
        testing::setUp(*t, r.kind, r.kind == std::string("Howell 234") ? "3" : "7", "2", "");
        t->setup.switchRounds = r.switchRounds;
        t->setup.twoWinners = r.twoWinners;
        EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::NotGenerated) << r.message;
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.front().text, r.message);
    }
}

}  // namespace
}  // namespace tavolario

namespace tavolario {
namespace {

// A ranking of pairs with these numbers and percentages, in that order of
// pair index; twoWinners splits a Mitchell's lines.
std::unique_ptr<Tournament> rankingOf(const std::vector<std::pair<int, float>>& pairs, bool twoWinners) {
    auto t = testing::freshTournament();
    Evening& e = testing::editEvening(*t);
    e.results.size.pairs = static_cast<int>(pairs.size());
    e.results.twoWinners = twoWinners;
    std::array<float, kMaxPairIndexes> keys{};
    for (size_t q = 0; q < pairs.size(); ++q) {
        t->scores.standings[q].pairNumber = static_cast<float>(pairs[q].first);
        t->scores.standings[q].percent = keys[q] = pairs[q].second;
        t->scores.standings[q].votiAverage = 50;
    }
    sortDescending(static_cast<int>(pairs.size()), keys.data(), t->scores.orderByMP.data());
    sortDescending(static_cast<int>(pairs.size()), keys.data(), t->scores.orderByVoti.data());
    return t;
}

std::vector<int> placesOf(const std::vector<RankedPair>& ranked) {
    std::vector<int> places;
    for (const RankedPair& p : ranked)
        places.push_back(p.position);
    return places;
}

TEST(SharedPlaces, PairsShownWithTheSamePercentageShareThePlaceAndTheNextSkips) {
    // 45.833 and 45.8349 both show 45.83; 45.836 shows 45.84 and is ahead.
    auto t =
        rankingOf({{1, 61.2f}, {2, 45.833f}, {3, 45.8349f}, {4, 45.836f}, {5, 30.0f}, {6, 30.0f}}, false);
    const std::vector<RankedPair> ranked = rankedPairs(*t, false);
    EXPECT_EQ(placesOf(ranked), (std::vector<int>{1, 2, 3, 3, 5, 5}));
    EXPECT_FALSE(ranked[1].shared);
    EXPECT_TRUE(ranked[2].shared && ranked[3].shared && ranked[5].shared);
    // The results file writes the shared number in the place column.
    const std::string file = resultsFileText(ranked);
    EXPECT_NE(file.find("\r\n    3      3   "), std::string::npos);
    EXPECT_NE(file.find("\r\n    5      5   "), std::string::npos);
    EXPECT_NE(file.find("\r\n    5      6   "), std::string::npos);
    // By Voti every pair has 50: one place for all.
    EXPECT_EQ(placesOf(rankedPairs(*t, true)), (std::vector<int>(6, 1)));
}

TEST(SharedPlaces, EachListOfATwoWinnerEveningHasItsOwnPlaces) {
    auto t = rankingOf({{1, 55.0f}, {2, 55.0f}, {3, 40.0f}, {101, 70.0f}, {102, 45.0f}, {103, 45.0f}}, true);
    const std::vector<RankedPair> ranked = rankedPairs(*t, false);
    EXPECT_EQ(placesOf(ranked), (std::vector<int>{1, 1, 3, 1, 2, 2}));
    EXPECT_EQ(ranked[2].list, RankingList::NorthSouth);
    EXPECT_EQ(ranked[3].list, RankingList::EastWest);
}

}  // namespace
}  // namespace tavolario

namespace tavolario {
namespace {

// Two tables, pairs 1-2 and 3-4, three boards; on board 3 pair 1 was given
// 60 % and pair 2 40 % by the director.
LoadedResults adjustedEvening(int board2Table1Score) {
    LoadedResults r;
    r.size = {2, 4, 3, 1, 3, 3};
    const auto put = [&](int table, int line, int board, int ns, int ew, int score,
                         const std::string& contract) {
        BoardResult& b = r.boardResults[table][line];
        b.table = static_cast<int16_t>(table + 1);
        b.board = static_cast<int16_t>(board);
        b.nsPair = static_cast<int16_t>(ns);
        b.ewPair = static_cast<int16_t>(ew);
        b.score = static_cast<int16_t>(score);
        b.contract = contract;
    };
    put(0, 0, 1, 1, 2, 100, "2P");
    put(1, 0, 1, 3, 4, 50, "2P");
    put(0, 1, 2, 1, 2, static_cast<int16_t>(board2Table1Score), "2P");
    put(1, 1, 2, 3, 4, 150, "2P");
    put(0, 2, 3, 1, 2, encodeAssignedScore(60, 40), "");
    put(1, 2, 3, 3, 4, 0, "2P");
    return r;
}

TEST(AdjustedScores, AveragePlusAndMinusByThePairsOwnPercentage) {
    struct Case {
        int board2Score;  // pair 1's second board: won (200) or lost (100)
        bool byLaws;
        float pair1, pair2;  // over the three boards
    };
    // Pair 1 wins both real boards (100 %): Average-plus scores 100 %, and
    // pair 2, with 0 %, scores 0 % for its Average-minus. With one board
    // each won and lost (50 %), they score 60 % and 40 % as assigned.
    for (const Case& c :
         {Case{200, true, 100.0f, 0.0f}, Case{200, false, 260.0f / 3, 40.0f / 3},
          Case{100, true, 160.0f / 3, 140.0f / 3}, Case{100, false, 160.0f / 3, 140.0f / 3}}) {
        LoadedResults r = adjustedEvening(c.board2Score);
        r.adjustedByAverage = c.byLaws;
        ScoreTables s;
        computeMatchpoints(s, r, true);
        EXPECT_NEAR(s.standings[0].percent, c.pair1, 0.01) << c.board2Score << " " << c.byLaws;
        EXPECT_NEAR(s.standings[1].percent, c.pair2, 0.01) << c.board2Score << " " << c.byLaws;
    }
}

TEST(AdjustedScores, TheChoiceIsKeptInTheFolderAndReadBack) {
    EveningSettings s;
    s.adjustedByAverage = true;
    EXPECT_TRUE(readEveningSettings(eveningSettingsText(s)).settings.adjustedByAverage);
    EXPECT_FALSE(readEveningSettings("punteggi_arbitrali = fissi\n").settings.adjustedByAverage);
    EXPECT_EQ(readEveningSettings("punteggi_arbitrali = forse\n").problems.size(), 1u);
}

}  // namespace
}  // namespace tavolario
