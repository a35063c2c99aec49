// The evening live: where play stands, the provisional ranking, the folder
// read again while the tables play, and the page of an evening in play.
#include "core/commands/live_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/commands/entry_commands.h"
#include "core/commands/manual_entry.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// A 4-table Mitchell of 2 boards a round, played at the tables, its OUT
// files per table.
class LiveEvening : public ::testing::Test {
  protected:
    void SetUp() override {
        RecordingDialogs yes(true);
        testing::setUp(*t, "Mitchell", "4", "2");
        setTournamentFolder(*t, folder.text());
        setFileMode(*t, true);
        ASSERT_EQ(generateTournament(*t, yes), GenerationOutcome::Saved);
        ASSERT_TRUE(sim::playTournament({folder.text(), 5, true, true}, yes));
        for (int table = 1; table <= 4; ++table)
            played[table] = slurp(file(table));
    }
    std::filesystem::path file(int table) const {
        return folder.path() / ("OUT_T" + std::to_string(table) + ".txt");
    }
    // Leaves the first results of a table's file, after its header.
    void keepResults(int table, int results) {
        std::string bytes = played[table];
        size_t end = 0;
        for (int line = 0; line <= results && end != std::string::npos; ++line) {
            end = bytes.find("\r\n", end);
            if (end != std::string::npos) end += 2;
        }
        if (end != std::string::npos) spit(file(table), bytes.substr(0, end));
    }
    ScratchFolder folder;
    std::unique_ptr<Tournament> t = freshTournament();
    RecordingDialogs ui;
    std::map<int, std::string> played;
};

TEST_F(LiveEvening, WherePlayStandsAtEveryTable) {
    keepResults(1, 4);  // two rounds
    keepResults(2, 3);  // one round and half the next
    keepResults(3, 4);  // two rounds
    keepResults(4, 0);  // nothing yet
    const LiveUpdate first = refreshLive(*t);
    ASSERT_TRUE(first.read) << first.pending;
    const EveningStatus& s = first.status;
    ASSERT_EQ(s.tables, 4);
    ASSERT_EQ(s.rounds, 3);
    EXPECT_EQ(s.expected, 24);
    EXPECT_EQ(s.results, 11);
    EXPECT_EQ(countsText(s), "Risultati: 11 di 24");
    EXPECT_EQ(s.cells[0][1].state, RoundState::Complete);
    EXPECT_EQ(s.cells[0][2].state, RoundState::NotDue);
    EXPECT_EQ(s.cells[1][1].state, RoundState::Partial);
    EXPECT_EQ(s.cells[1][1].done, 1);
    EXPECT_EQ(s.cells[1][1].due, 2);
    EXPECT_EQ(s.cells[3][0].state, RoundState::NotDue);
    EXPECT_EQ(s.currentRound, 3);  // tables 1 and 3 are on round 3
    EXPECT_EQ(s.lateTables, (std::vector<int>{2, 4}));
    EXPECT_FALSE(s.complete());
    // Each table's own file tells when it last sent; table 4 has sent nothing.
    ASSERT_EQ(s.lastSent.size(), 4u);
    EXPECT_TRUE(std::regex_match(s.lastSent[0], std::regex("[0-2][0-9]:[0-5][0-9]"))) << s.lastSent[0];
    EXPECT_EQ(s.lastSent[3], "");

    // A table whose first round has no result while its second has: red.
    // Its file holds the second round's lines only, as a save by hand of
    // those results leaves it.
    std::string fourth = played[4];
    std::string missingFirst = fourth.substr(0, fourth.find("\r\n") + 2);
    size_t at = missingFirst.size();
    for (int line = 0; line < 4; ++line) {
        const size_t end = fourth.find("\r\n", at);
        if (line >= 2) missingFirst += fourth.substr(at, end - at) + "\r\n";
        at = end + 2;
    }
    spit(file(4), missingFirst);
    const LiveUpdate second = refreshLive(*t);
    ASSERT_TRUE(second.read && second.changed);
    EXPECT_EQ(second.status.cells[3][0].state, RoundState::Missing);
    EXPECT_EQ(second.status.cells[3][1].state, RoundState::Complete);

    // Nothing changed: read, not replaced.
    const LiveUpdate third = refreshLive(*t);
    EXPECT_TRUE(third.read);
    EXPECT_FALSE(third.changed);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LiveEvening, TheProvisionalRankingIsTheFinalOneOnceEveryResultIsIn) {
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    const std::vector<RankingRow> final = t->rankingRows;
    EXPECT_EQ(t->rankingHeading, "Classifica Finale");
    ASSERT_TRUE(rankProvisionally(*t, ui));
    EXPECT_EQ(t->rankingRows, final);
    EXPECT_EQ(t->rankingHeading, "Classifica Finale");

    // After the first round every board has one result of the four it will
    // have: each scored with Neuberg against its full field, every pair 50 %.
    for (int table = 1; table <= 4; ++table)
        keepResults(table, 2);
    ASSERT_TRUE(rankProvisionally(*t, ui));
    EXPECT_EQ(t->rankingHeading, "Classifica provvisoria — turno 2, 8 di 24 risultati");
    for (size_t row = 1; row < t->rankingRows.size(); ++row)
        EXPECT_EQ(t->rankingRows[row][4], "50.00") << row;
    // "Classifica per MP" on the same folder says it is provisional too.
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    EXPECT_EQ(t->rankingHeading, "Classifica provvisoria — turno 2, 8 di 24 risultati");
}

TEST_F(LiveEvening, ABoardRecordedAsNotPlayedIsAResult) {
    // Table 2's third line: the board was not played there (empty contract,
    // score 0). Every line is in the files, so the evening is complete.
    std::string second = played[2];
    size_t at = 0;
    for (int line = 0; line < 3; ++line)
        at = second.find("\r\n", at) + 2;
    const size_t end = second.find("\r\n", at);
    std::string text = second.substr(at, end - at);
    size_t cut = 0;
    for (int field = 0; field < 7; ++field)
        cut = text.find(',', cut) + 1;
    second.replace(at, end - at, text.substr(0, cut) + ",0,X,,0,");
    spit(file(2), second);
    const LiveUpdate update = refreshLive(*t);
    ASSERT_TRUE(update.read);
    EXPECT_EQ(update.status.results, 24);
    EXPECT_TRUE(update.status.complete());
    ASSERT_TRUE(rankProvisionally(*t, ui));
    EXPECT_EQ(t->rankingHeading, "Classifica Finale");
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    ASSERT_TRUE(saveResults(*t, folder.text() + "Classifica.txt", ui));
    EXPECT_NE(slurp(folder.path() / "Classifica.txt").find("Classifica Finale"), std::string::npos);
    t->live.pagePath = folder.text() + "Live.html";
    ASSERT_TRUE(writeLivePage(*t));
    EXPECT_EQ(slurp(folder.path() / "Live.html").find("class=\"provvisoria\""), std::string::npos);

    // Only a line that no file holds yet is missing.
    keepResults(3, 5);
    ASSERT_TRUE(rankProvisionally(*t, ui));
    EXPECT_EQ(t->rankingHeading, "Classifica provvisoria — turno 3, 23 di 24 risultati");
}

TEST_F(LiveEvening, TheSimulatedTablesSendTheirResultsRoundByRound) {
    // The first two rounds only: an evening stopped halfway.
    sim::PlayOptions options{folder.text(), 5, true, false};
    options.rounds = 2;
    ASSERT_TRUE(sim::playTournament(options, ui));
    LiveUpdate update = refreshLive(*t);
    ASSERT_TRUE(update.read);
    EXPECT_EQ(update.status.results, 16);
    for (int table = 0; table < 4; ++table) {
        EXPECT_EQ(update.status.cells[table][1].state, RoundState::Complete) << table;
        EXPECT_EQ(update.status.cells[table][2].state, RoundState::NotDue) << table;
    }

    // At a pace: an empty set first, then each table's rounds in order, every
    // one read as it is sent, and at the end the evening played at once.
    options.rounds = 0;
    options.pace = 0.002;
    std::map<int, int> ended;
    int sent = 0;
    options.sent = [&](int table, int round) {
        EXPECT_EQ(round, ended[table] + 1) << table;
        ended[table] = round;
        ++sent;
        const LiveUpdate now = refreshLive(*t);
        EXPECT_TRUE(now.read) << now.pending;
        EXPECT_EQ(now.status.results, 2 * sent);
    };
    ASSERT_TRUE(sim::playTournament(options, ui));
    EXPECT_EQ(sent, 12);
    for (int table = 1; table <= 4; ++table)
        EXPECT_EQ(slurp(file(table)), played[table]) << table;

    // Stopped, the tables leave the rounds sent so far.
    sent = 0;
    ended.clear();
    options.sent = [&](int, int) { ++sent; };
    options.stopped = [&] { return sent == 5; };
    options.pace = 0.02;
    ASSERT_TRUE(sim::playTournament(options, ui));
    EXPECT_EQ(sent, 5);
    update = refreshLive(*t);
    EXPECT_EQ(update.status.results, 10);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LiveEvening, AFileCaughtHalfWrittenKeepsTheLastGoodReading) {
    keepResults(1, 2);
    ASSERT_TRUE(refreshLive(*t).read);
    const LoadedResults good = t->evening->results;
    spit(file(1), played[1].substr(0, played[1].size() / 2) + "\r\n1,x,");  // a terminal still writing
    const LiveUpdate update = refreshLive(*t);
    EXPECT_FALSE(update.read);
    EXPECT_FALSE(update.pending.empty());
    EXPECT_TRUE(t->evening->results == good);
    EXPECT_TRUE(ui.messages.empty());
    // A file rewritten in place, caught empty: the last good reading stays.
    spit(file(1), "");
    const LiveUpdate emptied = refreshLive(*t);
    EXPECT_FALSE(emptied.changed);
    EXPECT_NE(emptied.pending.find("OUT_T1.txt"), std::string::npos) << emptied.pending;
    EXPECT_TRUE(t->evening->results == good);

    // Rows typed in the grid and not saved are never read over: the new
    // results wait until the typing is saved or dropped.
    spit(file(1), played[1]);
    ASSERT_TRUE(openManualEntry(*t, ui));
    t->edit.gridRows[1][kGridNsPoints] = "A+";
    const int resultsBefore = statusOf(*t).results;
    keepResults(2, 4);
    const LiveUpdate waiting = refreshLive(*t);
    EXPECT_FALSE(waiting.read);
    EXPECT_NE(waiting.pending.find("in attesa"), std::string::npos) << waiting.pending;
    EXPECT_EQ(t->edit.gridRows[1][kGridNsPoints], "A+");
    discardTyping(*t);  // "Non salvare"
    const LiveUpdate after = refreshLive(*t);
    EXPECT_TRUE(after.changed);
    EXPECT_NE(statusOf(*t).results, resultsBefore);
}

TEST_F(LiveEvening, ThePageOfAnEveningInPlayShowsNothingOfTheBoardsStillInPlay) {
    for (int table = 1; table <= 4; ++table)
        keepResults(table, 2);
    ASSERT_TRUE(refreshLive(*t).read);
    t->live.pagePath = folder.text() + "Live.html";
    ASSERT_TRUE(writeLivePage(*t));
    const std::string page = slurp(folder.path() / "Live.html");
    EXPECT_NE(page.find("Classifica provvisoria — turno 2, 8 di 24 risultati &middot; aggiornata alle "),
              std::string::npos);
    EXPECT_NE(page.find("Board ancora in gioco"), std::string::npos);
    EXPECT_EQ(page.find("class=\"licita\""), std::string::npos);
    EXPECT_EQ(page.find("<tr class=\"risultato\">"), std::string::npos);

    for (int table = 1; table <= 4; ++table)
        spit(file(table), played[table]);
    ASSERT_TRUE(refreshLive(*t).changed);
    ASSERT_TRUE(writeLivePage(*t));
    const std::string whole = slurp(folder.path() / "Live.html");
    EXPECT_EQ(whole.find("class=\"provvisoria\""), std::string::npos);
    EXPECT_NE(whole.find("class=\"licita\""), std::string::npos);
}

// Several movements cut after every round: where play stands and the
// provisional ranking at each, and after the last round the ranking is
// "Classifica per MP" exactly.
TEST(LiveRounds, TheProvisionalRankingAfterEveryRoundEndsOnTheFinalOne) {
    struct Evening {
        const char* kind;
        const char* tables;
        const char* boardsPerRound;
        const char* rounds;
        bool perTable;
    };
    const Evening evenings[] = {{"Howell std", "5", "2", "9", false},
                                {"Mitchell", "6", "3", "", true},
                                {"Mitchell", "7", "2", "", false},
                                {"Howell 234", "3", "4", "", true}};
    for (const Evening& e : evenings) {
        SCOPED_TRACE(std::string(e.kind) + " " + e.tables);
        ScratchFolder folder;
        auto t = freshTournament();
        RecordingDialogs ui(true);
        testing::setUp(*t, e.kind, e.tables, e.boardsPerRound, e.rounds);
        setTournamentFolder(*t, folder.text());
        setFileMode(*t, e.perTable);
        ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
        sim::PlayOptions tables{folder.text(), 3, e.perTable, true};
        ASSERT_TRUE(sim::playTournament(tables, ui));
        ASSERT_TRUE(rankByMatchpoints(*t, ui));
        const std::vector<RankingRow> final = t->rankingRows;
        const int rounds = statusOf(*t).rounds;
        ASSERT_GT(rounds, 1);
        for (int round = 1; round <= rounds; ++round) {
            SCOPED_TRACE("after round " + std::to_string(round));
            tables.rounds = round;
            ASSERT_TRUE(sim::playTournament(tables, ui));
            ASSERT_TRUE(rankProvisionally(*t, ui));
            const EveningStatus status = statusOf(*t);
            EXPECT_TRUE(status.lateTables.empty());
            int done = 0;
            for (int table = 0; table < status.tables; ++table) {
                for (int r = 0; r < rounds; ++r) {
                    const StatusCell& cell = status.cells[table][r];
                    done += cell.done;
                    if (cell.due > 0) {
                        EXPECT_EQ(cell.state, r < round ? RoundState::Complete : RoundState::NotDue)
                            << "table " << table + 1 << ", round " << r + 1;
                    }
                }
            }
            EXPECT_EQ(done, status.results);
            if (round < rounds) {
                EXPECT_EQ(t->rankingHeading, "Classifica provvisoria \xE2\x80\x94 turno " +
                                                 std::to_string(round + 1) + ", " +
                                                 std::to_string(status.results) + " di " +
                                                 std::to_string(status.expected) + " risultati");
                for (size_t row = 1; row < t->rankingRows.size(); ++row) {
                    const double percent = std::stod(t->rankingRows[row][4]);
                    EXPECT_TRUE(percent >= 0 && percent <= 100) << t->rankingRows[row][4];
                }
            } else {
                EXPECT_TRUE(status.complete());
                EXPECT_EQ(t->rankingHeading, "Classifica Finale");
                EXPECT_EQ(t->rankingRows, final);
            }
        }
    }
}

TEST_F(LiveEvening, TheCardWalkStaysWhereItStoodWhenResultsArrive) {
    keepResults(2, 2);
    ASSERT_TRUE(startCardEntry(*t, ui));
    ASSERT_TRUE(jumpToCard(*t, "3", "1", ui));
    const CardPlace place = cardPlace(*t);
    keepResults(2, 4);  // table 2 sends two more results
    ASSERT_TRUE(refreshLive(*t).changed);
    EXPECT_EQ(t->edit.card.board, "3");
    EXPECT_EQ(cardPlace(*t).number, place.number);
    // Points typed on the card hold the next reading back.
    t->edit.card.points = "620";
    keepResults(2, 6);
    const LiveUpdate waiting = refreshLive(*t);
    EXPECT_FALSE(waiting.changed);
    EXPECT_NE(waiting.pending.find("la scheda"), std::string::npos) << waiting.pending;
    EXPECT_EQ(t->edit.card.points, "620");
}
}  // namespace
}  // namespace tavolario
