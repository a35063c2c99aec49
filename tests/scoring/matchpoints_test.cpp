// Matchpoints, Neuberg, Voti and the ranking sort on small hand-made boards.
#include "core/scoring/matchpoints.h"

#include <gtest/gtest.h>

#include "core/reports/formatting.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/rankings.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;

// A Howell-numbered tournament: table t seats NS pair t + 1 and EW pair tables + t + 1.
struct Boards {
    // t must stay declared before e: members are initialized in declaration order, and e refers to
    // the evening inside the tournament t holds.
    std::unique_ptr<Tournament> t = freshTournament();
    Evening& e = testing::editEvening(*t);  // built here, board by board
    int tables;
    Boards(int tables, int boards) : tables(tables) {
        // Two pairs a table, so pair indexes 0 to tables − 1 are North-South and tables to 2 ×
        // tables − 1 East-West, as play numbers them; each test picks Neuberg through score.
        e.results.size = {tables, 2 * tables, 1, boards, boards, boards};
        t->setup.neuberg = false;
    }
    // Puts the score of a board played at a table (contract "4♠"; "" for assigned or not played).
    void play(int table, int board, int score, const std::string& contract = "4♠") {
        // Each table plays board b on its line b − 1, so one board's results sit on the same line
        // at every table.
        BoardResult& r = e.results.boardResults[table][board - 1];
        // Clearing the slot first drops any field left from an earlier play of the same board at
        // this table.
        r = BoardResult{};
        r.board = static_cast<int16_t>(board);
        r.nsPair = static_cast<int16_t>(table + 1);
        r.ewPair = static_cast<int16_t>(tables + table + 1);
        r.contract = contract;
        r.score = static_cast<int16_t>(score);
    }
    void score(bool neuberg) {
        t->setup.neuberg = neuberg;
        computeMatchpoints(t->scores, t->evening->results, t->setup.neuberg);
        computeVoti(t->scores, t->evening->results);
    }
    // Pair indexes are 0-based: pair n's figures are at index n − 1.
    float mp(int board, int pair) const { return t->scores.boardMP[board - 1][pair]; }
    float percent(int board, int pair) const { return t->scores.boardPercent[board - 1][pair]; }
    float voti(int board, int pair) const { return t->scores.boardVoti[board - 1][pair]; }
};

// The top is 2 × (4 − 1) = 6. Table 1's 420 beats 170 and 50 and ties table 2: 5 matchpoints,
// 83.33 %. East-West at table 3, −170, beats the two −420s: 4, 66.67 %.
TEST(Matchpoints, TwoForEveryScoreBeatenOneForEveryTie) {
    Boards b(4, 1);
    const int scores[] = {420, 420, 170, 50};
    for (int table = 0; table < 4; ++table)
        b.play(table, 1, scores[table]);
    b.score(false);
    const float mp[] = {5, 5, 2, 0, 1, 1, 4, 6};
    const float percent[] = {83.33f, 83.33f, 33.33f, 0, 16.67f, 16.67f, 66.67f, 100};
    for (int p = 0; p < 8; ++p) {
        EXPECT_FLOAT_EQ(b.mp(1, p), mp[p]) << p;
        EXPECT_NEAR(b.percent(1, p), percent[p], 0.005) << p;
    }
}

// Seven tables give a top of 12. On board 2 with six results the best beats five, 10 matchpoints;
// Neuberg makes it (10 + 1) × 7 / 6 − 1 = 11.8333, 98.61 %. With one result it is (0 + 1) × 7 − 1
// = 6, 50 %.
TEST(Matchpoints, NeubergScalesABoardPlayedFewerTimes) {
    struct Case {
        int tablesOnBoard2;
        bool neuberg;
        float bestMp;
        float bestPercent;
    };
    const Case cases[] = {
        {6, true, 11.8333f, 98.61f}, {6, false, 10, 83.33f}, {1, true, 6, 50}, {1, false, 0, 0},
        {7, true, 12, 100},          {7, false, 12, 100},
    };
    for (const Case& c : cases) {
        Boards b(7, 2);
        for (int table = 0; table < 7; ++table)
            b.play(table, 1, 100 * table);
        // Tables from tablesOnBoard2 on get score 0 with no contract, which counts as not played.
        for (int table = 0; table < 7; ++table) {
            if (table < c.tablesOnBoard2)
                b.play(table, 2, 600 - 10 * table);
            else
                b.play(table, 2, 0, "");
        }
        b.score(c.neuberg);
        EXPECT_NEAR(b.mp(2, 0), c.bestMp, 0.001) << c.tablesOnBoard2 << " " << c.neuberg;
        EXPECT_NEAR(b.percent(2, 0), c.bestPercent, 0.005) << c.tablesOnBoard2 << " " << c.neuberg;
    }
}

// Each board has one played result, so the top is 0: the played pairs checked get 100, and table
// 2's North-South, who did not play board 1, get −1.
TEST(Matchpoints, TopZeroGivesEveryComparableScoreAHundred) {
    Boards b(2, 2);
    b.play(0, 1, 420);
    b.play(1, 1, 0, "");
    b.play(1, 2, -50);
    b.play(0, 2, 0, "");
    b.score(true);
    EXPECT_FLOAT_EQ(b.percent(1, 0), 100);
    EXPECT_FLOAT_EQ(b.percent(1, 2), 100);
    EXPECT_FLOAT_EQ(b.percent(1, 1), -1);
    EXPECT_FLOAT_EQ(b.percent(2, 3), 100);
}

TEST(Voti, BringsBothLinesToOneLevelAndAveragesFifty) {
    // A single result on a board gives both of its pairs 50.
    Boards one(1, 1);
    one.play(0, 1, -100);
    one.score(false);
    EXPECT_FLOAT_EQ(one.voti(1, 0), 50);
    EXPECT_FLOAT_EQ(one.voti(1, 1), 50);

    Boards same(3, 1);
    for (int table = 0; table < 3; ++table)
        same.play(table, 1, 420);
    same.score(false);
    for (int p = 0; p < 6; ++p)
        EXPECT_FLOAT_EQ(same.voti(1, p), 50);

    Boards mixed(4, 1);
    const int scores[] = {420, 420, 170, -50};
    for (int table = 0; table < 4; ++table)
        mixed.play(table, 1, scores[table]);
    mixed.score(false);
    float sum = 0;
    for (int p = 0; p < 8; ++p)
        sum += mixed.voti(1, p);
    EXPECT_NEAR(sum / 8, 50, 1e-4);
    // NS average 240 and EW average -240: EW rise by 480 to 60, 60, 310, 530; lo is -50.
    EXPECT_NEAR(mixed.voti(1, 3), 0, 1e-4);
    // Shifted up by 50, the eight scores sum to 2320, 1160 for each line; scaling by 8 × 50 / 2320
    // makes their mean 50, and this pair's 530 becomes 580.
    EXPECT_NEAR(mixed.voti(1, 7), 580.0 * 8 * 50 / 2320, 1e-3);
}

TEST(Voti, AssignedResultsAndBoardsWithoutComparableScores) {
    Boards b(2, 2);
    b.play(0, 1, 420);
    b.play(1, 1, 16040, "");
    b.play(0, 2, 16040, "");
    b.play(1, 2, 0, "");
    b.score(false);
    // The assigned 60/40 on board 1 at table 2: no matchpoints, its percentages as marks.
    EXPECT_FLOAT_EQ(b.mp(1, 1), 0);
    EXPECT_FLOAT_EQ(b.percent(1, 1), 60);
    EXPECT_FLOAT_EQ(b.voti(1, 1), 60);
    EXPECT_FLOAT_EQ(b.voti(1, 3), 40);
    // Pair 1's 420 is board 1's only played score, so, as on the one-table board, it gets 50.
    EXPECT_FLOAT_EQ(b.voti(1, 0), 50);
    // Board 2 has no comparable score: only the assigned marks, -1 for the unplayed table.
    EXPECT_FLOAT_EQ(b.voti(2, 0), 60);
    EXPECT_FLOAT_EQ(b.voti(2, 2), 40);
    EXPECT_FLOAT_EQ(b.voti(2, 1), -1);
    EXPECT_FLOAT_EQ(b.voti(2, 3), -1);
    const Standing& pair1 = b.t->scores.standings[0];
    // (50 + 60) / 2: each board counts once in the average.
    EXPECT_FLOAT_EQ(pair1.votiAverage, 55);
    EXPECT_FLOAT_EQ(pair1.percent, 80);  // 100 on board 1, 60 assigned on board 2
    // Neither board has a score to beat, so no matchpoints are earned.
    EXPECT_FLOAT_EQ(pair1.mpTotal, 0);
}

TEST(Rankings, ExchangeSortKeepsItsOwnOrderOfTies) {
    struct Case {
        std::vector<float> keys;
        std::vector<int32_t> order;
    };
    // These are the orders the exchange sort gives ties, not index order: in the first case index
    // 2 comes before 1, in the second 1 comes before 2.
    const Case cases[] = {
        {{5, 6, 6, 7}, {3, 2, 1, 0}}, {{5, 7, 7}, {1, 2, 0}}, {{}, {}}, {{0, 0, 3}, {2, 1, 0}}};
    for (const Case& c : cases) {
        std::vector<int32_t> order(c.keys.size());
        sortDescending(static_cast<int>(c.keys.size()), c.keys.data(), order.data());
        EXPECT_EQ(order, c.order);
    }
}

TEST(Rankings, RowsShowBothRankingsAsTheWindowDoes) {
    // Pair 1's 420 beats pair 2's 170: 2 matchpoints, the top, 100 %.
    Boards b(2, 1);
    b.play(0, 1, 420);
    b.play(1, 1, 170);
    b.e.names[0] = " Rossi - Bianchi";
    b.score(false);
    const auto mp = rankingRows(rankedPairs(*b.t, false), false);
    // A heading row and one row for each of the four pairs.
    ASSERT_EQ(mp.size(), 5u);
    EXPECT_EQ(mp[0], (RankingRow{"Posiz.", "Id Coppia", "        Nomi coppia", "Pti MP", " Perc"}));
    EXPECT_EQ(mp[1], (RankingRow{"1", "1", " Rossi - Bianchi", " 2.00", "100.00"}));
    const auto voti = rankingRows(rankedPairs(*b.t, true), true);
    // Voti rows show dashes in the matchpoint column, in the heading and in pair rows alike.
    EXPECT_EQ(voti[0][3], "   ---");
    EXPECT_EQ(voti[0][4], " Voti");
    EXPECT_EQ(voti[1][3], "   ---");
    EXPECT_EQ(shortestDecimal(101), "101");
    // twoDecimals pads to five characters, so 7.5 gets a leading space.
    EXPECT_EQ(twoDecimals(7.5f), " 7.50");
    EXPECT_EQ(twoDecimals(58.333f), "58.33");
}

}  // namespace
}  // namespace tavolario
