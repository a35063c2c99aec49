// The "Howell std" search: the worked examples, the added three-table round,
// and which sizes find a movement and which fail with which messages.
#include "core/movement/howell_std.h"

#include <gtest/gtest.h>

#include <set>

#include "core/files/in_files.h"
#include "core/movement/generation.h"
#include "core/movement/movement_check.h"
#include "core/movement/movement_queries.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::setUp;

// Takes tables, rounds, boards in that order, while setUp takes tables, boards, rounds; the
// callers below follow this helper's order.
std::unique_ptr<Tournament> howell(const std::string& tables, const std::string& rounds,
                                   const std::string& boards) {
    auto t = freshTournament();
    setUp(*t, "Howell std", tables, boards, rounds);
    return t;
}

// Expected board and pair numbers at one table in a round.
struct Seat {
    int board, ns, ew;
};

// Compares only the round's first slot at each table, found with firstSlotOfRound; table index 0
// is reported as table 1.
void expectRound(const Tournament& t, int round, const std::vector<Seat>& tables) {
    const int slot = firstSlotOfRound(t.setup.movement, round);
    for (size_t table = 0; table < tables.size(); ++table) {
        const MovementEntry& e = t.setup.movement.table[table][slot];
        EXPECT_EQ(e.board, tables[table].board) << "table " << table + 1;
        EXPECT_EQ(e.nsPair, tables[table].ns) << "table " << table + 1;
        EXPECT_EQ(e.ewPair, tables[table].ew) << "table " << table + 1;
    }
}

// runHowellStd fills the setup, and a separate searchHowellStd run with the same sizes exposes the
// search state: 8 attempts, plus three chosen pairings with their offsets.
TEST(HowellStd, FourTablesSevenRoundsIsTheWorkedExample) {
    auto t = howell("4", "7", "1");
    // Without this flag the summary table stays empty, as the five-table test checks.
    t->setup.showSummaryTable = true;
    RecordingDialogs ui;
    ASSERT_TRUE(runHowellStd(t->setup, ui, HowellMethod::Literal));
    EXPECT_TRUE(ui.messages.empty());
    QuietWatch watch;
    const HowellOutcome outcome = searchHowellStd(4, 1, 7, watch, HowellMethod::Literal);
    const HowellSearch& s = outcome.search;
    EXPECT_EQ(s.searchAttempts, 8);
    const Pairing chosen[] = {{3, 6}, {7, 2}, {4, 5}};
    const int offsets[] = {2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.chosen[i].ns, chosen[i].ns);
        EXPECT_EQ(s.chosen[i].ew, chosen[i].ew);
        EXPECT_EQ(s.offsets[i], offsets[i]);
    }
    // Rows are boards and columns are rounds; each cell is "NS-EW", or empty where the board is
    // not played. In round 1 the cells read 1-8 on board 1, 4-5 on board 2, 7-2 on board 3 and 3-6
    // on board 5, the same seats expectRound checks below. Pair 8 plays board k in round k.
    const std::vector<std::vector<std::string>> expected = {
        {"", "1", "2", "3", "4", "5", "6", "7"},       {"1", "1-8", "", "", "6-2", "", "5-7", "3-4"},
        {"2", "4-5", "2-8", "", "", "7-3", "", "6-1"}, {"3", "7-2", "5-6", "3-8", "", "", "1-4", ""},
        {"4", "", "1-3", "6-7", "4-8", "", "", "2-5"}, {"5", "3-6", "", "2-4", "7-1", "5-8", "", ""},
        {"6", "", "4-7", "", "3-5", "1-2", "6-8", ""}, {"7", "", "", "5-1", "", "4-6", "2-3", "7-8"},
    };
    EXPECT_EQ(t->setup.summaryTable, expected);
    expectRound(*t, 0, {{2, 4, 5}, {3, 7, 2}, {5, 3, 6}, {1, 1, 8}});
    EXPECT_EQ(t->setup.movement.size, (MovementSize{4, 8, 7, 1, 7}));
}

// Four starting lines, pairings and offsets here, against three for four tables; showSummaryTable
// is left off, so no summary table is built.
TEST(HowellStd, FiveTablesSixRoundsHasThreeStationaryPairs) {
    auto t = howell("5", "6", "1");
    RecordingDialogs ui;
    ASSERT_TRUE(runHowellStd(t->setup, ui, HowellMethod::Literal));
    QuietWatch watch;
    const HowellOutcome outcome = searchHowellStd(5, 1, 6, watch, HowellMethod::Literal);
    const HowellSearch& s = outcome.search;
    EXPECT_EQ(s.searchAttempts, 4);
    const Pairing starts[] = {{9, 3}, {8, 4}, {7, 5}, {1, 2}};
    const Pairing chosen[] = {{9, 2}, {8, 6}, {7, 3}, {4, 5}};
    const int offsets[] = {1, 4, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.startingLines[i].ns, starts[i].ns);
        EXPECT_EQ(s.startingLines[i].ew, starts[i].ew);
        EXPECT_EQ(s.chosen[i].ns, chosen[i].ns);
        EXPECT_EQ(s.chosen[i].ew, chosen[i].ew);
        EXPECT_EQ(s.offsets[i], offsets[i]);
    }
    expectRound(*t, 0, {{2, 8, 6}, {3, 4, 5}, {4, 7, 3}, {5, 9, 2}, {1, 1, 10}});
    EXPECT_TRUE(t->setup.summaryTable.empty());
}

// Both runs share the first four rounds. With extendRounds the count becomes 7. Slots 8 to 10,
// after the 4 × 2 original slots, hold three one-board rounds: each table keeps its pairs (1-3,
// 2-4, 5-6) while boards 9, 10 and 11 pass from table to table.
TEST(HowellStd, ThreeTablesFourRoundsWithAndWithoutTheAddedRound) {
    for (const bool extend : {false, true}) {
        auto t = howell("3", "4", "2");
        t->setup.extendRounds = extend;
        RecordingDialogs ui;
        ASSERT_TRUE(runHowellStd(t->setup, ui));
        expectRound(*t, 0, {{3, 3, 4}, {5, 5, 2}, {1, 1, 6}});
        // A round's boards sit in consecutive slots: table 1 plays board 3 in slot 0 and board 4
        // in slot 1.
        EXPECT_EQ(t->setup.movement.table[0][1].board, 4);
        EXPECT_EQ(t->setup.movement.size.rounds, extend ? 7 : 4);
        EXPECT_EQ(t->setup.movement.addedRound, extend);
        // The added-round checks apply only to the extended run.
        if (!extend) continue;
        const Seat added[3][3] = {{{10, 1, 3}, {11, 1, 3}, {9, 1, 3}},
                                  {{11, 2, 4}, {9, 2, 4}, {10, 2, 4}},
                                  {{9, 5, 6}, {10, 5, 6}, {11, 5, 6}}};
        for (int table = 0; table < 3; ++table) {
            for (int k = 0; k < 3; ++k) {
                const MovementEntry& e = t->setup.movement.table[table][8 + k];
                EXPECT_EQ(e.board, added[table][k].board);
                EXPECT_EQ(e.nsPair, added[table][k].ns);
                EXPECT_EQ(e.ewPair, added[table][k].ew);
            }
        }
    }
}

// With three boards a round the extension request has no effect: 4 rounds and no added round.
TEST(HowellStd, AddedRoundOnlyForTwoBoardsPerRound) {
    auto t = howell("3", "4", "3");
    t->setup.extendRounds = true;
    RecordingDialogs ui;
    ASSERT_TRUE(runHowellStd(t->setup, ui));
    EXPECT_EQ(t->setup.movement.size.rounds, 4);
    EXPECT_FALSE(t->setup.movement.addedRound);
}

// Even tables fail with one message at rounds equal to tables, and with two messages at one round
// more. 3 tables fail at 5 rounds, and 4 tables at 5 and 6 rounds. 5 tables at 8 rounds give only
// the second message. Each failure returns false.
TEST(HowellStd, SizesThatFailGiveTheSearchMessages) {
    const std::vector<Message> horizontalEnd = {{"FINE ROTAZ. ORIZZ.", "AVVISO"},
                                                {"SOLUZIONE ORIZ. NON TROVATA", "AVVISO"}};
    const std::vector<Message> noSolution = {{"SOLUZIONE NON TROVATA", "AVVISO"}};
    const std::vector<Message> horizontalOnly = {{"SOLUZIONE ORIZ. NON TROVATA", "AVVISO"}};
    struct Case {
        int tables, rounds;
        const std::vector<Message>* messages;
    };
    const Case cases[] = {
        {3, 5, &horizontalEnd}, {4, 4, &noSolution},    {6, 6, &noSolution},      {8, 8, &noSolution},
        {10, 10, &noSolution},  {12, 12, &noSolution},  {4, 5, &horizontalEnd},   {4, 6, &horizontalEnd},
        {6, 7, &horizontalEnd}, {8, 9, &horizontalEnd}, {10, 11, &horizontalEnd}, {5, 8, &horizontalOnly},
    };
    for (const Case& c : cases) {
        auto t = howell(std::to_string(c.tables), std::to_string(c.rounds), "1");
        RecordingDialogs ui;
        EXPECT_FALSE(runHowellStd(t->setup, ui)) << c.tables << " tables " << c.rounds << " rounds";
        EXPECT_EQ(ui.messages, *c.messages) << c.tables << " tables " << c.rounds << " rounds";
    }
}

// A found movement: every pair plays every round, meets nobody twice, no two
// tables share a board set in a round and no pair plays a board set twice.
void expectSoundMovement(const Tournament& t) {
    // Reads slot r as round r, which holds only with one board a round, the case its caller
    // passes.
    const int T = t.setup.movement.size.tables, R = t.setup.movement.size.rounds,
              P = t.setup.movement.size.pairs;
    // Each meeting is keyed with the smaller pair number first, so 3 v 6 and 6 v 3 are one entry.
    std::set<std::pair<int, int>> met;
    // One set across all rounds and both sides, so a pair meeting the same board again, at NS or
    // EW, fails the insert.
    std::set<std::pair<int, int>> pairAndBoard;
    for (int r = 0; r < R; ++r) {
        std::set<int> seated, boards;
        for (int table = 0; table < T; ++table) {
            const MovementEntry& e = t.setup.movement.table[table][r];
            EXPECT_TRUE(seated.insert(e.nsPair).second && seated.insert(e.ewPair).second);
            EXPECT_TRUE(boards.insert(e.board).second);
            EXPECT_TRUE(met.insert({std::min(e.nsPair, e.ewPair), std::max(e.nsPair, e.ewPair)}).second);
            EXPECT_TRUE(pairAndBoard.insert({e.nsPair, e.board}).second);
            EXPECT_TRUE(pairAndBoard.insert({e.ewPair, e.board}).second);
        }
        // T tables seat 2T, so every pair plays each round only if all P pairs were seated.
        EXPECT_EQ(static_cast<int>(seated.size()), P);
    }
}

// The sizes that succeed complement the failures. 3 tables succeed at 3 and 4 rounds and 4 tables
// only at 7. Odd tables from 5 to 11 succeed at every count from T to 2T−1, except 5 tables at 8.
// Even tables from 6 to 12 succeed from T+2 rounds.
TEST(HowellStd, SizesThatSucceedGiveSoundMovements) {
    std::vector<std::pair<int, int>> sizes = {{3, 3}, {3, 4}, {4, 7}};
    for (int T = 5; T <= 11; T += 2) {
        for (int R = T; R <= 2 * T - 1; ++R) {
            if (T != 5 || R != 8) sizes.push_back({T, R});
        }
    }
    for (int T = 6; T <= 12; T += 2) {
        for (int R = T + 2; R <= 2 * T - 1; ++R)
            sizes.push_back({T, R});
    }
    for (const auto& [tables, rounds] : sizes) {
        auto t = howell(std::to_string(tables), std::to_string(rounds), "1");
        RecordingDialogs ui;
        ASSERT_TRUE(runHowellStd(t->setup, ui)) << tables << " tables " << rounds << " rounds";
        EXPECT_TRUE(ui.messages.empty());
        expectSoundMovement(*t);
    }
}

// ui.cancel answers the stop question, which both long searches reach. Stopping shows "Ricerca
// interrotta" alone and leaves no generated movement.
TEST(HowellStd, InterruptedSearchCountsAsNotFound) {
    struct Case {
        const char *tables, *rounds;
        HowellMethod method;
    };
    // Searches long enough to ask whether to stop.
    for (const Case& c : {Case{"12", "12", HowellMethod::Literal}, Case{"24", "37", HowellMethod::Fast}}) {
        auto t = howell(c.tables, c.rounds, "1");
        RecordingDialogs ui;
        ui.cancel = true;
        EXPECT_FALSE(runHowellStd(t->setup, ui, c.method)) << c.tables;
        EXPECT_EQ(ui.messages, (std::vector<Message>{{"Ricerca interrotta", "AVVISO"}})) << c.tables;
        EXPECT_FALSE(t->setup.movement.generated());
    }
}

// Sizes on which the literal search takes more than a second (most of them
// hours or more).
bool literalIsSlow(int tables, int rounds) {
    // The 28 sizes skipped by the literal comparison; four of them have 24 tables.
    static const std::set<std::pair<int, int>> slow = {
        {12, 13}, {14, 14}, {14, 15}, {16, 16}, {16, 17}, {16, 28}, {17, 30}, {18, 18}, {18, 19}, {18, 32},
        {19, 34}, {20, 20}, {20, 21}, {20, 36}, {21, 34}, {21, 38}, {22, 22}, {22, 23}, {22, 36}, {22, 40},
        {23, 24}, {23, 25}, {23, 38}, {23, 42}, {24, 24}, {24, 25}, {24, 40}, {24, 44}};
    return slow.count({tables, rounds}) != 0;
}

// The optimised builds sweep every number of rounds; the sanitized build,
// ten times slower, checks the memory of both searches on every number of
// tables with its fewest, middle and most rounds, where the stores are
// used at their edges.
#ifdef TAVOLARIO_SANITIZED
constexpr bool kEveryRound = false;
#else
constexpr bool kEveryRound = true;
#endif

// With the full sweep off, 7 tables checks 7, (3·7−1)/2 = 10 and 13 rounds.
bool sweeps(int tables, int rounds) {
    return kEveryRound || rounds == tables || rounds == (3 * tables - 1) / 2 || rounds == 2 * tables - 1;
}

// From first to last tables, every number of rounds the program accepts:
// the fast search gives the literal search's outcome (result, messages,
// starting lines, pairings, offsets) wherever the literal one answers
// within a second, and a sound movement everywhere it finds one. Counts the
// sizes compared and the sound movements found.
void compareSearches(int first, int last, int& compared, int& sound) {
    QuietWatch watch;
    for (int tables = first; tables <= last; ++tables) {
        for (int rounds = tables; rounds <= 2 * tables - 1; ++rounds) {
            if (!sweeps(tables, rounds)) continue;
            SCOPED_TRACE(std::to_string(tables) + " tables " + std::to_string(rounds) + " rounds");
            // The fast search runs first on every swept size, including the sizes too slow for the
            // literal one.
            const HowellOutcome fast = searchHowellStd(tables, 1, rounds, watch, HowellMethod::Fast);
            // A found movement is also built through runHowellStd, written as CRLF IN_T files in
            // memory, read back and checked, so the sound count covers the path from search to
            // files.
            if (fast.result == HowellOutcome::Result::Found) {
                auto t = howell(std::to_string(tables), std::to_string(rounds), "1");
                RecordingDialogs quiet;
                ASSERT_TRUE(runHowellStd(t->setup, quiet));
                MemoryFiles files;
                for (int table = 0; table < tables; ++table) {
                    std::string bytes;
                    for (const std::string& line : inFileLines(t->setup.movement, table))
                        bytes += line + "\r\n";
                    files.files["IN_T" + std::to_string(table + 1) + ".txt"] = bytes;
                }
                const std::optional<LoadedResults> back = readInFiles(files, quiet);
                ASSERT_TRUE(back.has_value());
                EXPECT_EQ(movementProblems(*back), std::vector<std::string>{});
                ++sound;
            }
            // Slow sizes stop here: they can add to sound but never to compared.
            if (literalIsSlow(tables, rounds)) continue;
            const HowellOutcome literal = searchHowellStd(tables, 1, rounds, watch, HowellMethod::Literal);
            // Result and end of rotation must agree even when nothing is found.
            ASSERT_EQ(fast.result, literal.result);
            ASSERT_EQ(fast.endOfRotation, literal.endOfRotation);
            ++compared;
            if (fast.result != HowellOutcome::Result::Found) continue;
            const HowellSearch& a = literal.search;
            const HowellSearch& b = fast.search;
            // Compares the a.L starting lines, pairings and offsets as one tuple per line, so a
            // failure names the line.
            for (int i = 0; i < a.L; ++i) {
                ASSERT_EQ(std::tie(a.startingLines[i].ns, a.startingLines[i].ew, a.chosen[i].ns,
                                   a.chosen[i].ew, a.offsets[i]),
                          std::tie(b.startingLines[i].ns, b.startingLines[i].ew, b.chosen[i].ns,
                                   b.chosen[i].ew, b.offsets[i]))
                    << "line " << i;
            }
            // Then every grid cell, over gridRows rows and R columns.
            for (int row = 0; row < a.gridRows; ++row) {
                for (int column = 0; column < a.R; ++column) {
                    ASSERT_EQ(a.grid[row][column].ns, b.grid[row][column].ns);
                    ASSERT_EQ(a.grid[row][column].ew, b.grid[row][column].ew);
                }
            }
        }
    }
}

// Every size the program accepts, in two parts that the test runner can run
// side by side, the 24 tables taking as long as all the others: 297 sizes,
// 28 too slow for the literal search, and more than 250 sound movements.
TEST(HowellStd, TheFastSearchGivesExactlyTheLiteralOutcomeUpTo23Tables) {
    // Tables 3 to 23 each accept T round counts, 3+4+…+23 = 273 sizes. 24 of the 28 slow sizes
    // fall in that range, leaving 249 compared.
    int compared = 0, sound = 0;
    compareSearches(3, 23, compared, sound);
    // The counts hold only for the full sweep, so the sanitized build, with three counts a table,
    // stops after the per-size checks.
    if (HasFatalFailure() || !kEveryRound) return;
    EXPECT_EQ(compared, 273 - 24);
    EXPECT_GT(sound, 228);
}

// 24 tables accept 24 round counts, four of them slow, so 20 are compared; 22 of the 24 find a
// movement.
TEST(HowellStd, TheFastSearchGivesExactlyTheLiteralOutcomeFor24Tables) {
    int compared = 0, sound = 0;
    compareSearches(24, 24, compared, sound);
    if (HasFatalFailure() || !kEveryRound) return;
    EXPECT_EQ(compared, 24 - 4);
    EXPECT_EQ(sound, 22);
}

// The messages of a failed search come from its outcome in the literal order.
TEST(HowellStd, FailuresShowTheMessagesOfTheLiteralSearch) {
    // All three sizes are on the slow list. 12/13 and 24/25 give the two horizontal-search
    // messages, and 24/24 gives the single one, as the smaller sizes do in the earlier failure
    // test.
    struct Case {
        const char *tables, *rounds;
        std::vector<Message> messages;
    };
    const Case cases[] = {
        {"12", "13", {{"FINE ROTAZ. ORIZZ.", "AVVISO"}, {"SOLUZIONE ORIZ. NON TROVATA", "AVVISO"}}},
        {"24", "24", {{"SOLUZIONE NON TROVATA", "AVVISO"}}},
        {"24", "25", {{"FINE ROTAZ. ORIZZ.", "AVVISO"}, {"SOLUZIONE ORIZ. NON TROVATA", "AVVISO"}}},
    };
    for (const Case& c : cases) {
        auto t = howell(c.tables, c.rounds, "1");
        RecordingDialogs ui;
        EXPECT_FALSE(runHowellStd(t->setup, ui));
        EXPECT_EQ(ui.messages, c.messages) << c.tables << "/" << c.rounds;
    }
}

}  // namespace
}  // namespace tavolario
