// Split and weighted scores: matchpointed against a field of 7 tables as
// worked out by hand below, their Voti, a penalty in the Voti ranking, the
// text and file they are kept in, and an evening that gives one from the
// grid and is read again from its folder after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/folder_layout.h"
#include "core/files/split_scores_file.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingDialogs;
using testing::ScratchFolder;

// One board played at 7 tables: table t has North-South pair t and
// East-West pair t + 7, and North-South scored ns[t - 1].
LoadedResults sevenTables(const std::array<int, 7>& ns) {
    LoadedResults r;
    r.size = {7, 14, 1, 1, 1, 1};
    for (int table = 0; table < 7; ++table) {
        BoardResult& b = r.boardResults[table][0];
        b.table = static_cast<int16_t>(table + 1);
        b.board = 1;
        b.nsPair = static_cast<int16_t>(table + 1);
        b.ewPair = static_cast<int16_t>(table + 8);
        b.score = static_cast<int16_t>(ns[static_cast<size_t>(table)]);
        b.contract = ns[static_cast<size_t>(table)] == 0 ? "Tutti Pass" : "4P";
        b.recorded = true;
    }
    return r;
}

SplitScore atTableOne(const std::string& text) {
    SplitScore s = *readSplitScore(text).score;
    s.table = 1;
    s.board = 1;
    s.nsPair = 1;
    s.ewPair = 8;
    return s;
}

struct FieldCase {
    const char* name;
    std::array<int, 7> ns;             // North-South points, tables 1 to 7
    const char* given;                 // table 1's split or weighted score; "" for none
    std::array<double, 7> nsMp, ewMp;  // the top is 12
};

// Split, table 1: N/S +620 (the table played +170), E/O -170.
//   North-South field 620 650 620 420 170 140 -100: table 1's 620 beats 4
//   and ties table 3, 9; table 3 the same, 9; table 5's 170 beats 140 and
//   -100 only, 4 (it meets table 1's North-South 620, not 170).
//   East-West field -170 -650 -620 -420 -170 -140 +100: table 1's -170
//   beats 3 and ties table 5, 7; table 5 the same, 7; table 6's -140 beats
//   5, 10.
// The same evening unsplit, table 1 +170 for both: its North-South ties
//   table 5 (5 each) and every line sums to 42.
// Weighted, table 1: 70 % of +420 and 30 % of +450; the others 450 420 400
//   170 -50 650. Table 1's 420 beats 400 170 -50 and ties table 3: 7; its
//   450 beats 420 400 170 -50 and ties table 2: 9; 0.7 x 7 + 0.3 x 9 = 7.6.
//   Table 2's 450 against table 1: 0.7 x 2 + 0.3 x 1 = 1.7, plus 8, 9.7.
//   Table 3's 420 against table 1: 0.7 x 1 = 0.7, plus 6, 6.7. Table 4's
//   400 loses to both shares: 4. East-West gets the rest of the top.
const FieldCase kFields[] = {
    {"Split",
     {170, 650, 620, 420, 170, 140, -100},
     "N/S 620 E/O -170",
     {9, 12, 9, 6, 4, 2, 0},
     {7, 0, 2, 4, 7, 10, 12}},
    {"Unsplit", {170, 650, 620, 420, 170, 140, -100}, "", {5, 12, 10, 8, 5, 2, 0}, {7, 0, 2, 4, 7, 10, 12}},
    {"Weighted",
     {420, 450, 420, 400, 170, -50, 650},
     "70% 420 30% 450",
     {7.6, 9.7, 6.7, 4, 2, 0, 12},
     {4.4, 2.3, 5.3, 8, 10, 12, 0}},
};

TEST(SplitScores, AreMatchpointedAgainstTheFieldAsWorkedByHand) {
    for (const FieldCase& c : kFields) {
        LoadedResults r = sevenTables(c.ns);
        if (*c.given) r.splitScores = {atTableOne(c.given)};
        for (const bool neuberg : {false, true}) {
            ScoreTables s;
            computeMatchpoints(s, r, neuberg);
            EXPECT_EQ(s.top, 12);
            for (int t = 0; t < 7; ++t) {
                EXPECT_NEAR(s.boardMP[0][t], c.nsMp[static_cast<size_t>(t)], 1e-4)
                    << c.name << " NS table " << t + 1;
                EXPECT_NEAR(s.boardMP[0][t + 7], c.ewMp[static_cast<size_t>(t)], 1e-4)
                    << c.name << " EW table " << t + 1;
                EXPECT_NEAR(s.boardPercent[0][t], c.nsMp[static_cast<size_t>(t)] * 100 / 12, 1e-3) << c.name;
            }
            // Only the table given the score is marked.
            EXPECT_EQ(s.boardMark[0][0], *c.given ? (c.given[0] == 'N' ? 'D' : 'P') : 0) << c.name;
            EXPECT_EQ(s.boardMark[0][1], 0);
        }
    }
}

TEST(SplitScores, NeubergCountsAWeightedTableOnce) {
    // The weighted board above without table 7, beside a board all 7 tables
    // played: table 1's 7.6 over 6 results is (7.6 + 1) x 7 / 6 - 1.
    LoadedResults r = sevenTables({420, 450, 420, 400, 170, -50, 650});
    r.boardResults[6][0].contract.clear();  // not played
    r.boardResults[6][0].score = 0;
    r.size.boards = r.size.boardsPerTable = 2;
    for (int table = 0; table < 7; ++table) {
        r.boardResults[table][1] = r.boardResults[0][0];
        r.boardResults[table][1].board = 2;
        r.boardResults[table][1].nsPair = static_cast<int16_t>(table + 1);
        r.boardResults[table][1].ewPair = static_cast<int16_t>(table + 8);
    }
    r.splitScores = {atTableOne("70% 420 30% 450")};
    ScoreTables s;
    computeMatchpoints(s, r, true);
    EXPECT_NEAR(s.boardMP[0][0], 8.6 * 7 / 6 - 1, 1e-4);
    EXPECT_NEAR(s.boardMP[0][7], (12 - 2 - 7.6 + 1) * 7 / 6 - 1,
                1e-4);  // East-West: 10 less 7.6 over 6 results
}

TEST(SplitScores, AWeightedBoardsVotiAreTheWeightedVotiOfItsShares) {
    const std::array<int, 7> others = {0, 450, 420, 400, 170, -50, 650};
    std::array<int, 7> with420 = others, with450 = others;
    with420[0] = 420;
    with450[0] = 450;
    LoadedResults weighted = sevenTables(with420);
    weighted.splitScores = {atTableOne("70% 420 30% 450")};
    ScoreTables s, a, b;
    computeMatchpoints(s, weighted, true);
    computeVoti(s, weighted);
    const LoadedResults r420 = sevenTables(with420), r450 = sevenTables(with450);
    computeMatchpoints(a, r420, true);
    computeVoti(a, r420);
    computeMatchpoints(b, r450, true);
    computeVoti(b, r450);
    for (int p = 0; p < 14; ++p)
        EXPECT_NEAR(s.boardVoti[0][p], 0.7 * a.boardVoti[0][p] + 0.3 * b.boardVoti[0][p], 1e-3)
            << "pair " << p + 1;
    // The points shown are the weighted average, to the nearest 10: 429 is 430.
    EXPECT_EQ(s.boardScore[0][0], 430);
    EXPECT_EQ(s.boardScore[0][7], -430);
}

TEST(SplitScores, APenaltyTakesOffTheVotiAverageWhatItTakesOffThePercentage) {
    LoadedResults r = sevenTables({170, 650, 620, 420, 170, 140, -100});
    ScoreTables before;
    computeMatchpoints(before, r, true);
    computeVoti(before, r);
    // A quarter of a top (3 of 12) over the one board played: 25 points of a board's 100.
    r.penalties = {{1, "1/4", "ritardo"}};
    ScoreTables after;
    computeMatchpoints(after, r, true);
    computeVoti(after, r);
    EXPECT_NEAR(after.standings[0].percent, before.standings[0].percent - 25, 1e-3);
    EXPECT_NEAR(after.standings[0].votiAverage, before.standings[0].votiAverage - 25, 1e-3);
    EXPECT_NEAR(after.standings[0].votiPenalty, 25, 1e-3);
    EXPECT_EQ(after.standings[1].votiAverage, before.standings[1].votiAverage);  // nobody else
    auto t = testing::freshTournament();
    testing::editEvening(*t).results = r;
    t->scores = after;
    const std::vector<RankedPair> byVoti = rankedPairs(*t, true);
    const auto pair1 =
        std::find_if(byVoti.begin(), byVoti.end(), [](const RankedPair& p) { return p.pairNumber == 1; });
    ASSERT_NE(pair1, byVoti.end());
    EXPECT_NEAR(pair1->penalty, 25, 1e-3);
    EXPECT_EQ(rankingRows(byVoti, true)[0][kRankingPenalty], "Penalità");
    EXPECT_EQ(rankingFootnote(byVoti, true).front().rfind("Penalità: Voti tolti dalla media", 0), 0u);
}

TEST(SplitScores, TheirTextReadsBackAndWhatDoesNotReadIsSaid) {
    struct Refusal {
        const char* typed;
        const char* why;
    };
    for (const Refusal& r : {Refusal{"N/S 625 E/O -170", "i punti devono essere multipli di 10, fino a 7600"},
                             Refusal{"N/S 620", "un punteggio diviso si scrive N/S 620 E/O -170"},
                             Refusal{"60% 420 30% 450", "le parti devono fare 100%, non 90%"},
                             Refusal{"100% 420", "ogni parte va da 1% a 99%"},
                             Refusal{"50% 420", "un punteggio ponderato ha da 2 a 4 parti"},
                             Refusal{"", "manca il punteggio"}}) {
        EXPECT_EQ(readSplitScore(r.typed).refusal, r.why) << r.typed;
    }
    // Other spellings a director uses read as the program writes them.
    EXPECT_EQ(splitScoreText(*readSplitScore("ns 620, eo -170").score), "N/S 620 E/O -170");
    EXPECT_EQ(splitScoreWords(*readSplitScore("70% 420, 30% 450").score),
              "ponderato: 70% di +420, 30% di +450");

    const LoadedResults r = sevenTables({170, 650, 620, 420, 170, 140, -100});
    SplitScore weighted = atTableOne("70% 420 30% 450");
    weighted.table = 2;
    weighted.nsPair = 2;
    weighted.ewPair = 9;
    const std::vector<SplitScore> scores{atTableOne("N/S 620 E/O -170"), weighted};
    const std::string bytes = splitScoresText(scores);
    EXPECT_NE(bytes.find("tavolo 1, board 1, coppie 1-8: N/S 620 E/O -170\r\n"), std::string::npos);
    const SplitScoresReading read = readSplitScores(bytes, r);
    EXPECT_EQ(read.scores, scores);
    EXPECT_TRUE(read.problems.empty());
    // Lines that do not fit the movement, or do not read, are named and left out.
    const SplitScoresReading bad = readSplitScores(
        "tavolo 1, board 1, coppie 1-9: N/S 620 E/O -170\n"
        "tavolo 8, board 1, coppie 8-15: N/S 620 E/O -170\n"
        "tavolo 2 board 1: N/S 620 E/O -170\n"
        "tavolo 1, board 1, coppie 1-8: N/S 620 E/O -170\n"
        "tavolo 1, board 1, coppie 1-8: 70% 420 30% 450\n",
        r);
    ASSERT_EQ(bad.scores.size(), 1u);
    ASSERT_EQ(bad.problems.size(), 4u);
    EXPECT_EQ(bad.problems[0].text,
              "Punteggi-divisi-ponderati.txt, riga 1: il tavolo 1 non gioca il board 1 con le coppie 1-9");
    EXPECT_TRUE(bad.problems[1].mismatch);
    EXPECT_FALSE(bad.problems[2].mismatch);
    EXPECT_EQ(bad.problems[3].text,
              "Punteggi-divisi-ponderati.txt, riga 5: il board 1 al tavolo 1 ha già un punteggio");
}

// A Mitchell of 7 tables played by the simulated tables, its board 1
// given a split score at table 1 and a weighted one at table 3 from the
// grid, then read again from its folder by a program started afresh.
TEST(SplitScores, GivenFromTheGridAreKeptInTheFolderAndRankedAfterARestart) {
    ScratchFolder folder;
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, "Mitchell", "7", "2");
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    ASSERT_TRUE(sim::playTournament({folder.text(), 3, false, true}, ui));
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    // An evening without any of these ranks as it always did: no column, no word more.
    const std::vector<RankedPair> plain = rankedPairs(*t, false);
    const std::string plainFile = resultsFileText(plain);
    EXPECT_NE(plainFile.find("NOME COPPIA           MP      %\r\n"), std::string::npos);
    EXPECT_EQ(plainFile.find("Note"), std::string::npos);
    EXPECT_TRUE(shownRankingColumns(t->rankingRows) == (std::vector<size_t>{0, 1, 2, 3, 4}));

    // Table 1 passed board 1 out: the split score leaves its result and auction as they were.
    const auto tableOneBoardOne = [](const Tournament& of) {
        for (int line = 0; line < loadedLines(of); ++line) {
            if (of.evening->results.boardResults[0][line].board == 1)
                return of.evening->results.boardResults[0][line];
        }
        return BoardResult{};
    };
    const BoardResult played = tableOneBoardOne(*t);
    ASSERT_EQ(played.contract, "Tutti Pass");
    ASSERT_FALSE(played.bidding.empty());
    ASSERT_TRUE(openManualEntry(*t, ui));
    SplitFields split;
    split.nsPoints = "620";
    split.ewPoints = "-170";
    ASSERT_TRUE(typeSplitEntry(*t, 1, 1, split, ui));
    SplitFields weighted;
    weighted.weighted = true;
    weighted.percents = {"70", "30", "", ""};
    weighted.points = {"420", "450", "", ""};
    ASSERT_TRUE(typeSplitEntry(*t, 3, 1, weighted, ui));
    // Shares that do not make 100 % are refused at once, the row as it was.
    weighted.percents[1] = "20";
    ui.messages.clear();
    EXPECT_FALSE(typeSplitEntry(*t, 5, 1, weighted, ui));
    EXPECT_EQ(ui.messages.back().text,
              "Punteggio ponderato non valido (Tavolo 5, board 1, coppie 5-102): le parti devono fare 100%, "
              "non 90%");
    const GridSaveResult saved = saveGridEntry(*t, ui);
    ASSERT_TRUE(saved.stored && saved.written) << (ui.messages.empty() ? "" : ui.messages.back().text);
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    EXPECT_EQ(tableOneBoardOne(*t), played);
    const ScoreTables before = t->scores;
    const std::vector<RankedPair> ranked = rankedPairs(*t, false);
    const std::string log = testing::slurp(folder.path() / kCorrectionsFile);
    EXPECT_NE(
        log.find("tavolo 1, board 1, coppie 1-101: nessun punteggio diviso o ponderato -> punteggio diviso: "
                 "N/S +620, E/O -170\r\n"),
        std::string::npos);
    EXPECT_NE(log.find("tavolo 3, board 1, coppie 3-105: nessun punteggio diviso o ponderato -> punteggio "
                       "ponderato: 70% di +420, 30% di +450\r\n"),
              std::string::npos);

    auto restarted = testing::freshTournament();
    setTournamentFolder(*restarted, folder.text());
    RecordingDialogs quiet(true);
    ASSERT_TRUE(rankByMatchpoints(*restarted, quiet));
    EXPECT_EQ(restarted->evening->results.splitScores, t->evening->results.splitScores);
    ASSERT_EQ(restarted->evening->results.splitScores.size(), 2u);
    for (int p = 0; p < 14; ++p)
        EXPECT_EQ(restarted->scores.boardMP[0][p], before.boardMP[0][p]) << p;
    // Table 1's North-South 620 beats every North-South score of the board.
    EXPECT_EQ(restarted->scores.boardMP[0][0], 12);
    const std::vector<RankedPair> again = rankedPairs(*restarted, false);
    ASSERT_EQ(again.size(), ranked.size());
    for (size_t k = 0; k < again.size(); ++k) {
        EXPECT_EQ(again[k].pairNumber, ranked[k].pairNumber);
        EXPECT_EQ(again[k].note, ranked[k].note);
    }
    const auto noteOf = [&](int pair) {
        for (const RankedPair& p : again) {
            if (p.pairNumber == static_cast<float>(pair)) return p.note;
        }
        return std::string("?");
    };
    EXPECT_EQ(noteOf(1), "div. 1");
    EXPECT_EQ(noteOf(105), "pond. 1");
    EXPECT_EQ(noteOf(2), "");
    // The grid lists them again, and a score taken away goes from the file.
    EXPECT_EQ(restarted->edit.gridRows.size(), t->edit.gridRows.size());
    ASSERT_TRUE(openManualEntry(*restarted, quiet));
    ASSERT_TRUE(typeSplitEntry(*restarted, 3, 1, SplitFields{}, quiet));
    ASSERT_TRUE(saveGridEntry(*restarted, quiet).written);
    EXPECT_EQ(testing::slurp(folder.path() / kSplitScoresFile).find("tavolo 3"), std::string::npos);
    EXPECT_NE(testing::slurp(folder.path() / kSplitScoresFile)
                  .find("tavolo 1, board 1, coppie 1-101: N/S 620 E/O -170"),
              std::string::npos);
    // A file of them that cannot be read is never taken for none: no ranking leaves them out unseen.
    std::filesystem::remove(folder.path() / kSplitScoresFile);
    std::filesystem::create_directory(folder.path() / kSplitScoresFile);
    auto third = testing::freshTournament();
    setTournamentFolder(*third, folder.text());
    RecordingDialogs told(true);
    EXPECT_FALSE(rankByMatchpoints(*third, told));
    ASSERT_FALSE(told.messages.empty());
    EXPECT_NE(told.messages.front().text.find(kSplitScoresFile), std::string::npos)
        << told.messages.front().text;
}

}  // namespace
}  // namespace tavolario
