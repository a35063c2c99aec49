// Writing the IN files: line format, dealer and vulnerability, per-table and
// per-pair layouts, and what "Salva i files del Torneo" reports.
#include "core/files/in_files.h"
#include "core/commands/tournament_commands.h"

#include <gtest/gtest.h>

#include "core/movement/generation.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::setUp;
using testing::slurp;

// Boards 17 and 32 repeat boards 1 and 16, so dealer and vulnerability follow a cycle of sixteen
// boards. The vulnerabilities come back as the strings "true" and "false", the same text the IN
// lines carry.
TEST(DealerAndVulnerability, FollowTheSixteenBoardCycle) {
    struct Case {
        int board;
        char dealer;
        const char* ns;
        const char* ew;
    };
    const Case cases[] = {{1, 'N', "false", "false"}, {2, 'E', "true", "false"},  {3, 'S', "false", "true"},
                          {4, 'W', "true", "true"},   {7, 'S', "true", "true"},   {9, 'N', "false", "true"},
                          {13, 'N', "true", "true"},  {16, 'W', "false", "true"}, {17, 'N', "false", "false"},
                          {32, 'W', "false", "true"}};
    for (const Case& c : cases) {
        EXPECT_EQ(dealerOf(c.board), c.dealer) << c.board;
        EXPECT_EQ(nsVulnerableOf(c.board), c.ns) << c.board;
        EXPECT_EQ(ewVulnerableOf(c.board), c.ew) << c.board;
    }
    // The line is table, board, North-South pair, East-West pair, then dealer and both
    // vulnerabilities. Here the first argument 1 is written as 2, and board 7 takes S, true, true
    // from the cycle above.
    EXPECT_EQ(inLine(1, MovementEntry{7, 3, 104}), "2,7,3,104,S,true,true");
}

// Per-table mode is left off, so both layouts are written: one IN_T file per table and one IN_n
// file per pair.
TEST(SaveTournamentFiles, PerPairModeWritesBothLayoutsWithCrLf) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "3", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    t->setup.tournamentFolder = folder.text();
    ASSERT_TRUE(saveTournamentFiles(*t, ui));
    // Table 1 plays boards 1 to 3 with pair 1 against 101, 103 and 102. Each line carries its
    // board's dealer and vulnerability and ends with CR LF.
    EXPECT_EQ(slurp(folder.path() / "IN_T1.txt"),
              "1,1,1,101,N,false,false\r\n1,2,1,103,E,true,false\r\n"
              "1,3,1,102,S,false,true\r\n");
    // IN_2 holds pair 2's lines, here all at table 2, starting with board 2 and ending with board
    // 1.
    EXPECT_EQ(slurp(folder.path() / "IN_2.txt"),
              "2,2,2,102,E,true,false\r\n2,3,2,101,S,false,true\r\n"
              "2,1,2,103,N,false,false\r\n");
    // Pairs 4 to 6 have no line in this movement, yet each still gets its own file, created empty.
    for (const char* empty : {"IN_4.txt", "IN_5.txt", "IN_6.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.path() / empty));
        EXPECT_EQ(slurp(folder.path() / empty), "");
    }
    EXPECT_TRUE(t->setup.inFilesSaved);
    EXPECT_EQ(ui.messages.back(), (Message{"I Files del Torneo sono stati salvati", "AVVISO"}));
    // No IN_7 is written, so the per-pair files stop at pair 6.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "IN_7.txt"));
}

TEST(SaveTournamentFiles, PerTableModeWritesOnlyTableFiles) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.perTable = true;
    t->setup.extendRounds = true;
    setUp(*t, "Howell std", "3", "2", "4");
    ASSERT_TRUE(runHowellStd(t->setup, ui));
    t->setup.tournamentFolder = folder.text();
    ASSERT_TRUE(saveTournamentFiles(*t, ui));
    const std::string table1 = slurp(folder.path() / "IN_T1.txt");
    // Eleven line ends in table 1's file. One of them is board 10, pairs 1 and 3, dealer E, both
    // sides vulnerable.
    EXPECT_EQ(std::count(table1.begin(), table1.end(), '\n'), 11);
    EXPECT_NE(table1.find("1,10,1,3,E,true,true\r\n"), std::string::npos);
    // In per-table mode no per-pair file such as IN_1 appears.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "IN_1.txt"));
}

TEST(SaveTournamentFiles, FailuresShowTheirMessageAloneAndLeaveTheFlag) {
    auto t = freshTournament();
    RecordingDialogs ui;
    EXPECT_FALSE(saveTournamentFiles(*t, ui));
    // With no movement generated, the error is the only message shown and the saved flag stays
    // false.
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Torneo non generato", "ERRORE"}}));
    EXPECT_FALSE(t->setup.inFilesSaved);

    setUp(*t, "Mitchell", "5", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    // Cleared so that only the save's own messages are compared below.
    ui.messages.clear();
    // The first file opened, IN_T1, fails in the missing folder. The message names it and no other
    // message follows.
    t->setup.tournamentFolder = "/nonexistent-folder-of-tavolario/";
    EXPECT_FALSE(saveTournamentFiles(*t, ui));
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Apertura file: /nonexistent-folder-of-tavolario/IN_T1.txt (la cartella non esiste)",
                   "ERRORE"}}));
    EXPECT_FALSE(t->setup.inFilesSaved);
}

TEST(SaveTournamentFiles, ReplacesAnOldFileWhole) {
    ScratchFolder folder;
    // The old IN_T1 is 5000 bytes of 'x', so any byte of it left past the new content would show
    // up in the search for 'x' below.
    testing::spit(folder.path() / "IN_T1.txt", std::string(5000, 'x'));
    auto t = freshTournament();
    RecordingDialogs ui(true);
    setUp(*t, "Mitchell", "5", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    t->setup.perTable = true;
    t->setup.tournamentFolder = folder.text();
    ASSERT_TRUE(saveTournamentFiles(*t, ui));
    // 25 bytes is exactly the first line "1,1,1,101,N,false,false" plus its CR LF.
    EXPECT_EQ(slurp(folder.path() / "IN_T1.txt").substr(0, 25), "1,1,1,101,N,false,false\r\n");
    EXPECT_EQ(slurp(folder.path() / "IN_T1.txt").find('x'), std::string::npos);
    ASSERT_EQ(ui.questions.size(), 1u);  // the old file was another movement's: it was kept aside
}

}  // namespace
}  // namespace tavolario
