// The detail grid in its five views and the bidding view with its buttons,
// on the three-table Mitchell of the fixtures: every kind of result is there
// (played, passed out, assigned, declared from either side, a dealer other
// than North, calls without a time).
#include <gtest/gtest.h>

#include "core/commands/result_commands.h"
#include "core/commands/view_commands.h"
#include "core/reports/result_views.h"
#include "core/scoring/matchpoints.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;

// The colours the views are checked against; kNorthSouth and kCall hold the same value, and
// kEastWest and kRed equal two of the percentage bands below.
const Rgb kWhite{255, 255, 255};
const Rgb kNorthSouth{200, 200, 255};
const Rgb kEastWest{255, 200, 200};
const Rgb kGreen{100, 255, 100};
const Rgb kRed{255, 100, 100};
const Rgb kCall{200, 200, 255};
const Rgb kFiller{100, 100, 150};

// Pairs 1, 2, 3 sit North-South (columns 1 .. 3), 101, 102, 103 East-West
// (columns 4 .. 6); boards 1 .. 3 are played once at every table.
class ResultViews : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixture is copied into the scratch folder, and setting the folder and per-table mode
        // before ranking lets rankByMatchpoints read its results and compute the scores that every
        // view reads.
        testing::copyFixture("mitchell-per-table", folder);
        t->setup.tournamentFolder = folder.text();
        t->setup.perTable = true;
        ASSERT_TRUE(rankByMatchpoints(*t, ui));
        // Later tests expect ui.messages to be empty, so the ranking's own message is cleared
        // here.
        ui.messages.clear();  // the fixture has no names
    }
    // The texts of a grid row from column 1 on.
    static std::vector<std::string> rowTexts(const DetailGrid& grid, int row) {
        std::vector<std::string> texts;
        // Column 0 holds the row headings, so the texts start from column 1.
        for (int column = 1; column < grid.columns; ++column)
            texts.push_back(grid.at(row, column).text);
        return texts;
    }
    static std::vector<std::string> calls(const BiddingView& view, int row) {
        std::vector<std::string> texts;
        // Each auction row has four cells, one per seat, in the order of the heading row.
        for (const BiddingCell& c : view.auction[static_cast<size_t>(row)])
            texts.push_back(c.call);
        return texts;
    }
    static std::vector<std::string> times(const BiddingView& view, int row) {
        std::vector<std::string> texts;
        for (const BiddingCell& c : view.auction[static_cast<size_t>(row)])
            texts.push_back(c.time);
        return texts;
    }

    ScratchFolder folder;
    std::unique_ptr<Tournament> t = testing::freshTournament();
    RecordingDialogs ui;
};

TEST_F(ResultViews, HeadingsAndSizeFollowTheLoadedResults) {
    const DetailGrid grid = detailView(*t, DetailView::Percent);
    // Five rows (headings, boards 1 to 3, totals) and seven columns (headings, then the six
    // pairs).
    ASSERT_EQ(grid.rows, 5);
    ASSERT_EQ(grid.columns, 7);
    EXPECT_EQ(grid.at(0, 0).text, "  #");
    EXPECT_EQ(grid.at(2, 0).text, "2");
    EXPECT_EQ(grid.at(4, 0).text, "Tot.");
    EXPECT_EQ(rowTexts(grid, 0), (std::vector<std::string>{"1", "2", "3", "101", "102", "103"}));
    EXPECT_EQ(grid.at(0, 4).style, DetailCellStyle::Heading);
    EXPECT_EQ(grid.at(3, 0).style, DetailCellStyle::Heading);
    EXPECT_EQ(grid.at(4, 2).style, DetailCellStyle::Total);
    EXPECT_EQ(grid.at(4, 2).background, kWhite);
}

TEST_F(ResultViews, TheFourNumberViewsWithTheirTotals) {
    // Board 1: 420, -50 and 430 for North-South; board 2: passed out twice
    // and an assigned 60 % / 40 % for pairs 2 and 102; board 3: 500, 140, -620.
    const DetailGrid percent = detailView(*t, DetailView::Percent);
    // With each board played three times, a pair's matchpoints on a board are 0, 2 or 4, shown as
    // 0, 50 or 100 percent; both sides of the same table sum to 100.
    EXPECT_EQ(rowTexts(percent, 1),
              (std::vector<std::string>{"50,00", " 0,00", "100,00", "50,00", " 0,00", "100,00"}));
    EXPECT_EQ(rowTexts(percent, 2),
              (std::vector<std::string>{"50,00", "60,00", "50,00", "50,00", "40,00", "50,00"}));
    // The mean of the pair's percentages, with a decimal point.
    EXPECT_EQ(percent.at(4, 1).text, "66.67");
    EXPECT_EQ(percent.at(4, 2).text, "36.67");

    const DetailGrid mp = detailView(*t, DetailView::Matchpoints);
    EXPECT_EQ(rowTexts(mp, 1),
              (std::vector<std::string>{" 2.00", " 0.00", " 4.00", " 2.00", " 0.00", " 4.00"}));
    // The assigned result gives a percentage (60,00 in the percent view) but no matchpoints.
    EXPECT_EQ(mp.at(2, 2).text, " 0.00");  // assigned
    EXPECT_EQ(mp.at(4, 1).text, "8");      // 2 + 2 + 4, the sum without decimals

    const DetailGrid points = detailView(*t, DetailView::Points);
    EXPECT_EQ(rowTexts(points, 1), (std::vector<std::string>{"420", "-50", "430", "-420", "-430", "50"}));
    // A passed-out board scores 0 for both sides, while an assigned result has no score and shows
    // "   -".
    EXPECT_EQ(rowTexts(points, 2), (std::vector<std::string>{"0", "   -", "0", "0", "   -", "0"}));
    // The points view has no total, so every cell of the totals row shows "   -".
    EXPECT_EQ(rowTexts(points, 4), (std::vector<std::string>(6, "   -")));

    const DetailGrid voti = detailView(*t, DetailView::Voti);
    EXPECT_EQ(voti.at(2, 2).text, "60,00");
    // As in the percent view, the total is written without a comma.
    EXPECT_EQ(voti.at(4, 1).text.find(','), std::string::npos);
}

TEST_F(ResultViews, TheContractViewPutsTheContractWithTheDeclarerAndVsWithTheOpponents) {
    const DetailGrid grid = detailView(*t, DetailView::Contract);
    // Board 1 declared by North-South everywhere; board 3 by West at table 1
    // (pair 102, column 5) and by East-West "O" at table 3 (pair 103, column 6).
    EXPECT_EQ(rowTexts(grid, 1),
              (std::vector<std::string>{"4P=", "4P-1", "3SA+1", " vs.1", " vs.3", " vs.2"}));
    // A passed-out board shows PASS for both sides; an assigned result shows "---".
    EXPECT_EQ(rowTexts(grid, 2), (std::vector<std::string>{"PASS", "---", "PASS", "PASS", "---", "PASS"}));
    EXPECT_EQ(rowTexts(grid, 3),
              (std::vector<std::string>{" vs.5", "2C+1", " vs.6", " vs.2", "3SAX-2", "4P="}));
    EXPECT_EQ(rowTexts(grid, 4), (std::vector<std::string>(6, "")));
    EXPECT_EQ(grid.at(1, 4).style, DetailCellStyle::Against);
    EXPECT_EQ(grid.at(1, 1).style, DetailCellStyle::Result);
    // Seats colour the cells: North-South blue, East-West pink.
    EXPECT_EQ(grid.at(1, 1).background, kNorthSouth);
    EXPECT_EQ(grid.at(1, 4).background, kEastWest);
    // A pair that did not play a board: an empty cell here, "   -" on white elsewhere.
    testing::editEvening(*t).results.boardResults[0][0].board = 0;
    const DetailGrid unplayed = detailView(*t, DetailView::Contract);
    EXPECT_EQ(unplayed.at(1, 1).text, "");
    EXPECT_EQ(unplayed.at(1, 4).text, "");
}

TEST_F(ResultViews, ThePointsViewShowsNoneOnWhite) {
    const DetailGrid grid = detailView(*t, DetailView::Points);
    // Cells without a score are white whatever the seat; only scored cells take the seat colour.
    EXPECT_EQ(grid.at(2, 2).background, kWhite);  // assigned: "   -"
    EXPECT_EQ(grid.at(2, 5).background, kWhite);
    EXPECT_EQ(grid.at(2, 1).background, kNorthSouth);
    EXPECT_EQ(grid.at(2, 4).background, kEastWest);
}

TEST_F(ResultViews, ABoardNotPlayedShowsNoneAndAnEmptyContract) {
    BoardResult& r = testing::editEvening(*t).results.boardResults[0][0];  // board 1: pair 1 against 101
    r.contract.clear();
    r.score = 0;
    // Scores are recomputed after the edit, matchpoints before the rest, because the views read
    // the stored scores, not the raw results.
    computeMatchpoints(t->scores, t->evening->results, t->setup.neuberg);
    computeVoti(t->scores, t->evening->results);
    for (const DetailView view :
         {DetailView::Percent, DetailView::Matchpoints, DetailView::Points, DetailView::Voti}) {
        const DetailGrid grid = detailView(*t, view);
        EXPECT_EQ(grid.at(1, 1).text, "   -");
        EXPECT_EQ(grid.at(1, 4).text, "   -");
        EXPECT_EQ(grid.at(1, 1).background, kWhite);
    }
    const DetailGrid contracts = detailView(*t, DetailView::Contract);
    // The number views drop the result, but the contract view still builds its cells from the
    // record's declarer.
    EXPECT_EQ(contracts.at(1, 1).text, "---");  // South still declares, as the record says
    EXPECT_EQ(contracts.at(1, 4).text, " vs.1");
}

TEST(PercentBackground, BandsReadFromTheText) {
    // The band is read from the displayed text, with a comma or a point: under 1 bright red, up to
    // 24,99 light red, up to 49,99 pink, 50 up to 50,99 yellow, 51 up to 75,50 light green, 76 up
    // to 99,99 green, exactly 100 full green. Text outside 0 to 100, a dash or an empty cell gives
    // white.
    const std::vector<std::pair<std::string, Rgb>> cases = {
        {" 0,00", {255, 0, 0}},     {" 0,99", {255, 0, 0}},     {" 1,00", {255, 100, 100}},
        {"24,99", {255, 100, 100}}, {"25,00", {255, 200, 200}}, {"49,99", {255, 200, 200}},
        {"50,00", {255, 255, 0}},   {"50,99", {255, 255, 0}},   {"51,00", {200, 255, 200}},
        {"75,50", {200, 255, 200}}, {"76,00", {150, 255, 150}}, {"99,99", {150, 255, 150}},
        {"100,00", {0, 255, 0}},    {"   -", {255, 255, 255}},  {"101,00", {255, 255, 255}},
        {"-5,00", {255, 255, 255}}, {"", {255, 255, 255}},      {"66.67", {200, 255, 200}},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(percentBackground(text), colour) << text;
}

TEST_F(ResultViews, TheBiddingViewShowsTheFirstResultOfBoardOne) {
    // Without any stepping, the view starts at board 1 and its first entry; entries counts the
    // three results of that board.
    const BiddingView view = showBoardResult(*t);
    EXPECT_EQ(view.board, "1");
    ASSERT_TRUE(view.hasResult);
    EXPECT_EQ(view.entries, 3);
    EXPECT_EQ(view.table, "1");
    EXPECT_EQ(view.hand, "1");
    EXPECT_EQ(view.nsPair, "1");
    EXPECT_EQ(view.ewPair, "101");
    EXPECT_EQ(view.contract, "4P=");
    EXPECT_EQ(view.declarer, "S");
    EXPECT_EQ(view.lead, "K-C");
    // Row 0 holds the seat headings, with West shown as O; on this board all four are green, while
    // a vulnerable side turns red in the next test.
    EXPECT_EQ(calls(view, 0), (std::vector<std::string>{"  N", "  E", "  S", "  O"}));
    EXPECT_EQ(view.auctionNote, "");
    for (const BiddingCell& c : view.auction[0])
        EXPECT_EQ(c.background, kGreen);
    EXPECT_EQ(calls(view, 1), (std::vector<std::string>{"1P", "PASS", "4P", "PASS"}));
    // 1.2 s and 3 s show their seconds; a call taken in under a second shows none.
    EXPECT_EQ(times(view, 1), (std::vector<std::string>{"1", "", "3", ""}));
    // The auction ends with the second pass, and cells after the last call stay empty but keep the
    // call colour.
    EXPECT_EQ(calls(view, 2), (std::vector<std::string>{"PASS", "PASS", "", ""}));
    EXPECT_EQ(calls(view, 3), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(view.auction[2][3].background, kCall);
}

TEST_F(ResultViews, AnAuctionAfterTheDealerStartsWithFillersAndUntimedCallsShowMinusOne) {
    // Stepping one board on from the field's "2" shows board 3.
    ASSERT_TRUE(stepBiddingBoard(*t, ui, "2", 1));
    stepBiddingResult(*t, 2);  // board 3 at table 1: South dealt, East-West vulnerable
    const BiddingView view = showBoardResult(*t);
    EXPECT_EQ(view.table, "1");
    EXPECT_EQ(view.hand, "3");
    EXPECT_EQ(view.contract, "3SAX-2");
    EXPECT_EQ(view.declarer, "O");  // the terminal's W, in the windows' letters
    EXPECT_EQ(view.lead, "2-F");
    EXPECT_EQ(view.auctionNote, "");  // 3SAX by West, as bid
    EXPECT_EQ(view.auction[0][0].background, kGreen);
    EXPECT_EQ(view.auction[0][1].background, kRed);
    EXPECT_EQ(view.auction[0][2].background, kGreen);
    EXPECT_EQ(view.auction[0][3].background, kRed);
    // With South dealing, the North and East cells before the first call are filled with "--" on
    // the filler colour.
    EXPECT_EQ(calls(view, 1), (std::vector<std::string>{"--", "--", "PASS", "1SA"}));
    EXPECT_EQ(times(view, 1), (std::vector<std::string>{"", "", "2", "1"}));
    EXPECT_EQ(view.auction[1][0].background, kFiller);
    EXPECT_EQ(view.auction[1][2].background, kCall);
    EXPECT_EQ(calls(view, 2), (std::vector<std::string>{"PASS", "3SA", "X", "PASS"}));
    // Calls recorded without a time show "-1", unlike a call taken in under a second, which shows
    // nothing.
    EXPECT_EQ(times(view, 2), (std::vector<std::string>{"-1", "-1", "4", ""}));
}

TEST_F(ResultViews, ACorrectedResultKeepsTheTableAuctionSaidAsSuchAndAnAssignedOneShowsNone) {
    // Board 1 at table 1 was bid and played as 4P= by South.
    struct Case {
        const char* contract;
        int result;
        char declarer;
        int score;
        const char* note;
    };
    // The auction as bid at the table was 4P by South: a different trick count or the partner as
    // declarer gives no note, but a change of side, a double, another strain or a pass-out is told
    // in the window's letters (P, SA, X, O).
    const Case cases[] = {
        {"4♠", 0, 'S', 420, ""},
        {"4♠", 1, 'S', 450, ""},  // a trick more: still the contract bid
        {"4♠", 0, 'N', 420, ""},  // North or South: the side that won the auction
        {"4♠", -1, 'E', 50, "Licita giocata al tavolo; contratto corretto dall'arbitro: 4P-1 E."},
        {"4♠X", -1, 'S', -100, "Licita giocata al tavolo; contratto corretto dall'arbitro: 4PX-1 S."},
        {"3NT", -1, 'E', 50, "Licita giocata al tavolo; contratto corretto dall'arbitro: 3SA-1 E."},
        {"Tutti Pass", 0, 'X', 0, "Licita giocata al tavolo; contratto corretto dall'arbitro: PASS."},
        {"", 0, 'X', 10000 + 100 * 60 + 40, "Punteggio assegnato dall'arbitro: nessuna licita."},
    };
    for (const Case& c : cases) {
        // The same record is rewritten for each case, so every case starts from the table's
        // auction but the edited fields.
        BoardResult& r = testing::editEvening(*t).results.boardResults[0][0];
        r.contract = c.contract;
        r.result = c.result;
        r.declarer = c.declarer;
        r.score = static_cast<int16_t>(c.score);
        const BiddingView view = showBoardResult(*t);
        EXPECT_EQ(view.auctionNote, c.note) << c.contract;
        // A score above 10000 marks an assigned result: its note says no auction exists and the
        // auction rows are emptied.
        const bool assigned = c.score > 10000;
        // The calls stay the table's, unless the score was assigned.
        EXPECT_EQ(calls(view, 1), assigned ? (std::vector<std::string>{"", "", "", ""})
                                           : (std::vector<std::string>{"1P", "PASS", "4P", "PASS"}))
            << c.contract;
        // The seat headings stay whatever the result.
        EXPECT_EQ(calls(view, 0)[3], "  O");
    }
}

TEST_F(ResultViews, TheBoardButtonsStayWithinTheBoardsAndTakeTheFirstTable) {
    struct Case {
        std::string field;
        int step;
        int board;
    };
    // The field's number plus the step is kept within boards 1 to 3: "60" less one gives 3 and
    // "-5" plus one gives 1, a step past the last board stays on board 3, and " 2" with its
    // leading space is read as 2.
    const std::vector<Case> cases = {
        {"1", 1, 2}, {"3", 1, 3}, {"1", -1, 1}, {"2", -1, 1}, {"60", -1, 3}, {"-5", 1, 1}, {" 2", 0, 2},
    };
    for (const Case& c : cases) {
        // Starting from board 2 and a later entry shows that every move goes back to the board's
        // first entry.
        t->bidding = {.board = 2, .entry = 2};
        ASSERT_TRUE(stepBiddingBoard(*t, ui, c.field, c.step)) << c.field;
        EXPECT_EQ(t->bidding.board, c.board) << c.field << " " << c.step;
        EXPECT_EQ(t->bidding.entry, 0) << c.field;
        EXPECT_EQ(showBoardResult(*t).board, std::to_string(c.board));
    }
    EXPECT_TRUE(ui.messages.empty());
    // Not a number: the conversion error, and the window stays where it was.
    t->bidding = {.board = 2, .entry = 1};
    // Text that is not a number gives the conversion's message and false, leaving board and entry
    // as they were.
    EXPECT_FALSE(stepBiddingBoard(*t, ui, "tre", 1));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"'tre' is not a valid integer value.", "TavolarioV22"}}));
    EXPECT_EQ(t->bidding.board, 2);
    EXPECT_EQ(t->bidding.entry, 1);
}

TEST_F(ResultViews, ThePairButtonsStepThroughTheTablesByLineThenTable) {
    // Board 1 is the first line at table 1, the second at table 3, the third at table 2.
    std::vector<std::string> tables;
    // Entries go by line, then table; stepping past the last entry stays on it, so four presses
    // read tables 1, 3, 2 and then 2 again.
    for (int press = 0; press < 4; ++press) {
        tables.push_back(showBoardResult(*t).table);
        stepBiddingResult(*t, 1);
    }
    EXPECT_EQ(tables, (std::vector<std::string>{"1", "3", "2", "2"}));
    EXPECT_EQ(showBoardResult(*t).hand, "3");
    // Five steps back, more than the entries, stop on the first entry at table 1.
    for (int press = 0; press < 5; ++press)
        stepBiddingResult(*t, -1);
    EXPECT_EQ(showBoardResult(*t).table, "1");
}

TEST_F(ResultViews, ABoardWithoutResultsShowsItsNumberAndNothingElse) {
    // Setting every result of board 2 to board 0 leaves that board with no results at all.
    for (auto& table : testing::editEvening(*t).results.boardResults) {
        for (BoardResult& r : table) {
            if (r.board == 2) r.board = 0;
        }
    }
    ASSERT_TRUE(stepBiddingBoard(*t, ui, "1", 1));
    // Stepping the result on a board with no entries keeps the entry at 0.
    stepBiddingResult(*t, 1);
    const BiddingView view = showBoardResult(*t);
    EXPECT_EQ(view.board, "2");
    EXPECT_FALSE(view.hasResult);
    EXPECT_EQ(view.entries, 0);
    EXPECT_EQ(view.table, "");
    EXPECT_EQ(view.nsPair, "");
    EXPECT_EQ(view.contract, "");
    // Row 0 holds the seat headings, so only the call rows from 1 on are checked.
    for (int row = 1; row < kAuctionRows; ++row)
        EXPECT_EQ(calls(view, row), (std::vector<std::string>(4, "")));
    EXPECT_EQ(t->bidding.entry, 0);
}

TEST_F(ResultViews, DetailAndBiddingWaitForTheOutFiles) {
    auto fresh = testing::freshTournament();
    RecordingDialogs first;
    // A fresh tournament has no results read, so both windows refuse with the same warning; the
    // loaded fixture opens both with no message.
    EXPECT_FALSE(showDetails(*fresh, first));
    EXPECT_FALSE(showBidding(*fresh, first));
    const Message readOutFirst{"Prima leggere i files *.OUT", "ATTENZIONE"};
    EXPECT_EQ(first.messages, (std::vector<Message>{readOutFirst, readOutFirst}));
    EXPECT_TRUE(showDetails(*t, ui));
    EXPECT_TRUE(showBidding(*t, ui));
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tavolario
