/*
 * Tests the rules that run when the director changes a setup field: movement kind, tables, boards
 * per round and rounds, each rewriting the derived text fields of t.setup. expectDerived compares
 * all six derived fields at once. Other tests check the start-up defaults, a rule stopped midway
 * by a ConversionError, and the two option toggles with their messages.
 */
#include "core/state/setup_rules.h"
#include "core/commands/setup_commands.h"

#include <gtest/gtest.h>

#include "core/state/conversion.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::RecordingDialogs;

// The six setup fields a rule may rewrite, held as the text the window fields show.
struct Derived {
    std::string tables, boardsPerRound, rounds, pairs, handsPlayed, boardsUsed;
};

void expectDerived(const Tournament& t, const Derived& d) {
    EXPECT_EQ(t.setup.tables, d.tables);
    EXPECT_EQ(t.setup.boardsPerRound, d.boardsPerRound);
    EXPECT_EQ(t.setup.rounds, d.rounds);
    EXPECT_EQ(t.setup.pairs, d.pairs);
    EXPECT_EQ(t.setup.handsPlayed, d.handsPlayed);
    EXPECT_EQ(t.setup.boardsUsed, d.boardsUsed);
}

TEST(StartUp, FillsTheDefaultsAndTheProgramFolders) {
    auto t = freshTournament();
    const std::string sep = folderSeparator();
    EXPECT_EQ(t->programFolder, "/gare");
    EXPECT_EQ(t->tournamentsFolder, "/gare" + sep + "Tornei" + sep);
    EXPECT_EQ(t->helpFilePath, "/gare" + sep + "Help" + sep + "DEZUVURUVADER.HLP");
    EXPECT_EQ(t->setup.tournamentFolder, "/gare" + sep + "Tornei" + sep);
    EXPECT_EQ(t->setup.movementKind, "Howell std");
    // Start-up derives a Howell std of 5 tables: 10 pairs and 9 rounds of 2 boards, so 9 × 2 = 18
    // hands played and 18 boards used.
    expectDerived(*t, {"5", "2", "9", "10", "18", "18"});
    EXPECT_EQ(t->setup.roundsValue, 9);
    EXPECT_FALSE(t->setup.perTable);
    EXPECT_TRUE(t->setup.neuberg);
    EXPECT_FALSE(t->evening->outRead || t->setup.inFilesSaved || t->setup.showSummaryTable ||
                 t->setup.extendRounds);
    // Nothing is generated or read at start-up: the movement size is default and the three result
    // sizes sum to zero.
    EXPECT_EQ(t->setup.movement.size, MovementSize{});
    EXPECT_EQ(
        t->evening->results.size.tables + t->evening->results.size.pairs + t->evening->results.size.boards,
        0);
    EXPECT_EQ(t->setup.tablesChoices.substr(0, 4), "3\n4\n");
}

// With "/" as program folder, the separator is added after the folder's own "/", so the
// tournaments folder begins with two separators.
TEST(StartUp, AtTheRootTheJoinedPathsHoldADoubledSeparator) {
    Tournament t;
    startUp(t, "/");
    const std::string sep = folderSeparator();
    EXPECT_EQ(t.tournamentsFolder, "/" + sep + "Tornei" + sep);
}

TEST(SetupRules, MovementKindAndTablesDeriveTheOtherFields) {
    struct Case {
        const char* kind;
        const char* tables;  // empty: the kind's own default
        Derived expected;
    };
    // Worked cases: a Mitchell of 8 tables has 16 pairs and 7 rounds of 4 boards, 28 hands. A
    // Howell 234 of 5 tables plays 9 rounds of 6 boards, 54 hands. Each kind with an empty tables
    // text keeps that kind's own defaults.
    const Case cases[] = {
        {"Mitchell", "", {"5", "4", "5", "10", "20", "20"}},
        {"Mitchell", "8", {"8", "4", "7", "16", "28", "28"}},
        {"Howell std", "7", {"7", "2", "13", "14", "26", "26"}},
        {"Howell 234", "", {"2", "6", "3", "4", "18", "18"}},
        {"Howell 234", "3", {"3", "3", "5", "6", "15", "15"}},
        {"Howell 234", "4", {"4", "4", "7", "8", "28", "28"}},
        {"Howell 234", "5", {"5", "6", "9", "10", "54", "54"}},
    };
    for (const Case& c : cases) {
        auto t = freshTournament();
        t->setup.movementKind = c.kind;
        ComboTorneoChange(t->setup);
        if (*c.tables) {
            t->setup.tables = c.tables;
            ComboTavChange(t->setup);
        }
        SCOPED_TRACE(std::string(c.kind) + " " + c.tables);
        expectDerived(*t, c.expected);
    }
}

TEST(SetupRules, Howell234ChoicesFollowTheTables) {
    auto t = freshTournament();
    t->setup.movementKind = "Howell 234";
    ComboTorneoChange(t->setup);
    // Howell 234 offers only 2 to 4 tables. The boards-per-round choices stay 3 to 7 for 3 tables
    // and also for the 5 typed past the list.
    EXPECT_EQ(t->setup.tablesChoices, "2\n3\n4");
    t->setup.tables = "3";
    ComboTavChange(t->setup);
    EXPECT_EQ(t->setup.boardsPerRoundChoices, "3\n4\n5\n6\n7");
    t->setup.tables = "5";
    ComboTavChange(t->setup);
    EXPECT_EQ(t->setup.boardsPerRoundChoices, "3\n4\n5\n6\n7");
}

TEST(SetupRules, EmptyKindOnlyRecomputesTheDerivedFields) {
    auto t = freshTournament();
    t->setup.rounds = "7";  // typed without running its rule
    t->setup.movementKind = "";
    // An empty kind keeps the movement but still recomputes from the rounds typed: 7 rounds of 2
    // boards give 14 hands, and roundsValue follows to 7.
    ComboTorneoChange(t->setup);
    EXPECT_EQ(t->setup.tablesChoices.substr(0, 1), "3");
    expectDerived(*t, {"5", "2", "7", "10", "14", "14"});
    EXPECT_EQ(t->setup.roundsValue, 7);
}

TEST(SetupRules, RoundsAndBoardsPerRoundRulesLeaveRoundsValueAlone) {
    auto t = freshTournament();
    t->setup.boardsPerRound = "3";
    ComboBxTChange(t->setup);
    // 3 boards a round over the default 9 rounds give 27 hands and 27 boards used.
    EXPECT_EQ(t->setup.handsPlayed, "27");
    EXPECT_EQ(t->setup.boardsUsed, "27");
    t->setup.boardsPerRound = "2";
    // writeRoundsField recomputes hands from the typed 11 rounds (11 × 2 = 22) but leaves
    // roundsValue at the 9 set earlier.
    writeRoundsField(t->setup, "11");
    EXPECT_EQ(t->setup.handsPlayed, "22");
    EXPECT_EQ(t->setup.boardsUsed, "22");
    EXPECT_EQ(t->setup.roundsValue, 9);
    // An empty rounds text neither throws nor changes the hands already derived.
    writeRoundsField(t->setup, "");
    EXPECT_EQ(t->setup.handsPlayed, "22");
}

TEST(SetupRules, ConversionErrorStopsTheRuleWhereItStands) {
    auto t = freshTournament();
    t->setup.tables = "";
    // An empty tables text throws before any other field is written, so only tables shows the
    // change.
    EXPECT_THROW(ComboTavChange(t->setup), ConversionError);
    expectDerived(*t, {"", "2", "9", "10", "18", "18"});

    // The rounds rule inside the tables rule stops the tables rule as well,
    // after the fields it had already written.
    t->setup.movementKind = "Howell 234";
    t->setup.boardsPerRound = "x";
    t->setup.tables = "5";
    EXPECT_THROW(ComboTavChange(t->setup), ConversionError);
    // Pairs already reads 10 for 5 tables when the conversion of "x" stops the rule. Rounds 9,
    // hands 18 and roundsValue 9 are what start-up left.
    EXPECT_EQ(t->setup.pairs, "10");
    EXPECT_EQ(t->setup.rounds, "9");
    EXPECT_EQ(t->setup.handsPlayed, "18");
    EXPECT_EQ(t->setup.roundsValue, 9);
}

TEST(Options, ToggleTheirCaptionsAndTellOnlyWhenSwitchedOn) {
    auto t = freshTournament();
    RecordingDialogs ui;
    MostraTabella1Click(t->setup, ui);
    // Clicked twice, the option ends off. The single message comes from the click that switched it
    // on.
    MostraTabella1Click(t->setup, ui);
    EXPECT_FALSE(t->setup.showSummaryTable);
    EXPECT_EQ(showTableCaption(t->setup), "Mostra Tabella");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "NOTIFICA");
    EstendiTurni1Click(t->setup, ui);
    // The extension message names a Howell of 3 tables, 4 rounds and 2 boards a round, not the 5
    // tables and 9 rounds that start-up set.
    EXPECT_EQ(extendRoundsCaption(t->setup), "Togli Estensione");
    EXPECT_EQ(
        ui.messages.back().text,
        "Al torneo Howell con 3 tavoli, 4 turni e 2 boards per turno viene aggiunto un turno con 3 boards");
}

}  // namespace
}  // namespace tavolario
