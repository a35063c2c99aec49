// The hands of the evening: importing the dealing machine's file into the
// folder, the analysis done once per set of deals, and the lines printed.
#include "core/commands/hands_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/pbn_file.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// Answers every deal with the same table, counting the deals it was asked.
struct CountingSolver : DoubleDummySolver {
    // Adds the size of every request to asked before solving, so the count accumulates across
    // calls: it reads 2 after the first analysis, stays 2 when the stored analysis is reused, and
    // reaches 3 after one new deal.
    std::optional<std::vector<DoubleDummy>> solve(const std::vector<Deal>& deals,
                                                  SearchWatch& watch) override {
        asked += static_cast<int>(deals.size());
        std::vector<DoubleDummy> solved;
        for (const Deal& deal : deals) {
            DoubleDummy dd;
            // Only the first row of tricks is filled, the one handLines prints as N; the other
            // three seats keep their zeros, hence the E, S and W lines of 0,0,0,0,0.
            dd.tricks[0] = {9, 10, 4, 7, 6};
            // Odd boards get a par of 4S by NS, worth 420 when the deal's vulnerability reads
            // "None" and 620 otherwise; even boards keep a default Par, which handLines prints as
            // Pass,-,0.
            dd.par = deal.board % 2 ? Par{"4S", "NS", deal.vulnerable == "None" ? 420 : 620} : Par{};
            // Keeps the dealer of each deal in the order asked, so the expected "NE" shows which
            // dealer reached the solver for each board.
            dealers += deal.dealer;
            solved.push_back(dd);
        }
        // Reports the whole set as done before returning the tables.
        watch.progress(100);
        return solved;
    }
    int asked = 0;
    std::string dealers;
};

// Deals in PBN notation, the leading letter naming the seat of the first hand; both are written
// into the machine's file below, and kBoard2 alone becomes board 1 of a second file.
const std::string kBoard1 = "N:Q9842.T.JT32.KT9 3.965.AK9654.543 AJ65.AQJ74..AJ62 KT7.K832.Q87.Q87";
const std::string kBoard2 = "E:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";

class Hands : public ::testing::Test {
  protected:
    // Sets up a 4-table Mitchell of 2 boards a round, generated with a dialog that answers yes,
    // then writes the machine's file into a folder other than the tournament's. openHands must
    // succeed before any import has been made.
    void SetUp() override {
        RecordingDialogs yes(true);
        testing::setUp(*t, "Mitchell", "4", "2");
        setTournamentFolder(*t, folder.text());
        ASSERT_EQ(generateTournament(*t, yes), GenerationOutcome::Saved);
        // Board 2 carries Dealer W, which differs from the dealer its number gives; this provokes
        // the second warning and lets the solver show that the number wins.
        spit(elsewhere.path() / "macchina.pbn", "[Board \"1\"]\r\n[Deal \"" + kBoard1 +
                                                    "\"]\r\n[Board \"2\"]\r\n[Dealer \"W\"]\r\n[Deal \"" +
                                                    kBoard2 + "\"]\r\n");
        ASSERT_TRUE(openHands(*t, ui));
    }
    // folder is the tournament's own; elsewhere holds the files as the dealing machine leaves
    // them, so an import has to copy them into folder.
    ScratchFolder folder, elsewhere;
    std::unique_ptr<Tournament> t = freshTournament();
    RecordingDialogs ui;
    CountingSolver solver;
    QuietWatch quiet;
};

TEST_F(Hands, ImportedDealsAreAnalysedOnceAndPrinted) {
    ASSERT_TRUE(importHands(*t, (elsewhere.path() / "macchina.pbn").string(), ui));
    // The movement plays eight boards; the file deals two of them.
    EXPECT_EQ(ui.messages, (std::vector<Message>{
                               {"Il file macchina.pbn non ha le smazzate dei boards 3-8: di quei boards non "
                                "si vedranno le mani.",
                                "ATTENZIONE"},
                               {"Mazziere o zona diversi dal numero del board (vale il numero):\n"
                                "board 2: mazziere W nel file, E dal numero del board",
                                "ATTENZIONE"}}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Smazzate.pbn"));
    // The two imported deals go to the solver in one analysis.
    ASSERT_TRUE(analyseHands(*t, solver, quiet, ui));
    EXPECT_EQ(solver.asked, 2);
    EXPECT_EQ(solver.dealers, "NE");  // the board number decides
    EXPECT_EQ(handLines(*t),
              (std::vector<std::string>{"1,N,9,10,4,7,6", "1,E,0,0,0,0,0", "1,S,0,0,0,0,0", "1,W,0,0,0,0,0",
                                        "1,par,4S,NS,420", "2,N,9,10,4,7,6", "2,E,0,0,0,0,0", "2,S,0,0,0,0,0",
                                        "2,W,0,0,0,0,0", "2,par,Pass,-,0"}));
    // Every later command reads them, and the analysis is not done again.
    auto again = freshTournament();
    // A second tournament on the same folder reads the hands back from the folder, analysis
    // included.
    setTournamentFolder(*again, folder.text());
    ASSERT_TRUE(openHands(*again, ui));
    EXPECT_EQ(again->evening->hands, t->evening->hands);
    ASSERT_TRUE(analyseHands(*again, solver, quiet, ui));
    // The count is unchanged: the analysis stored with the deals is reused, not asked again.
    EXPECT_EQ(solver.asked, 2);
    // New deals are analysed again.
    spit(elsewhere.path() / "altra.pbn", "[Board \"1\"]\r\n[Deal \"" + kBoard2 + "\"]\r\n");
    ASSERT_TRUE(importHands(*again, (elsewhere.path() / "altra.pbn").string(), ui));
    ASSERT_TRUE(analyseHands(*again, solver, quiet, ui));
    // One new deal, one more asked: 2 + 1 = 3.
    EXPECT_EQ(solver.asked, 3);
}

TEST_F(Hands, ARefusedFileChangesNothing) {
    ASSERT_TRUE(importHands(*t, (elsewhere.path() / "macchina.pbn").string(), ui));
    const std::string before = slurp(folder.path() / "Smazzate.pbn");
    const HandRecords hands = t->evening->hands;
    // Board 9 lies beyond the 8 boards the movement plays, so the whole file is refused.
    spit(elsewhere.path() / "rotta.pbn", "[Board \"9\"]\r\n[Deal \"" + kBoard1 + "\"]\r\n");
    // Cleared so the comparison below sees only this import's messages.
    ui.messages.clear();
    EXPECT_FALSE(importHands(*t, (elsewhere.path() / "rotta.pbn").string(), ui));
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{{"rotta.pbn, riga 1, board 9: il torneo non gioca questo board "
                                     "(i boards sono 8)",
                                     "ERRORE"}}));
    // The refused import leaves both the file in the folder and the hands in memory exactly as the
    // first import left them.
    EXPECT_EQ(slurp(folder.path() / "Smazzate.pbn"), before);
    EXPECT_EQ(t->evening->hands, hands);
}

}  // namespace
}  // namespace tavolario
