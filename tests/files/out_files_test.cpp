// Reading OUT files per table and per pair, the auction part, the messages of
// missing and bad files, and the writer's round trip.
#include "core/files/out_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/commands/evening.h"
#include "core/files/in_files.h"
#include "core/files/text_lines.h"
#include "core/state/conversion.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// Copies the fixture into a scratch folder and reads its IN files.
std::unique_ptr<Tournament> loadFixture(const ScratchFolder& folder, bool perTable, RecordingDialogs& ui) {
    // Always copies the per-table Mitchell fixture; perTable only picks the mode that later reads
    // use. EXPECT rather than ASSERT lets the caller go on with the tournament even if reading
    // fails.
    testing::copyFixture("mitchell-per-table", folder);
    auto t = freshTournament();
    t->setup.tournamentFolder = folder.text();
    t->setup.perTable = perTable;
    EXPECT_TRUE(loadInFiles(*t, ui));
    return t;
}

std::vector<int> calls(const Tournament& t, int ns, int board) {
    // Returns the calls of the auction stored under the North-South pair and the board.
    return t.evening->results.auctions.at(ns, board).calls;
}

TEST(ReadOutFilesByTable, LoadsEveryFieldOfTheFixture) {
    ScratchFolder folder;
    RecordingDialogs ui;
    auto t = loadFixture(folder, true, ui);
    // The bidding window is set elsewhere first, so that the reading's reset to board 1, entry 0,
    // shows below.
    t->bidding = {.board = 7, .entry = 2};
    ASSERT_TRUE(loadOutFilesByTable(*t, ui));
    EXPECT_TRUE(ui.messages.empty());
    const BoardResult& first = t->evening->results.boardResults[0][0];
    EXPECT_EQ(first.contract, "4♠");
    EXPECT_EQ(first.declarer, 'S');
    EXPECT_EQ(first.lead, "K♥");
    EXPECT_EQ(first.score, 420);
    // The raw auction text keeps each call followed by its time. In the decoded lists, 1200
    // becomes 1 second, 3000 becomes 3 and 800 becomes 0, so times are cut to whole thousands.
    EXPECT_EQ(first.bidding, "1♠,1200,Pass,800,4♠,3000,Pass,400,Pass,700,Pass,300");
    // Calls are coded five to a level, with 1♠ as 3 and 4♠ as 18. Pass is 35, and -1 ends both the
    // calls and the seconds.
    EXPECT_EQ(calls(*t, 1, 1), (std::vector<int>{3, 35, 18, 35, 35, 35, -1}));
    EXPECT_EQ(t->evening->results.auctions.at(1, 1).seconds, (std::vector<int>{1, 0, 3, 0, 0, 0, -1}));
    // Dealer South: two fillers; a time of "-" or nothing is -1.
    EXPECT_EQ(calls(*t, 1, 3), (std::vector<int>{38, 38, 35, 4, 35, 14, 36, 35, 35, 35, -1}));
    // Entries 4 and 5 of the lists hold the calls whose time was '-' or empty.
    EXPECT_EQ(t->evening->results.auctions.at(1, 3).seconds[4], -1);
    EXPECT_EQ(t->evening->results.auctions.at(1, 3).seconds[5], -1);
    // Passed out, assigned, hand-entered with an empty auction, a lead that starts with a space.
    EXPECT_EQ(t->evening->results.boardResults[0][1].contract, "Tutti Pass");
    // Table 2's first result has an empty contract and the assigned score 16040.
    EXPECT_EQ(t->evening->results.boardResults[1][0].contract, "");
    EXPECT_EQ(t->evening->results.boardResults[1][0].score, 16040);
    EXPECT_EQ(calls(*t, 2, 2), (std::vector<int>{38, -1}));
    EXPECT_EQ(t->evening->results.boardResults[1][1].lead, "");
    EXPECT_EQ(calls(*t, 2, 3), (std::vector<int>{38, 38, -1}));
    // A last call without its time keeps the call, with time -1.
    EXPECT_EQ(calls(*t, 2, 1), (std::vector<int>{3, 35, 18, 35, 35, 35, -1}));
    EXPECT_EQ(t->evening->results.auctions.at(2, 1).seconds[5], -1);
    // Table 3's declarer letter 'O' is kept as written.
    EXPECT_EQ(t->evening->results.boardResults[2][0].declarer, 'O');
    // The bidding window opens on board 1's first result.
    EXPECT_EQ(t->bidding.board, 1);
    EXPECT_EQ(t->bidding.entry, 0);
    // The grid shows the contract as 4P, the result 0 as '=' and the lead as KC. Pair 101 is wider
    // than three characters and keeps all its digits.
    EXPECT_EQ(t->edit.gridRows[1],
              (GridRow{"   1", "   1", "  1", "  101", "420", "", "4P", "=", "S", "KC"}));
}

// Each case alters one file of the fixture. A missing OUT_T3 only warns and still reads, while a
// bad call, dealer, missing score, board 50 or score 40000 each fails with a single error.
TEST(ReadOutFilesByTable, MissingFilesAndBadContent) {
    struct Case {
        std::string fileName, content;
        std::vector<Message> messages;
        bool read;
    };
    const std::string header = "prefisso\r\n";
    const Case cases[] = {
        {"OUT_T3.txt", "", {{"MANCANO ALCUNI FILES OUT_T*", "ATTENZIONE"}}, true},
        {"OUT_T2.txt",
         header + "2,2,2,102,E,true,false,4♠,0,S,K♥,420,1♠,1200,4♣♣,300\r\n",
         {{"Errore nella lettura della licita", "ERRORE"}},
         false},
        {"OUT_T2.txt",
         header + "2,2,2,102,Q,true,false,4♠,0,S,K♥,420\r\n",
         {{"Riga non valida: OUT_T2.txt, riga 2", "ERRORE"}},
         false},
        {"OUT_T2.txt",
         header + "2,2,2,102,E,true,false,4♠,0,S,K♥\r\n",
         {{"Riga non valida: OUT_T2.txt, riga 2", "ERRORE"}},
         false},
        {"OUT_T2.txt",
         header + "2,50,2,102,E,true,false,4♠,0,S,K♥,420\r\n",
         {{"Riga non valida: OUT_T2.txt, riga 2", "ERRORE"}},
         false},
        {"OUT_T2.txt",
         header + "2,2,2,102,E,true,false,4♠,0,S,K♥,40000\r\n",
         {{"Riga non valida: OUT_T2.txt, riga 2", "ERRORE"}},
         false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        RecordingDialogs ui;
        auto t = loadFixture(folder, true, ui);
        if (c.content.empty()) {
            // Empty content means the file is removed rather than written empty.
            std::filesystem::remove(folder.path() / c.fileName);
        } else {
            spit(folder.path() / c.fileName, c.content);
        }
        EXPECT_EQ(loadOutFilesByTable(*t, ui), c.read) << c.content;
        EXPECT_EQ(ui.messages, c.messages) << c.content;
        if (c.content.empty()) {
            // With OUT_T3 gone, table 3's first slot keeps no contract and a zero score.
            EXPECT_EQ(t->evening->results.boardResults[2][0].contract, "");
            EXPECT_EQ(t->evening->results.boardResults[2][0].score, 0);
        }
    }
}

TEST(ReadOutFilesByTable, TooLongFileAndNoFiles) {
    ScratchFolder folder;
    RecordingDialogs ui;
    auto t = loadFixture(folder, true, ui);
    std::string bytes = "prefisso\r\n";
    for (int i = 0; i < 50; ++i)
        bytes += "1,1,1,101,N,false,false,4♠,0,S,K♥,420\r\n";
    spit(folder.path() / "OUT_T1.txt", bytes);
    EXPECT_FALSE(loadOutFilesByTable(*t, ui));
    // The line of board 1 again at line 2 of the table: not the IN files' slot there.
    EXPECT_EQ(ui.messages.back().text, "Risultato non previsto dai files IN: OUT_T1.txt, riga 3");

    for (const char* name : {"OUT_T1.txt", "OUT_T2.txt", "OUT_T3.txt"})
        std::filesystem::remove(folder.path() / name);
    ui.messages.clear();
    EXPECT_FALSE(loadOutFilesByTable(*t, ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"NON ESISTONO FILES OUT_T*", "ATTENZIONE"}}));
    t->setup.perTable = false;
    ui.messages.clear();
    EXPECT_FALSE(loadOutFiles(*t, ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"NON ESISTONO FILES OUT_*", "ATTENZIONE"}}));
}

TEST(ReadOutFilesByTable, AnEmptyContractTakesOnlyTheScoresOfUnplayedAndAssignedBoards) {
    struct Case {
        const char* score;
        bool read;
    };
    const Case cases[] = {{"0", true},     {"10000", true},  {"16040", true}, {"19999", true}, {"5", false},
                          {"9999", false}, {"20000", false}, {"-100", false}, {"32767", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ScratchFolder folder;
        RecordingDialogs ui;
        auto t = loadFixture(folder, true, ui);
        spit(folder.path() / "OUT_T2.txt",
             "prefisso\r\n2,2,2,102,E,true,false,,0,?,," + std::string(c.score) + ",\r\n");
        EXPECT_EQ(loadOutFilesByTable(*t, ui), c.read);
        if (c.read) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_EQ(ui.messages, (std::vector<Message>{{"Riga non valida: OUT_T2.txt, riga 2", "ERRORE"}}));
        }
    }
}

// Rereads after cutting the last line of OUT_1 in two ways, and checks each time that exactly one
// slot differs and that it is empty.
TEST(ReadOutFilesByPair, ALastLineWithoutItsLineEndIsAWriteCutShortAndNotAResult) {
    ScratchFolder folder;
    testing::copyFixture("howell-per-pair", folder);
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    ASSERT_TRUE(loadInFiles(*t, ui) && loadOutFilesByPair(*t, ui));
    const LoadedResults whole = t->evening->results;
    const std::string bytes = slurp(folder.path() / "OUT_1.txt");
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Starting the search at size - 3 skips the final CR LF, so rfind finds the line end before
    // the last line; +1 gives that line's start.
    const size_t lastLine = bytes.rfind('\n', bytes.size() - 3) + 1;
    // Counting LFs with the header included gives the last line's number.
    const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    const std::string expected =
        "Riga interrotta, risultato non letto: OUT_1.txt, riga " + std::to_string(lines);
    // Whole but for its line end, or cut in the middle of its score ("-300"
    // read as "-30"): either way the result is missing, never another one.
    for (const size_t keep : {bytes.size() - 2, lastLine + 12}) {
        SCOPED_TRACE(keep);
        spit(folder.path() / "OUT_1.txt", bytes.substr(0, keep));
        ui.messages.clear();
        ASSERT_TRUE(loadInFiles(*t, ui) && loadOutFilesByPair(*t, ui));
        EXPECT_EQ(ui.messages, (std::vector<Message>{{expected, "ATTENZIONE"}}));
        int differ = 0;
        // Walks the whole store, not just the fixture's tables, so any other change would also
        // raise differ.
        for (int table = 0; table < kTableRows; ++table) {
            for (int line = 0; line < kSlotsPerTable; ++line) {
                const BoardResult& now = t->evening->results.boardResults[table][line];
                if (now == whole.boardResults[table][line]) continue;
                ++differ;
                EXPECT_EQ(now.contract, "");
                EXPECT_EQ(now.score, 0);
            }
        }
        EXPECT_EQ(differ, 1);
    }
}

TEST(ReadOutFilesByTable, AHugeLineIsRefusedWithoutBeingKept) {
    ScratchFolder folder;
    RecordingDialogs ui;
    auto t = loadFixture(folder, true, ui);
    spit(folder.path() / "OUT_T2.txt",
         "prefisso\r\n2,2,2,102,E,true,false,,0,?,,0," + std::string(1 << 20, 'x'));
    EXPECT_FALSE(loadOutFilesByTable(*t, ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Riga non valida: OUT_T2.txt, riga 2", "ERRORE"}}));
    // A whole file beyond any tournament's is not even read.
    ui.messages.clear();
    // A header plus kMaxFileBytes bytes exceeds the file limit, so the size check refuses the file
    // before any line is read.
    spit(folder.path() / "OUT_T2.txt", "prefisso\r\n" + std::string(kMaxFileBytes, 'x'));
    EXPECT_FALSE(loadOutFilesByTable(*t, ui));
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{{"Il file OUT_T2.txt è troppo grande: non viene letto", "ERRORE"}}));

    // CR LF and a lone LF both end lines; the middle line is kMaxLineBytes + 5 bytes long.
    std::istringstream in("a\r\n" + std::string(kMaxLineBytes + 5, 'y') + "\nb");
    LineReader reader(in);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(reader.next(line));
    EXPECT_TRUE(reader.cut());
    // The over-long line comes back cut to kMaxLineBytes and is flagged by cut().
    EXPECT_EQ(line.size(), kMaxLineBytes);
    ASSERT_TRUE(reader.next(line));
    // cut() is cleared for the next line, which is read normally.
    EXPECT_FALSE(reader.cut());
    EXPECT_EQ(line, "b");
    // number() counts the three lines read; the last one, without a line end, still counts.
    EXPECT_EQ(reader.number(), 3);
    EXPECT_FALSE(reader.next(line));
}

// Reads the fixture per table, writes the results back in each mode and rereads them; every field
// and each auction must match.
TEST(OutFiles, WritingAndReadingBackGivesTheSameResultsInBothModes) {
    for (const bool perTable : {true, false}) {
        ScratchFolder folder;
        RecordingDialogs ui;
        auto t = loadFixture(folder, true, ui);
        ASSERT_TRUE(loadOutFilesByTable(*t, ui));
        const BoardResults before = t->evening->results.boardResults;
        const AuctionStore auctionsBefore = t->evening->results.auctions;
        // The mode changes only after reading, so both layouts are written from the same results.
        t->setup.perTable = perTable;
        ASSERT_TRUE(writeOutFiles(t->evening->results, t->setup.tournamentFolder, t->setup.perTable, ui));
        auto back = freshTournament();
        back->setup.tournamentFolder = folder.text();
        back->setup.perTable = perTable;
        ASSERT_TRUE(loadInFiles(*back, ui));
        ASSERT_TRUE(loadOutFiles(*back, ui)) << perTable;
        EXPECT_TRUE(ui.messages.empty());
        // Three tables of three slots cover the whole fixture.
        for (int table = 0; table < 3; ++table) {
            for (int line = 0; line < 3; ++line) {
                const BoardResult& a = before[table][line];
                const BoardResult& b = back->evening->results.boardResults[table][line];
                EXPECT_EQ(
                    std::tie(a.table, a.board, a.nsPair, a.ewPair, a.dealer, a.nsVulnerable, a.ewVulnerable,
                             a.contract, a.result, a.declarer, a.lead, a.score, a.bidding),
                    std::tie(b.table, b.board, b.nsPair, b.ewPair, b.dealer, b.nsVulnerable, b.ewVulnerable,
                             b.contract, b.result, b.declarer, b.lead, b.score, b.bidding));
                const Auction& x = auctionsBefore.at(a.nsPair, a.board);
                const Auction& y = back->evening->results.auctions.at(b.nsPair, b.board);
                EXPECT_EQ(x.calls, y.calls);
                EXPECT_EQ(x.seconds, y.seconds);
            }
        }
    }
}

// Marks table 1's three slots as recorded and alters two of them, then checks the exact bytes
// written by the per-pair and per-table writers.
TEST(OutFiles, WriterFormatHeadersAndEmptyFields) {
    ScratchFolder folder;
    RecordingDialogs ui;
    auto t = loadFixture(folder, false, ui);
    // Table 1's three results as recorded, the last a board not played;
    // the results of the other tables are still to come and have no line.
    for (int line = 0; line < 3; ++line)
        testing::editEvening(*t).results.boardResults[0][line].recorded = true;
    testing::editEvening(*t).results.boardResults[0][0].contract = "Tutti Pass";
    testing::editEvening(*t).results.boardResults[0][0].declarer = 'X';
    testing::editEvening(*t).results.boardResults[0][1].dealer = '\0';
    testing::editEvening(*t).results.boardResults[0][1].declarer = '\0';
    testing::editEvening(*t).results.boardResults[0][1].score = 16040;
    ASSERT_TRUE(writeOutFilesByPair(t->evening->results, t->setup.tournamentFolder, ui));
    // Only recorded results get lines. Tutti Pass keeps its declarer X, a '\0' dealer or declarer
    // writes an empty field, and the untouched third slot writes '?' as its declarer.
    EXPECT_EQ(slurp(folder.path() / "OUT_1.txt"),
              "prefisso dei files OUT_*\r\n1,1,1,101,N,false,false,Tutti Pass,0,X,,0,\r\n"
              "1,2,1,103,,true,false,,0,,,16040,\r\n1,3,1,102,S,false,true,,0,?,,0,\r\n");
    // Pairs without recorded results still get a file holding only the header line.
    EXPECT_EQ(slurp(folder.path() / "OUT_2.txt"), "prefisso dei files OUT_*\r\n");
    EXPECT_EQ(slurp(folder.path() / "OUT_5.txt"), "prefisso dei files OUT_*\r\n");
    ASSERT_TRUE(writeOutFilesByTable(t->evening->results, t->setup.tournamentFolder, ui));
    // The per-table writer puts a header of its own.
    EXPECT_EQ(slurp(folder.path() / "OUT_T3.txt"), "prefisso da sistemare\r\n");
    t->setup.tournamentFolder = "/nonexistent-tavolario/";
    EXPECT_FALSE(writeOutFilesByTable(t->evening->results, t->setup.tournamentFolder, ui));
    EXPECT_FALSE(writeOutFilesByPair(t->evening->results, t->setup.tournamentFolder, ui));
    // Each writer stops at its first file in the missing folder, and each words its message its
    // own way.
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Di scrittura del file OUT: /nonexistent-tavolario/OUT_T1.txt (la cartella non esiste)",
                   "ERRORE"},
                  {"Apertura file: /nonexistent-tavolario/OUT_1.txt (la cartella non esiste)", "ERRORE"}}));
}

TEST(ReadOutFilesByPair, LoadsTheHowellFixtureWhateverFileALineIsIn) {
    ScratchFolder folder;
    testing::copyFixture("howell-per-pair", folder);
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    ASSERT_TRUE(loadInFiles(*t, ui));
    EXPECT_EQ(t->setup.movementKind, "Howell std");
    ASSERT_TRUE(loadOutFilesByPair(*t, ui));
    EXPECT_TRUE(ui.messages.empty());
    // 4♥ doubled, down two, scores -500.
    const BoardResult& doubled = t->evening->results.boardResults[2][1];
    EXPECT_EQ(doubled.contract, "4♥X");
    EXPECT_EQ(doubled.result, -2);
    EXPECT_EQ(doubled.score, -500);
    EXPECT_EQ(calls(*t, 2, 2), (std::vector<int>{38, 2, 8, 17, 36, 35, 35, 35, -1}));
    // An assigned score of 15545 is kept.
    EXPECT_EQ(t->evening->results.boardResults[1][0].score, 15545);
    EXPECT_EQ(t->evening->results.boardResults[1][2].contract, "2♡");
    EXPECT_EQ(t->evening->results.boardResults[1][2].declarer, 'O');
    // Pair 5's board 1 has an empty auction holding only the end mark.
    EXPECT_EQ(calls(*t, 5, 1), (std::vector<int>{-1}));
    EXPECT_EQ(t->evening->results.boardResults[2][2].contract, "Tutti Pass");
    // The first two grid rows are both board 1, from table 3 and then table 1, with results +1 and
    // '='.
    EXPECT_EQ(t->edit.gridRows[1],
              (GridRow{"   1", "   3", "  1", "  6", "430", "", "3SA", "+1", "S", "4C"}));
    EXPECT_EQ(t->edit.gridRows[2], (GridRow{"   1", "   1", "  4", "  3", "400", "", "3SA", "=", "N", "5P"}));
}

TEST(ReadOutFilesByPair, LineThatNoInFileAnnouncesIsRefused) {
    ScratchFolder folder;
    RecordingDialogs ui;
    auto t = loadFixture(folder, false, ui);
    // Board 2 with pair 1 against 101 at table 1 is no slot of the IN files, so the line is
    // refused.
    spit(folder.path() / "OUT_1.txt", "h\r\n1,2,1,101,N,false,false,4♠,0,S,K♥,420,Pass,100\r\n");
    EXPECT_FALSE(loadOutFilesByPair(*t, ui));
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{{"Risultato non previsto dai files IN: OUT_1.txt, riga 2", "ERRORE"}}));
    // Table 26 lies beyond the stores, so this is a bad line rather than an unannounced one.
    spit(folder.path() / "OUT_1.txt", "h\r\n26,2,1,101,N,false,false,4♠,0,S,K♥,420\r\n");
    EXPECT_FALSE(loadOutFilesByPair(*t, ui));
    EXPECT_EQ(ui.messages.back().text, "Riga non valida: OUT_1.txt, riga 2");
    // The dealer comes from the IN file (North), not from the line; x is no time.
    spit(folder.path() / "OUT_1.txt", "h\r\n1,1,1,101,W,true,true,4♠,0,S,K♥,420,1♠,x\r\n");
    // The line's dealer W and both vulnerabilities give way to the IN file's values. A time of x
    // becomes -1, and the missing OUT files only warn.
    EXPECT_TRUE(loadOutFilesByPair(*t, ui));
    EXPECT_EQ(ui.messages.back(), (Message{"MANCANO ALCUNI FILES OUT_*", "ATTENZIONE"}));
    EXPECT_EQ(calls(*t, 1, 1), (std::vector<int>{3, -1}));
    EXPECT_EQ(t->evening->results.auctions.at(1, 1).seconds, (std::vector<int>{-1, -1}));
    EXPECT_EQ(t->evening->results.boardResults[0][0].nsVulnerable, "false");
}

// Fillers of 38 come before the first call, one per seat from North to the dealer: none for N, one
// for E, three for W. An empty part that ended at the score gives only the end mark.
TEST(DecodeAuction, EndingsOfTheAuctionPart) {
    struct Case {
        const char* part;
        bool endedAtScore;
        char dealer;
        std::vector<int> calls;
        std::vector<int> seconds;
    };
    // A time of 999 becomes 0 seconds and an empty time becomes -1. A trailing comma, or a call
    // without its time, just ends the list.
    const Case cases[] = {
        {"", true, 'N', {-1}, {-1}},
        {"", false, 'E', {38, -1}, {-1, -1}},
        {"1♣,2500", false, 'W', {38, 38, 38, 0, -1}, {-1, -1, -1, 2, -1}},
        {"1♣,2500,", false, 'N', {0, -1}, {2, -1}},
        {"1♣,2500,Pass", false, 'N', {0, 35, -1}, {2, -1, -1}},
        {"1♣,,Pass,999", false, 'N', {0, 35, -1}, {-1, 0, -1}},
    };
    for (const Case& c : cases) {
        RecordingDialogs ui;
        Auction auction;
        EXPECT_TRUE(decodeAuction(c.part, c.endedAtScore, c.dealer, auction, ui)) << c.part;
        EXPECT_EQ(auction.calls, c.calls) << c.part;
        EXPECT_EQ(auction.seconds, c.seconds) << c.part;
    }
    RecordingDialogs ui;
    Auction auction;
    // A time that mixes digits and a letter throws ConversionError, while a bare x was read as -1.
    EXPECT_THROW(decodeAuction("1♣,12x", false, 'N', auction, ui), ConversionError);
}

}  // namespace
}  // namespace tavolario
