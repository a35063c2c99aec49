// The table simulator reads the IN files as the program does, and refuses
// what the program could not hold; its dealt hands are analysed once.
#include "sim/table_terminals.h"

#include <gtest/gtest.h>

#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

TEST(TableTerminals, RefuseTablesAndNumbersBeyondTheProgram) {
    struct Case {
        const char* name;
        int tables;
        const char* line;
        Message message;
    };
    // Every table file gets the same line. With 26 files the program's limit of 25 tables is
    // passed. An eleven-digit field overflows a 32-bit integer, and the conversion message gains
    // the file and row. Five fields are too few for a line.
    const Case cases[] = {
        {"26 tables",
         26,
         "1,1,1,2,N,false,false",
         {"Massimo 25 tavoli: troppi files IN_T (IN_T26.txt)", "ERRORE"}},
        {"a number past 32 bits",
         1,
         "1,99999999999,1,2,N,false,false",
         {"'99999999999' is not a valid integer value: IN_T1.txt, riga 1.", "TavolarioV22"}},
        {"a short line", 1, "1,1,1,2,N", {"Riga non valida: IN_T1.txt, riga 1", "ERRORE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        for (int n = 1; n <= c.tables; ++n)
            spit(folder.path() / ("IN_T" + std::to_string(n) + ".txt"), std::string(c.line) + "\r\n");
        RecordingDialogs ui;
        // Each case must fail before any table plays: exactly one message, and no OUT_T1.txt left
        // in the folder.
        EXPECT_FALSE(sim::playTournament({folder.text(), 1, true, false}, ui));
        EXPECT_EQ(ui.messages, std::vector<Message>{c.message});
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT_T1.txt"));
    }
}

TEST(TableTerminals, DealsTheFolderHasAnalysedAreNotAnalysedAgain) {
    ScratchFolder folder;
    const std::unique_ptr<Tournament> t = freshTournament();
    RecordingDialogs yes(true);
    testing::setUp(*t, "Mitchell", "4", "2");
    setTournamentFolder(*t, folder.text());
    // Answered yes, generation saves the IN files of a 4-table Mitchell of 2 boards a round, which
    // are the files the simulator then plays.
    ASSERT_EQ(generateTournament(*t, yes), GenerationOutcome::Saved);
    testing::FixedSolver solver;
    // Both dealings share one solver, so setting refuse later affects either. Seeds 3 and 4 deal
    // different hands.
    const sim::Dealing seed3{3, solver}, seed4{4, solver};
    sim::PlayOptions play;
    play.folder = folder.text();
    RecordingDialogs ui;
    // The first run has the solver analyse the seed-3 deals into Smazzate-analisi.pbn. Its bytes
    // and those of the first OUT file are kept to compare with the rerun.
    ASSERT_TRUE(sim::playTournament(play, ui, &seed3));
    const std::string analysis = slurp(folder.path() / "Smazzate-analisi.pbn");
    const std::string played = slurp(folder.path() / "OUT_1.txt");

    // The same deals again: the folder's analysis serves, and the tables play as before.
    solver.refuse = true;
    ASSERT_TRUE(sim::playTournament(play, ui, &seed3));
    EXPECT_EQ(slurp(folder.path() / "Smazzate-analisi.pbn"), analysis);
    EXPECT_EQ(slurp(folder.path() / "OUT_1.txt"), played);
    // ui is shared by both runs, so an empty list here means neither run showed a message.
    EXPECT_TRUE(ui.messages.empty());

    // Other deals need the solver.
    EXPECT_FALSE(sim::playTournament(play, ui, &seed4));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Analisi a carte viste non eseguita", "ERRORE"}}));
    EXPECT_EQ(slurp(folder.path() / "Smazzate-analisi.pbn"), analysis);
}

}  // namespace
}  // namespace tavolario
