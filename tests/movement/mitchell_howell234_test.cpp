// Mitchell and "Howell 234" movements as the IN files and scorecards read them.
#include <gtest/gtest.h>

#include <set>

#include "core/movement/generation.h"
#include "core/movement/movement_queries.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::RecordingDialogs;
using testing::setUp;

// Expected board and pairs at one table and slot.
struct Seen {
    int board, ns, ew;
};

// Table and slot are counted from zero, in the lookup and in the failure messages alike.
void expectEntry(const Tournament& t, int table, int slot, Seen expected) {
    const MovementEntry& e = t.setup.movement.table[table][slot];
    EXPECT_EQ(e.board, expected.board) << "table " << table << " slot " << slot;
    EXPECT_EQ(e.nsPair, expected.ns) << "table " << table << " slot " << slot;
    EXPECT_EQ(e.ewPair, expected.ew) << "table " << table << " slot " << slot;
}

// Five tables: NS pairs 1 to 5 stay, EW pairs start at 101. In slot 1 pair 101 has moved from
// table 1 to table 2 with board 3, while table 1 gets board 2 and pair 105. EW pairs go one table
// up and boards one table down. The odd count shows one confirmation, and the rounds field is
// written back as "5".
TEST(Mitchell, OddTablesRotateEastWestUpAndBoardsDown) {
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "5", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    EXPECT_EQ(t->setup.movement.size, (MovementSize{5, 10, 5, 1, 5}));
    expectEntry(*t, 0, 0, {1, 1, 101});
    expectEntry(*t, 4, 0, {5, 5, 105});
    expectEntry(*t, 0, 1, {2, 1, 105});
    expectEntry(*t, 1, 1, {3, 2, 101});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Il Torneo è stato generato");
    EXPECT_EQ(t->setup.rounds, "5");
}

// Six tables play five rounds with no message. Pair 101 sits at tables 1, 2, 3, 5 and 6, jumping
// table 4, so pair 1 never meets 104 and meets 103 and 102 last.
TEST(Mitchell, EvenTablesSkipOnceHalfWay) {
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "6", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    EXPECT_EQ(t->setup.movement.size, (MovementSize{6, 12, 5, 1, 6}));
    EXPECT_TRUE(ui.messages.empty());
    const int opponents[] = {101, 106, 105, 103, 102};
    for (int r = 0; r < 5; ++r)
        expectEntry(*t, 0, r, {r + 1, 1, opponents[r]});
    const int tablesOf101[] = {0, 1, 2, 4, 5};
    for (int r = 0; r < 5; ++r) {
        const auto seat = findPairInRound(t->setup.movement, 101, r);
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->table, tablesOf101[r]);
        EXPECT_EQ(seat->side, "EW");
    }
}

// 24 tables make 23 rounds, 46 slots. Slot 45, the second board of the last round at table 24,
// holds board (23+22) mod 24 × 2 + 2 = 44, and slot 47, past the movement, holds board 0.
TEST(Mitchell, TwentyFourTablesOfTwoBoardsFillFortyEightSlots) {
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "24", "2");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    EXPECT_EQ(t->setup.movement.size.rounds, 23);
    expectEntry(*t, 23, 45, {(23 + 22) % 24 * 2 + 2, 24, t->setup.movement.table[23][45].ewPair});
    EXPECT_EQ(t->setup.movement.table[23][47].board, 0);
}

// Regenerating with 5 tables writes 5 × 2 = 10 slots, 0 to 9, so slot 10 keeps the board left
// there by the 7-table movement.
TEST(Mitchell, PreviousEntriesBeyondTheNewMovementStay) {
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "7", "2");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    const MovementEntry beyond = t->setup.movement.table[0][10];
    setUp(*t, "Mitchell", "5", "2");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    EXPECT_EQ(t->setup.movement.table[0][10].board, beyond.board);
}

// Two tables make 4 pairs, 3 rounds and 12 boards. Pair 4 stays NS at table 1 throughout, and
// table 2 plays each round's four boards from the third on, (2+k) mod 4: boards 3, 4, 1, 2 in
// round 1.
TEST(Howell234, TwoTablesFourBoardsIsTheWorkedRoundRobin) {
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Howell 234", "2", "4");
    ASSERT_TRUE(generateHowell234(t->setup, ui));
    EXPECT_EQ(t->setup.movement.size, (MovementSize{2, 4, 3, 4, 12}));
    for (int k = 0; k < 4; ++k) {
        expectEntry(*t, 0, k, {k + 1, 4, 1});
        expectEntry(*t, 1, k, {(2 + k) % 4 + 1, 3, 2});
        expectEntry(*t, 0, 4 + k, {k + 5, 4, 3});
        expectEntry(*t, 1, 4 + k, {(2 + k) % 4 + 5, 2, 1});
        expectEntry(*t, 0, 8 + k, {k + 9, 4, 2});
        expectEntry(*t, 1, 8 + k, {(2 + k) % 4 + 9, 1, 3});
    }
    EXPECT_EQ(ui.messages.back().text, "Il Torneo è stato generato");
}

// Reads only the first slot of each round, r × B, where each table's starting board is checked.
TEST(Howell234, EveryPairMeetsEveryOtherOnce) {
    const std::pair<const char*, const char*> sizes[] = {{"3", "4"}, {"4", "5"}, {"3", "9"}};
    for (const auto& [tables, boards] : sizes) {
        auto t = freshTournament();
        RecordingDialogs ui;
        setUp(*t, "Howell 234", tables, boards);
        ASSERT_TRUE(generateHowell234(t->setup, ui));
        const int T = t->setup.movement.size.tables, B = t->setup.movement.size.boardsPerRound;
        std::set<std::pair<int, int>> met;
        for (int r = 0; r < t->setup.movement.size.rounds; ++r) {
            for (int table = 0; table < T; ++table) {
                const MovementEntry& e = t->setup.movement.table[table][r * B];
                met.insert({std::min(e.nsPair, e.ewPair), std::max(e.nsPair, e.ewPair)});
                // Each table starts at its own board of the round's set.
                EXPECT_EQ(e.board, (B / T * table) % B + r * B + 1);
            }
        }
        // T tables hold 2T pairs, so everyone meeting everyone gives 2T(2T−1)/2 = T(2T−1) distinct
        // meetings, 15 for 3 tables.
        EXPECT_EQ(met.size(), static_cast<size_t>(T * (2 * T - 1)));
    }
}

}  // namespace
}  // namespace tavolario
