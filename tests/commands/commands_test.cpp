// The commands as the windows and the command line call them: the number
// error stops at their boundary, sizes come from the movement and the loaded
// results and never from the setup texts, and a failed reading leaves the
// tournament as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/commands/entry_commands.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/safe_file.h"
#include "core/state/setup_rules.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// The bare message a command shows when a setup text is not an integer. The same caption comes
// back for fields read from files, where the text gains the file name, the line and a final
// period.
const Message kNotANumber{"'x' is not a valid integer value.", "TavolarioV22"};

// A fresh tournament set to read the Mitchell fixture, per table, in folder.
std::unique_ptr<Tournament> fixtureTournament(const ScratchFolder& folder) {
    // The fixture is copied in before the folder is set, so every command later run on the
    // returned tournament reads its IN and OUT files from folder. Passing true to setFileMode
    // picks the per-table files.
    testing::copyFixture("mitchell-per-table", folder);
    auto t = freshTournament();
    setTournamentFolder(*t, folder.path().string());
    setFileMode(*t, true);
    return t;
}

// A working folder that can be written and one that does not exist both lead to the same
// tournaments folder under the documents folder. The setup starts pointing at it.
TEST(Commands, TheTournamentsGoInTheDocumentsWhateverTheWorkingFolder) {
    ScratchFolder documents, working;
    const std::string sep = folderSeparator();
    // The expected tournaments folder is the documents folder, then "Tornei", and it ends with the
    // separator.
    const std::string tournaments = documents.path().string() + sep + "Tornei" + sep;
    // A working folder that can be written, and one that cannot (gone, or the install folder).
    for (const std::filesystem::path& start : {working.path(), working.path() / "non-esiste"}) {
        Tournament t;
        startProgram(t, start.string(), documents.path().string());
        EXPECT_EQ(t.programFolder, start.string());
        EXPECT_EQ(t.tournamentsFolder, tournaments);
        EXPECT_EQ(t.setup.tournamentFolder, tournaments);
        EXPECT_TRUE(std::filesystem::is_directory(tournaments));  // created when missing
    }
    // This is checked once, after both starts: neither start left anything in the working folder
    // that can be written.
    EXPECT_TRUE(std::filesystem::is_empty(working.path()));
}

TEST(Commands, ANewEveningsFolderIsNamedByItsDateAndEvent) {
    Tournament t;
    t.tournamentsFolder = "/documenti/Tornei/";
    const std::string sep = folderSeparator();
    const struct {
        const char* event;
        const char* expected;  // under the tournaments folder; empty: no folder
    } cases[] = {
        {"Torneo del martedì", "2026-12-13 Torneo del martedì"},
        {"Coppa A/B: 1\\2? \"*<>|", "2026-12-13 Coppa A-B- 1-2- -----"},
        {"  Sera.. ", "2026-12-13 Sera"},
        {" ", ""},
        {"", ""},
    };
    // A named case is the tournaments folder, then the date, a space, the cleaned event and a
    // separator. Streaming the event names the case that fails.
    for (const auto& c : cases)
        EXPECT_EQ(newTournamentFolder(t, c.event, "2026-12-13"),
                  *c.expected ? "/documenti/Tornei/" + std::string(c.expected) + sep : "")
            << c.event;
}

// The setup text gives the bare message, and each of the three commands that read IN_T2.txt gives
// the file-and-line form once. That makes exactly four messages, in call order. setTables still
// keeps the text "x" even though it returns false.
TEST(Commands, TheNumberErrorEndsTheCommandWithItsOwnBox) {
    ScratchFolder folder;
    auto t = fixtureTournament(folder);
    // Only the second field of the single line is not a number.
    spit(folder.path() / "IN_T2.txt", "2,x,2,102,E,true,false\r\n");
    RecordingDialogs ui;
    EXPECT_FALSE(setTables(*t, "x", ui));
    EXPECT_EQ(t->setup.tables, "x");
    EXPECT_FALSE(rankByMatchpoints(*t, ui));
    EXPECT_FALSE(rankByVoti(*t, ui));
    EXPECT_FALSE(readTournamentResults(*t, ui));
    // A field of a file names the file and the line.
    const Message inFile{"'x' is not a valid integer value: IN_T2.txt, riga 1.", kNotANumber.caption};
    EXPECT_EQ(ui.messages, (std::vector<Message>{kNotANumber, inFile, inFile, inFile}));
}

// The 3-table "Howell std" of 4 rounds and 2 boards, generated with or
// without the added round and saved per table into folder.
std::unique_ptr<Tournament> threeTableHowell(const ScratchFolder& folder, bool extend) {
    // The extension is toggled before generating, so the IN files saved by the generation already
    // reflect it.
    auto t = freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, "Howell std", "3", "2", "4");
    setTournamentFolder(*t, folder.path().string());
    setFileMode(*t, true);
    if (extend) toggleExtendRounds(*t, ui);
    EXPECT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    return t;
}

// A fresh tournament that reads a folder saved by generation gets back its size, added round and
// table. For the kind, only Mitchell against Howell is compared, so the two Howell kinds are not
// told apart here.
TEST(Commands, TheFolderMovementIsTheOneItsInFilesWereSavedFrom) {
    struct Case {
        const char* kind;
        const char* tables;
        const char* boardsPerRound;
        const char* rounds;
        bool extend;
    };
    // The rounds text is left empty for the kinds that are not "Howell std".
    const Case cases[] = {{"Mitchell", "5", "3", "", false},
                          {"Howell 234", "3", "4", "", false},
                          {"Howell std", "4", "1", "7", false},
                          {"Howell std", "3", "2", "4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.tables + (c.extend ? " with the added round" : ""));
        ScratchFolder folder;
        auto generated = freshTournament();
        RecordingDialogs yes(true);
        testing::setUp(*generated, c.kind, c.tables, c.boardsPerRound, c.rounds);
        setTournamentFolder(*generated, folder.path().string());
        if (c.extend) toggleExtendRounds(*generated, yes);
        ASSERT_EQ(generateTournament(*generated, yes), GenerationOutcome::Saved);

        auto t = freshTournament();
        setTournamentFolder(*t, folder.path().string());
        RecordingDialogs ui;
        // On success, reading the movement back from the folder shows no message.
        ASSERT_TRUE(takeFolderMovement(*t, ui));
        const GeneratedMovement& m = t->setup.movement;
        const GeneratedMovement& g = generated->setup.movement;
        EXPECT_EQ(m.kind == MovementKind::Mitchell, g.kind == MovementKind::Mitchell);
        EXPECT_EQ(m.size, g.size);
        EXPECT_EQ(m.addedRound, g.addedRound);
        EXPECT_TRUE(m.table == g.table);
        EXPECT_TRUE(ui.messages.empty());
    }
    // A folder with no IN files makes takeFolderMovement fail and leaves the movement not
    // generated.
    ScratchFolder empty;
    auto t = freshTournament();
    setTournamentFolder(*t, empty.path().string());
    RecordingDialogs ui;
    EXPECT_FALSE(takeFolderMovement(*t, ui));
    EXPECT_FALSE(t->setup.movement.generated());
}

// Toggling the extension after generation and saving again leaves IN_T1.txt byte for byte as
// generated. The added round follows the movement that was saved, not the toggle.
TEST(Commands, TheAddedRoundBelongsToTheMovementAsGenerated) {
    for (const bool extend : {false, true}) {
        SCOPED_TRACE(extend ? "generated with the added round" : "generated without it");
        ScratchFolder folder;
        auto t = threeTableHowell(folder, extend);
        const std::string saved = slurp(folder.path() / "IN_T1.txt");
        RecordingDialogs ui;
        toggleExtendRounds(*t, ui);
        ASSERT_TRUE(saveTournamentFiles(*t, ui));
        EXPECT_EQ(slurp(folder.path() / "IN_T1.txt"), saved);
        EXPECT_EQ(saved.find(",0,0,0,"), std::string::npos);
        // Without the round, 24 is 3 tables × 4 rounds × 2 boards. The count follows the generated
        // movement even after the toggle above.
        EXPECT_EQ(tournamentInLines(*t).size(), extend ? 33u : 24u);
    }
}

TEST(Commands, AFailedReadingLeavesTheTournamentAsItWas) {
    struct Case {
        const char* name;
        const char* file;
        const char* bytes;
        Message message;
    };
    // An IN line with too few fields gives "Riga non valida" with no final period. A letter in a
    // number gives the integer message. In the OUT cases the first line, "prefisso", is counted,
    // so both OUT errors are reported on riga 2.
    const Case cases[] = {
        {"a bad IN line", "IN_T2.txt", "2,2,2\r\n", {"Riga non valida: IN_T2.txt, riga 1", "ERRORE"}},
        {"a letter in an IN number",
         "IN_T2.txt",
         "2,2,x,102,E,true,false\r\n",
         {"'x' is not a valid integer value: IN_T2.txt, riga 1.", kNotANumber.caption}},
        {"a bad OUT line",
         "OUT_T3.txt",
         "prefisso\r\n3,1,3,102,N\r\n",
         {"Riga non valida: OUT_T3.txt, riga 2", "ERRORE"}},
        {"a letter in an OUT number",
         "OUT_T3.txt",
         "prefisso\r\n3,3,3,103,S,false,true,4♠,x,S,,420,\r\n",
         {"'x' is not a valid integer value: OUT_T3.txt, riga 2.", kNotANumber.caption}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        auto t = fixtureTournament(folder);
        RecordingDialogs ui;
        ASSERT_TRUE(rankByMatchpoints(*t, ui));
        // These copies are taken after a successful ranking. They must still compare equal once
        // the broken file makes the command fail.
        const LoadedResults results = t->evening->results;
        const auto names = t->evening->names;
        const auto rows = t->rankingRows;
        spit(folder.path() / c.file, c.bytes);
        ui.messages.clear();
        // Files whose names start with "IN" are tried through ranking. OUT files are tried through
        // readScores.
        if (std::string(c.file).rfind("IN", 0) == 0) {
            EXPECT_FALSE(rankByMatchpoints(*t, ui));
        } else {
            EXPECT_FALSE(readScores(*t, ui));
        }
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages[0], c.message);
        EXPECT_TRUE(t->evening->results == results);
        EXPECT_EQ(t->evening->names, names);
        EXPECT_EQ(t->rankingRows, rows);
    }
}

TEST(Commands, ReadingAFolderThatAnInterruptedSaveLeftWarnsAndNamesTheFiles) {
    ScratchFolder folder;
    auto t = fixtureTournament(folder);
    // The marker lists OUT_T1 and OUT_T2. A leftover temporary file named after OUT_T3 adds a
    // third, and the warning counts all three in name order, while the ranking still succeeds.
    spit(folder.path() / kSaveMarker, "OUT_T1.txt\r\nOUT_T2.txt\r\n");
    spit(folder.path() / "OUT_T3.txt.tavolario-123.tmp", "half");
    RecordingDialogs ui;
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(
        ui.messages[0],
        (Message{"L'ultimo salvataggio dei files è stato interrotto a metà: 3 files. Non si sa se nuovi o "
                 "di prima: OUT_T1.txt, OUT_T2.txt, OUT_T3.txt. Salvarli di nuovo.",
                 "ATTENZIONE"}));
    ui.messages.clear();
    ASSERT_TRUE(openManualEntry(*t, ui));
    ASSERT_TRUE(saveGridEntry(*t, ui).written);  // saving the set again clears what the interruption left
    // After the whole set is saved again, no interrupted save is found and the temporary file is
    // gone.
    EXPECT_TRUE(interruptedSave(folder.text()).empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT_T3.txt.tavolario-123.tmp"));
}

TEST(Commands, GridEntryTakesItsSizesFromTheLoadedResultsNotTheSetupTexts) {
    ScratchFolder folder;
    auto t = fixtureTournament(folder);
    RecordingDialogs ui;
    ASSERT_TRUE(openManualEntry(*t, ui));
    ui.messages.clear();  // the fixture has no pair names
    // The setup texts are made unreadable on purpose. The save still succeeds without any message,
    // because it takes 3 tables and 3 boards per table from the loaded results.
    t->setup.tables = "tre";
    t->setup.handsPlayed = "";
    // The cell text "p" is stored as the contract "Tutti Pass" of the first board result.
    t->edit.gridRows[1][4] = "p";
    const GridSaveResult saved = saveGridEntry(*t, ui);
    EXPECT_TRUE(saved.stored && saved.written);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(t->evening->results.size.tables, 3);
    EXPECT_EQ(t->evening->results.size.boardsPerTable, 3);
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "Tutti Pass");

    // An unreadable cell stops the store and gives the bare integer message, with no file or line.
    t->edit.gridRows[1][4] = "4x0";
    EXPECT_FALSE(saveGridEntry(*t, ui).stored);
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"'4x0' is not a valid integer value.", "TavolarioV22"}}));
}

// IN files of three Mitchell tables are read over a 3-table Howell that has the added round. The
// loaded results become Mitchell, while the setup movement keeps its size, added round and table.
TEST(Commands, ReadingTheInFilesLeavesTheMovementAlone) {
    ScratchFolder folder;
    auto t = threeTableHowell(folder, true);
    const GeneratedMovement movement = t->setup.movement;
    testing::copyFixture("mitchell-per-table", folder);  // another evening's IN files, 3 Mitchell tables
    RecordingDialogs ui;
    ASSERT_TRUE(readTournamentResults(*t, ui));
    EXPECT_EQ(t->evening->results.kind, MovementKind::Mitchell);
    EXPECT_EQ(t->setup.movement.size, movement.size);
    EXPECT_TRUE(t->setup.movement.addedRound);
    EXPECT_TRUE(t->setup.movement.table == movement.table);
}

}  // namespace
}  // namespace tavolario
