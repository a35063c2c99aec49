// Reading the IN files back: sizes, movement kind, boards per round, the
// setup fields and grid rows it rebuilds, and the lines it refuses.
#include <gtest/gtest.h>

#include "core/commands/evening.h"
#include "core/commands/tournament_commands.h"
#include "core/files/in_files.h"
#include "core/movement/generation.h"
#include "core/state/conversion.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::setUp;
using testing::spit;

// Writes IN_T files whose lines are given as "board,ns,ew".
void writeTables(const ScratchFolder& folder, const std::vector<std::vector<std::string>>& tables) {
    // Table index t becomes file IN_T(t+1) and the first field t+1. Every line gets dealer N and
    // no vulnerability, whatever its board.
    for (size_t t = 0; t < tables.size(); ++t) {
        std::string bytes;
        for (const std::string& line : tables[t])
            bytes += std::to_string(t + 1) + "," + line + ",N,false,false\r\n";
        spit(folder.path() / ("IN_T" + std::to_string(t + 1) + ".txt"), bytes);
    }
}

// Table 1 changes pairs after board 4, which gives 4 boards per round, and 24 boards at 4 a round
// give 6 rounds. Six pair numbers, 1 to 6, appear across the files.
TEST(ReadInFiles, DetectsBoardsPerRoundRoundsAndKind) {
    ScratchFolder folder;
    std::vector<std::vector<std::string>> tables(3);
    for (int b = 1; b <= 4; ++b)
        tables[0].push_back(std::to_string(b) + ",1,4");
    for (int b = 5; b <= 24; ++b)
        tables[0].push_back(std::to_string(b) + ",2,5");
    tables[1] = {"5,3,6"};
    tables[2] = {"9,5,2"};
    writeTables(folder, tables);
    // Reading stops at the first missing IN_T file, so IN_T5 after the gap is ignored and three
    // tables are counted.
    spit(folder.path() / "IN_T5.txt", "5,1,1,2,N,false,false\r\n");  // after the missing IN_T4
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    ASSERT_TRUE(loadInFiles(*t, ui));
    EXPECT_EQ(t->evening->results.size.tables, 3);
    EXPECT_EQ(t->evening->results.size.pairs, 6);
    EXPECT_EQ(t->evening->results.size.boardsPerRound, 4);
    EXPECT_EQ(t->evening->results.size.boards, 24);
    EXPECT_EQ(t->evening->results.size.rounds, 6);
    // Only the evening's results receive the sizes; the setup's movement stays at zero tables.
    EXPECT_EQ(t->setup.movement.size.tables, 0);
    EXPECT_EQ(t->evening->results.kind, MovementKind::HowellStd);
    // No result has been read yet, so each declarer holds '?'.
    EXPECT_EQ(t->evening->results.boardResults[0][0].declarer, '?');
    // One header row plus a row for each of the 24 boards at each of the 3 tables, even though
    // tables 2 and 3 hold one line each.
    ASSERT_EQ(t->edit.gridRows.size(), 24u * 3 + 1);
    EXPECT_EQ(t->edit.gridRows[0][0], "Board");
    // Board and table are padded to four characters and pairs to three. The last two cells stay
    // empty until a result is read.
    EXPECT_EQ(t->edit.gridRows[1], (GridRow{"   1", "   1", "  1", "  4", "", ""}));
    // Board 5 is line 0 at table 2 and line 4 at table 1: lines come before tables.
    EXPECT_EQ(t->edit.gridRows[5], (GridRow{"   5", "   2", "  3", "  6", "", ""}));
    EXPECT_EQ(t->edit.gridRows[6], (GridRow{"   5", "   1", "  2", "  5", "", ""}));
    EXPECT_TRUE(ui.messages.empty());
    // Reading sets no movement: the IN files cannot be written back until one is generated.
    EXPECT_FALSE(saveTournamentFiles(*t, ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Torneo non generato", "ERRORE"}}));
}

// Generates and saves a per-table Mitchell, then reads its IN files into a second tournament that
// starts with a stale board number in slot 11 of table 1.
TEST(ReadInFiles, EvenMitchellTakesTheLinesTheFilesHold) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui(true);
    setUp(*t, "Mitchell", "6", "2");
    t->setup.tournamentFolder = folder.text();
    t->setup.perTable = true;
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    auto loaded = freshTournament();
    loaded->setup.tournamentFolder = folder.text();
    // Left from an earlier reading.
    loaded->evening = changedEvening(*loaded, [](Evening& e) { e.results.boardResults[0][11].board = 7; });
    // A copy of the setup, compared field by field after the reading.
    const SetupFields before = loaded->setup;
    ASSERT_TRUE(loadInFiles(*loaded, ui));
    EXPECT_EQ(loaded->evening->results.kind, MovementKind::Mitchell);
    EXPECT_EQ(loaded->evening->results.size.boards, 12);
    EXPECT_EQ(loaded->evening->results.size.boardsPerTable, 10);
    EXPECT_EQ(loaded->evening->results.size.rounds, 5);
    // Only 10 boards sit at each table here, so slot 11 holds no line and the reading clears its
    // stale 7 to 0.
    EXPECT_EQ(loaded->evening->results.boardResults[0][11].board, 0);
    // A reading never rewrites what the director set up for the next generation.
    EXPECT_EQ(loaded->setup.movementKind, before.movementKind);
    EXPECT_EQ(loaded->setup.tables, before.tables);
    EXPECT_EQ(loaded->setup.rounds, before.rounds);
}

TEST(ReadInFiles, RefusesLinesBeyondTheStores) {
    struct Case {
        std::vector<std::vector<std::string>> tables;
        std::string message;
    };
    const std::vector<std::string> good = {"1,1,2", "2,1,2", "3,3,4"};
    std::vector<std::string> fiftyLines;
    for (int i = 0; i < 50; ++i)
        fiftyLines.push_back("1,1,2");
    const Case cases[] = {
        {{good, {"50,3,4"}}, "Riga non valida: IN_T2.txt, riga 1"},
        {{good, {"0,3,4"}}, "Riga non valida: IN_T2.txt, riga 1"},
        {{good, {"1,51,4"}}, "Riga non valida: IN_T2.txt, riga 1"},
        {{good, {"1,3,126"}}, "Riga non valida: IN_T2.txt, riga 1"},
        {{good, {"1,3,0"}}, "Riga non valida: IN_T2.txt, riga 1"},
        {{good, fiftyLines}, "Riga non valida: IN_T2.txt, riga 50"},
        {{{"1,1,2"}}, "Riga non valida: IN_T1.txt, riga 1"},
        {{std::vector<std::string>(5, "1,1,2")}, ""},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        writeTables(folder, c.tables);
        auto t = freshTournament();
        RecordingDialogs ui;
        t->setup.tournamentFolder = folder.text();
        const bool read = loadInFiles(*t, ui);
        if (c.message.empty()) {
            // every line has the same pairs: boards per round 4, one round
            EXPECT_TRUE(read);
            continue;
        }
        EXPECT_FALSE(read) << c.message;
        EXPECT_EQ(ui.messages, (std::vector<Message>{{c.message, "ERRORE"}}));
    }
}

// Twenty-six tables exceed the limit of 25, and the message names the first file past it.
TEST(ReadInFiles, RefusesATwentySixthTableAndShortLines) {
    ScratchFolder folder;
    writeTables(folder, std::vector<std::vector<std::string>>(26, {"1,1,2", "2,3,4"}));
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    EXPECT_FALSE(loadInFiles(*t, ui));
    EXPECT_EQ(ui.messages.back(), (Message{"Massimo 25 tavoli: troppi files IN_T (IN_T26.txt)", "ERRORE"}));

    ScratchFolder shortLines;
    spit(shortLines.path() / "IN_T1.txt", "1,1,1,2,N,false,false\r\n1,2,3,4,N,false\r\n");
    t->setup.tournamentFolder = shortLines.text();
    EXPECT_FALSE(loadInFiles(*t, ui));
    EXPECT_EQ(ui.messages.back().text, "Riga non valida: IN_T1.txt, riga 2");
}

// A dealer of '.', nothing or two letters is refused, and so is a vulnerability of "maybe" or
// "TRUE". A valid last line is read even without its CR LF.
TEST(ReadInFiles, TakesALastLineWithoutItsLineEndAndRefusesBadDealersAndVulnerabilities) {
    struct Case {
        const char* secondLine;  // the file's last line, without a line end
        bool read;
    };
    const Case cases[] = {
        {"1,2,3,4,E,true,true", true},  {"1,2,3,4,E,true", false},       {"1,2,3,4,.,true,true", false},
        {"1,2,3,4,,true,true", false},  {"1,2,3,4,NE,true,true", false}, {"1,2,3,4,E,maybe,true", false},
        {"1,2,3,4,E,true,TRUE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondLine);
        ScratchFolder folder;
        spit(folder.path() / "IN_T1.txt", "1,1,1,2,N,false,false\r\n" + std::string(c.secondLine));
        auto t = freshTournament();
        RecordingDialogs ui;
        t->setup.tournamentFolder = folder.text();
        EXPECT_EQ(loadInFiles(*t, ui), c.read);
        if (c.read) {
            // The accepted last line adds board 2, with its own dealer E kept in slot 1 of table
            // 1.
            EXPECT_EQ(t->evening->results.size.boards, 2);
            EXPECT_EQ(t->evening->results.boardResults[0][1].dealer, 'E');
        } else {
            EXPECT_EQ(ui.messages, (std::vector<Message>{{"Riga non valida: IN_T1.txt, riga 2", "ERRORE"}}));
        }
    }
}

TEST(ReadInFiles, MissingFirstFileAndBadNumbers) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    // An empty folder fails on IN_T1, and the message holds the folder's text followed by the file
    // name.
    EXPECT_FALSE(loadInFiles(*t, ui));
    EXPECT_EQ(
        ui.messages,
        (std::vector<Message>{{"Apertura file IN: " + folder.text() + "IN_T1.txt (non esiste)", "ERRORE"}}));
    // A letter in a number field is not reported as a bad line: the conversion throws
    // ConversionError out of loadInFiles.
    spit(folder.path() / "IN_T1.txt", "1,x,1,2,N,false,false\n");
    EXPECT_THROW(loadInFiles(*t, ui), ConversionError);
}

TEST(NextField, SplitsAtCommasAndLineEnds) {
    std::string out;
    const std::string line = "12,,abc";
    // nextField copies the text up to the next comma into out and returns the position after that
    // comma. Two commas in a row yield an empty field.
    size_t cursor = nextField(line, 0, out);
    EXPECT_EQ(out, "12");
    cursor = nextField(line, cursor, out);
    EXPECT_EQ(out, "");
    cursor = nextField(line, cursor, out);
    EXPECT_EQ(out, "abc");
    // After the last field the cursor lands past the line's end, so a cursor greater than the size
    // marks that no field is left.
    EXPECT_GT(cursor, line.size());
}

}  // namespace
}  // namespace tavolario
