// "Genera Torneo": the choice of generator, its refusals, and the question
// about saving the files.
#include "core/movement/generation.h"
#include "core/commands/tournament_commands.h"

#include <gtest/gtest.h>

#include "core/state/conversion.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::setUp;

// The closing notice that each refused generation shows after its own refusal message, checked
// below as the second message of every case.
const Message kNotGenerated{"Torneo NON generato", "NOTIFICA"};

// Each case first builds a valid 7-table, 2-board Mitchell so that a movement already exists, then
// writes a bad setup over it. The refusal must show its own message and then the closing notice,
// ask no question, and leave the movement's size, table and progress position as they were.
TEST(GenerateTournament, RefusalsShowTheirMessageThenNotGeneratedAndChangeNothing) {
    struct Case {
        const char* kind;
        const char* tables;
        const char* boards;
        const char* rounds;
        const char* refusal;
        const char* caption;
    };
    // For "Howell std" the rounds must lie between the tables and twice the tables less one: 5
    // tables refuse 10 rounds (above 9) and 4 rounds (below 5). The kind must match exactly, so an
    // empty or misspelt kind is an ERRORE. 4 tables with 4 rounds passes the checks, but the
    // search finds nothing and gives the AVVISO.
    const Case cases[] = {
        {"Howell std", "5", "2", "10", "Troppi turni", "NOTIFICA"},
        {"Howell std", "5", "2", "4", "Troppo pochi turni", "NOTIFICA"},
        {"Howell std", "25", "1", "25", "Massimo 24 tavoli", "NOTIFICA"},
        {"Howell std", "13", "2", "25", "Massimo 49 boards per tavolo", "NOTIFICA"},
        {"Howell std", "5", "0", "9", "Numero di boards per turno non valido", "NOTIFICA"},
        {"Mitchell", "13", "4", "", "Massimo 49 boards per tavolo", "NOTIFICA"},
        {"Mitchell", "25", "1", "", "Massimo 24 tavoli", "NOTIFICA"},
        {"Mitchell", "0", "1", "", "Numero di tavoli non valido", "NOTIFICA"},
        {"Mitchell", "-3", "1", "", "Numero di tavoli non valido", "NOTIFICA"},
        {"Howell 234", "5", "9", "", "Massimo 49 boards per tavolo", "NOTIFICA"},
        {"Howell 234", "2", "-1", "", "Numero di boards per turno non valido", "NOTIFICA"},
        {"", "5", "2", "",
         "TORNEO NON PREVISTO: \"\" (i tipi sono \"Mitchell\", \"Howell std\" e \"Howell 234\")", "ERRORE"},
        {"mitchel", "5", "2", "",
         "TORNEO NON PREVISTO: \"mitchel\" (i tipi sono \"Mitchell\", \"Howell std\" e \"Howell 234\")",
         "ERRORE"},
        {"Howell std", "4", "1", "4", "SOLUZIONE NON TROVATA", "AVVISO"},
    };
    for (const Case& c : cases) {
        // Labels any failure with its case, since all fourteen cases share one loop.
        SCOPED_TRACE(std::string(c.kind) + " " + c.tables + "/" + c.boards + "/" + c.rounds);
        auto t = freshTournament();
        RecordingDialogs ui;
        setUp(*t, "Mitchell", "7", "2");
        // A hard assertion: without a first movement, the comparisons below could not show that a
        // refusal leaves an existing movement alone.
        ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Generated);
        const MovementSize before = t->setup.movement.size;
        const MovementTable movementBefore = t->setup.movement.table;
        // Drops what the first, successful generation showed and asked, so only the refused run is
        // counted.
        ui.messages.clear();
        ui.questions.clear();
        // The setup fields are strings, so zero, negative and non-matching values reach the
        // generator's own checks.
        t->setup.movementKind = c.kind;
        t->setup.tables = c.tables;
        t->setup.boardsPerRound = c.boards;
        t->setup.rounds = c.rounds;
        EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::NotGenerated);
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0], (Message{c.refusal, c.caption}));
        EXPECT_EQ(ui.messages[1], kNotGenerated);
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_EQ(t->setup.movement.size, before);
        EXPECT_TRUE(t->setup.movement.table == movementBefore);
        EXPECT_EQ(t->setup.progressPosition, 0);
    }
}

// 6 tables with 4 rounds is refused for too few rounds, yet the pairs field has already been
// rewritten from 99 to 12, twice the tables.
TEST(GenerateTournament, HowellStdRefusalStillWritesThePairsField) {
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Howell std", "6", "1", "4");
    t->setup.pairs = "99";
    EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::NotGenerated);
    EXPECT_EQ(t->setup.pairs, "12");
}

// Rounds that are not a number stop the command with the conversion message alone. No question is
// asked even though the dialog would answer yes, and the movement keeps its default size.
TEST(GenerateTournament, ConversionErrorEndsTheCommandWithoutTheQuestion) {
    auto t = freshTournament();
    RecordingDialogs ui(true);
    t->setup.rounds = "nove";
    EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::NotGenerated);
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"'nove' is not a valid integer value.", "TavolarioV22"}}));
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(t->setup.movement.size, MovementSize{});
}

// Only 7 tables, the odd count, shows one message before the save question; 6 tables goes straight
// to the question.
TEST(GenerateTournament, MitchellTellsOnlyForOddTablesBeforeTheQuestion) {
    for (const char* tables : {"6", "7"}) {
        auto t = freshTournament();
        RecordingDialogs ui;
        setUp(*t, "Mitchell", tables, "2");
        EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::Generated);
        EXPECT_EQ(ui.messages.size(), std::string(tables) == "7" ? 1u : 0u);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.questions[0], (Message{"Torneo generato. Vuoi salvare i files?", "NOTA"}));
    }
}

// With the default setup and a yes answer, the files are written into the scratch folder,
// inFilesSaved is set, and the last message confirms the save.
TEST(GenerateTournament, YesSavesTheFilesOfTheFileMode) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui(true);
    t->setup.tournamentFolder = folder.text();
    EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    EXPECT_TRUE(t->setup.inFilesSaved);
    EXPECT_EQ(ui.messages.back(), (Message{"I Files del Torneo sono stati salvati", "AVVISO"}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "IN_T5.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "IN_10.txt"));
}

}  // namespace
}  // namespace tavolario
