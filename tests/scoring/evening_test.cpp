// A whole evening through the core: generate, save, let the simulated tables
// play, rank. What must hold whatever the seed.
#include <gtest/gtest.h>

#include <set>

#include "core/commands/result_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/pair_names.h"
#include "core/movement/generation.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/board_scores.h"
#include "core/scoring/matchpoints.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::setUp;

// Setup values are kept as text, the way they are passed to `setUp`.
struct Evening {
    const char* kind;
    const char* tables;
    const char* boardsPerRound;
    const char* rounds;
    bool perTable;
};

// On every board, each line's matchpoints must add up to n(n-1) over the n pairs that played it.
// Each pair gets 2 per pair beaten and 1 per tie, so 4 pairs share 12. A board score of -1 marks a
// pair that did not play it. The voti on a board must average 50. The saved ranking must then list
// every pair exactly once.
void checkInvariants(Tournament& t, const ScratchFolder& folder) {
    const ScoreTables& s = t.scores;
    for (int b = 0; b < t.evening->results.size.boards; ++b) {
        double voti = 0;
        int marks = 0;
        for (int line = 0; line < 2; ++line) {
            double mp = 0;
            int n = 0;
            for (int p = 0; p < t.evening->results.size.pairs; ++p) {
                if (s.boardScore[b][p] == -1 || s.boardLine[b][p] != line) continue;
                mp += s.boardMP[b][p];
                ++n;
            }
            EXPECT_NEAR(mp, n * (n - 1), 1e-3) << "board " << b + 1 << " line " << line;
        }
        for (int p = 0; p < t.evening->results.size.pairs; ++p) {
            if (s.boardVoti[b][p] == -1) continue;
            voti += s.boardVoti[b][p];
            ++marks;
        }
        if (marks > 0) {
            EXPECT_NEAR(voti / marks, 50, 1e-3) << "board " << b + 1;
        }
    }
    RecordingDialogs ui;
    const std::string path = (folder.path() / "Classifica.txt").string();
    saveResults(t, path, ui);
    const std::string results = testing::slurp(path);
    std::set<std::string> listed;
    size_t lines = 0;
    // Reading starts after the " \r\n" that closes the "NOME COPPIA" header. Each CRLF-ended line
    // gives five characters from column 7 as the pair's entry. If two lines gave the same five
    // characters, the set would come out smaller than the line count.
    for (size_t start = results.find(" \r\n", results.find("NOME COPPIA")) + 3; start < results.size();) {
        const size_t end = results.find("\r\n", start);
        listed.insert(results.substr(start + 7, 5));
        ++lines;
        start = end + 2;
    }
    EXPECT_EQ(lines, static_cast<size_t>(t.evening->results.size.pairs));
    EXPECT_EQ(listed.size(), static_cast<size_t>(t.evening->results.size.pairs));
}

TEST(Evening, GeneratePlayAndRankHoldWhateverTheSeed) {
    const Evening evenings[] = {{"Howell std", "5", "2", "9", false},
                                {"Mitchell", "6", "3", "", true},
                                {"Mitchell", "7", "2", "", false},
                                {"Howell 234", "3", "4", "", true}};
    for (const Evening& e : evenings) {
        // Each movement is played with seeds 1 to 4. The checks must hold for any shuffle of the
        // simulated play.
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(e.kind) + " " + e.tables + " seed " + std::to_string(seed));
            ScratchFolder folder;
            auto t = freshTournament();
            RecordingDialogs ui(true);
            setUp(*t, e.kind, e.tables, e.boardsPerRound, e.rounds);
            t->setup.perTable = e.perTable;
            t->setup.neuberg = false;
            t->setup.tournamentFolder = folder.text();
            ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
            ASSERT_TRUE(sim::playTournament({folder.text(), seed, e.perTable, true}, ui));
            // Clearing here means only the ranking's own messages are judged.
            ui.messages.clear();
            ASSERT_TRUE(rankByMatchpoints(*t, ui));
            // The streamed `messages[0]` is evaluated only when the check fails, that is when
            // there is a message to read.
            EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
            EXPECT_TRUE(t->evening->outRead);
            // There are two pairs per table.
            EXPECT_EQ(t->evening->results.size.pairs, 2 * std::stoi(e.tables));
            checkInvariants(*t, folder);
            ASSERT_TRUE(rankByVoti(*t, ui));
        }
    }
}

// A default tournament is played twice with seed 7. Table 3's output file must come out byte for
// byte the same both times.
TEST(Evening, SameSeedSameResults) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        ScratchFolder folder;
        auto t = freshTournament();
        RecordingDialogs ui(true);
        t->setup.tournamentFolder = folder.text();
        ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
        ASSERT_TRUE(sim::playTournament({folder.text(), 7, false, false}, ui));
        const std::string out = testing::slurp(folder.path() / "OUT_3.txt");
        if (run == 0) {
            first = out;
        } else {
            EXPECT_EQ(out, first);
        }
    }
}

// The messages follow the order of the steps. With no input files, ranking stops at the first
// missing IN file. With no output files, reading scores reports them, and so do both rankings.
// Saving before any ranking asks for the ranking first.
TEST(ResultCommands, MessagesWhenFilesAreMissing) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    // An empty folder: one message, with the file and why.
    EXPECT_EQ(
        ui.messages,
        (std::vector<testing::Message>{
            {"FILES IN del Torneo NON TROVATI: " + folder.text() + "IN_T1.txt (non esiste)", "ERRORE"}}));
    ui.messages.clear();
    readScores(*t, ui);
    // Every message about the missing output files ends with this suffix naming the folder's
    // OUT_*.txt pattern.
    const std::string noOutFiles = ": " + folder.text() + "OUT_*.txt (non esistono)";
    EXPECT_EQ(ui.messages,
              (std::vector<testing::Message>{{"Files degli scores NON letti" + noOutFiles, "ERRORE"}}));
    ui.messages.clear();
    RecordingDialogs yes(true);
    // Generating writes the input files, so the next failure can only be the missing output files.
    ASSERT_EQ(generateTournament(*t, yes), GenerationOutcome::Saved);
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    EXPECT_EQ(ui.messages,
              (std::vector<testing::Message>{{"Non letti i files *.OUT" + noOutFiles, "ATTENZIONE"}}));
    ui.messages.clear();
    EXPECT_FALSE(rankByVoti(*t, ui));
    EXPECT_EQ(ui.messages,
              (std::vector<testing::Message>{{"Prima leggere i files *.OUT" + noOutFiles, "ATTENZIONE"}}));
    saveResults(*t, (folder.path() / "x.txt").string(), ui);
    EXPECT_EQ(ui.messages.back(), (testing::Message{"Prima fare la classifica", "ATTENZIONE"}));
}

}  // namespace
}  // namespace tavolario
