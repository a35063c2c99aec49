// "Serata.txt": what it keeps, what it refuses, and what a folder with a bad
// one reads.
#include <gtest/gtest.h>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/evening_settings_commands.h"
#include "core/commands/manual_entry.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/evening_settings_file.h"
#include "core/files/file_source.h"
#include "core/files/folder_layout.h"
#include "core/reports/movement_reports.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingDialogs;
using testing::ScratchFolder;

TEST(EveningSettingsFile, WrittenAndReadBackKeepingTheLinesItDoesNotKnow) {
    EveningSettings s;
    s.kind = MovementKind::Howell234;
    s.tables = 3;
    s.rounds = 5;
    s.boardsPerRound = 3;
    s.perTable = true;
    s.club = "Circolo del Ponte";
    s.event = "Coppa di Natale — più è meglio";
    s.date = "2026-12-13";
    s.director = "Anna Verdi";
    s.absentPair = 6;
    // Lines the reader does not recognise are kept in otherLines, so the write-then-read round
    // trip checked below must bring them back unchanged.
    s.otherLines = {"colore = verde", "# una nota del direttore"};
    const std::string bytes = eveningSettingsText(s);
    // The written text is "key = value" lines ending in CR LF, with the movement named by its
    // display name.
    EXPECT_NE(bytes.find("movimento = Howell 234\r\n"), std::string::npos);
    const SettingsReading read = readEveningSettings(bytes);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings, s);
    // A file written by hand with LF line ends and a byte order mark reads the same.
    const SettingsReading byHand =
        readEveningSettings("\xEF\xBB\xBFmovimento = Mitchell\nturni_cambiati = 6 7\ndata = 24/12/2026\n");
    // A UTF-8 byte order mark is skipped and bare LF endings are accepted. A dd/mm/yyyy date is
    // stored as yyyy-mm-dd, so 24/12/2026 reads as "2026-12-24".
    EXPECT_EQ(byHand.settings.kind, MovementKind::Mitchell);
    EXPECT_EQ(byHand.settings.switchedRounds, (std::vector<int>{6, 7}));
    EXPECT_EQ(byHand.settings.date, "2026-12-24");
}

TEST(EveningSettingsFile, ABadValueIsNamedWithItsLineAndChangesNothingElse) {
    const SettingsReading read = readEveningSettings(
        "movimento = Mitchel\r\ntavoli = 7\r\nvincitori = 3\r\ndata = 31/02/2026\r\ncoppia_assente = x\r\n"
        "evento = Martedì\r\n");
    ASSERT_EQ(read.problems.size(), 4u);
    EXPECT_EQ(read.problems[0].text,
              "Serata.txt, riga 1: movimento 'Mitchel' sconosciuto (Mitchell, Howell std, Howell 234)");
    EXPECT_EQ(read.problems[1].line, 3);
    EXPECT_EQ(read.problems[2].line, 4);
    EXPECT_EQ(read.problems[3].line, 5);
    // Each refused value leaves its setting at the default: no movement kind, no two winners,
    // absent pair 0.
    EXPECT_FALSE(read.settings.kind);
    EXPECT_EQ(read.settings.tables, 7);
    EXPECT_FALSE(read.settings.twoWinners);
    EXPECT_EQ(read.settings.absentPair, 0);
    EXPECT_EQ(read.settings.event, "Martedì");
}

// A played 13-pair Mitchell in folder, its settings as saved.
void oddMitchell(const ScratchFolder& folder) {
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, "Mitchell", "7", "2");
    // Thirteen pairs on seven tables leave one pair out. The saved Serata.txt then holds
    // "coppia_assente = 7", which the tests below edit.
    t->setup.pairs = "13";
    t->setup.event = "Martedì";
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
}

TEST(EveningSettingsFile, AFolderWithABadSettingReadsAsWithoutThatSetting) {
    ScratchFolder folder;
    oddMitchell(folder);
    std::string settings = testing::slurp(folder.path() / kSettingsFile);
    // The 18 replaced characters are exactly "coppia_assente = 7": 14 for the key, 3 for " = " and
    // 1 for the digit.
    settings.replace(settings.find("coppia_assente = 7"), 18, "coppia_assente = 9");
    testing::spit(folder.path() / kSettingsFile, settings + "vincitori = tre\r\n");
    RecordingDialogs ui(true);
    FolderFiles files(folder.text(), &ui);
    // Reading the folder still succeeds with bad settings. Each one is dropped and reported as a
    // message instead.
    const std::optional<Evening> evening = readInStep(files, ui);
    ASSERT_TRUE(evening);
    // Pair 9 is no pair of a 7-table Mitchell; "tre" no number of winners.
    EXPECT_EQ(evening->results.absentPair, 0);
    EXPECT_FALSE(evening->results.twoWinners);
    EXPECT_EQ(evening->results.kind, MovementKind::Mitchell);
    EXPECT_EQ(evening->settings.event, "Martedì");
    ASSERT_EQ(ui.messages.size(), 2u);
    // The winners problem is found while parsing the file. Pair 9 is a valid number, so it is
    // refused only afterwards, against the 7-table movement read from the folder.
    EXPECT_NE(ui.messages[0].text.find(": vincitori 'tre': 1 o 2"), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(ui.messages[1].text, "Serata.txt: la coppia assente 9 non è nel movimento");
}

TEST(EveningSettingsFile, AHowell234StaysOneWhenItsFolderIsReadAgain) {
    ScratchFolder folder;
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, "Howell 234", "3", "3");
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    FolderFiles files(folder.text(), &ui);
    // The Howell 234 kind is kept only in Serata.txt. With it the folder reads back as Howell234,
    // and once it is removed the other files give HowellStd.
    EXPECT_EQ(readInStep(files, ui)->results.kind, MovementKind::Howell234);
    // Without its settings the files say what they always said.
    std::filesystem::remove(folder.path() / kSettingsFile);
    FolderFiles bare(folder.text(), &ui);
    EXPECT_EQ(readInStep(bare, ui)->results.kind, MovementKind::HowellStd);
}

TEST(EveningSettingsFile, SavingTheInFilesAgainKeepsTheLinesTheProgramDoesNotKnow) {
    ScratchFolder folder;
    oddMitchell(folder);
    // An unknown key is appended. Generating the same tournament again must carry it over into the
    // rewritten settings file.
    testing::spit(folder.path() / kSettingsFile,
                  testing::slurp(folder.path() / kSettingsFile) + "stampante = sala\r\n");
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, "Mitchell", "7", "2");
    t->setup.pairs = "13";
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    EXPECT_NE(testing::slurp(folder.path() / kSettingsFile).find("stampante = sala\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tavolario

namespace tavolario {
namespace {

// The 13-pair Mitchell of oddMitchell, played, with its names.
void playedOddMitchell(const ScratchFolder& folder) {
    oddMitchell(folder);
    RecordingDialogs ui(true);
    // The generated tournament is played into the folder, so the tests below have results to rank
    // and to enter against.
    ASSERT_TRUE(sim::playTournament({folder.text(), 3, false, true}, ui));
}

TEST(OddEvening, TheFoldersMovementPrintsItsRestsAndTheGridRefusesAResultThere) {
    ScratchFolder folder;
    playedOddMitchell(folder);
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    setTournamentFolder(*t, folder.text());
    // Read back from the folder, the movement keeps its absent pair.
    ASSERT_TRUE(takeFolderMovement(*t, ui));
    const std::string cards = scorecardsText(scorecards(*t, PairNames{}));
    EXPECT_EQ(cards.find("Coppia N. 7 "), std::string::npos);
    EXPECT_NE(cards.find("Riposo"), std::string::npos);

    ASSERT_TRUE(openManualEntry(*t, ui));
    // Board 13 is played at table 7 by the absent pair 7 in the first round.
    ASSERT_TRUE(typeGridEntry(*t, 7, 13, kGridContract, "3SA"));
    ASSERT_TRUE(typeGridEntry(*t, 7, 13, kGridDeclarer, "N"));
    ASSERT_TRUE(typeGridEntry(*t, 7, 13, kGridTricks, "="));
    ui.messages.clear();
    // The save is refused because the cell falls in the absent pair's rest, and the last message
    // names the table, the board and the pair.
    EXPECT_FALSE(saveGridEntry(*t, ui).stored);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Riposo: al tavolo 7 il board 13 non si gioca, la coppia 7 è assente");
}

TEST(OddEvening, AQuarterTopPenaltyComesOffThePairAloneAndIsReadBack) {
    ScratchFolder folder;
    playedOddMitchell(folder);
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    setTournamentFolder(*t, folder.text());
    ASSERT_TRUE(rankByMatchpoints(*t, ui));
    const Standing before3 = t->scores.standings[2], before101 = t->scores.standings[7];
    ASSERT_TRUE(setPenalty(*t, "3", "1/4", "Ritardo", ui));
    // Six tables play each board: a top of 10, a quarter of it 2.5, off
    // pair 3's matchpoints and off its percentage over its 14 boards.
    EXPECT_FLOAT_EQ(t->scores.top, 10);
    EXPECT_NEAR(t->scores.standings[2].mpTotal, before3.mpTotal - 2.5f, 1e-4);
    // With a top of 10 over 14 boards, the 2.5 matchpoints lost take 2.5*100/140 ≈ 1.786 points
    // off pair 3's percentage.
    EXPECT_NEAR(t->scores.standings[2].percent, before3.percent - 2.5f * 100 / (10 * 14), 1e-3);
    // Only the penalised pair moves; no other standing gains or loses matchpoints.
    EXPECT_FLOAT_EQ(t->scores.standings[7].mpTotal, before101.mpTotal);
    // The penalty is also written to Correzioni.txt, which is how a fresh tournament on the same
    // folder ranks it again.
    const std::string log = testing::slurp(folder.path() / kCorrectionsFile);
    EXPECT_NE(log.find("Penalità  coppia 3: 1/4 di top (Ritardo)"), std::string::npos) << log;
    // After a restart the folder ranks the same.
    auto again = testing::freshTournament();
    setTournamentFolder(*again, folder.text());
    ASSERT_TRUE(rankByMatchpoints(*again, ui));
    EXPECT_FLOAT_EQ(again->scores.standings[2].percent, t->scores.standings[2].percent);
    // Once a penalty exists, the sixth cell of the first ranking row reads "Penalità".
    EXPECT_EQ(again->rankingRows[0][5], "Penalità");
    // Nonsense is refused, and 0 takes the penalty away.
    EXPECT_FALSE(setPenalty(*t, "3", "un quarto", "", ui));
    // Pair 7 is the absent pair, so no penalty can be set on it.
    EXPECT_FALSE(setPenalty(*t, "7", "2", "", ui));  // the absent pair
    ASSERT_TRUE(setPenalty(*t, "3", "0", "", ui));
    // Setting "0" takes the penalty away, and the percentage returns to its value before the
    // penalty.
    EXPECT_FLOAT_EQ(t->scores.standings[2].percent, before3.percent);
}

TEST(OddEvening, ASettingsFileThatWasNotReadIsNeverWrittenOver) {
    ScratchFolder folder;
    oddMitchell(folder);
    // Something that is no settings file stands at its name: a folder.
    std::filesystem::remove(folder.path() / kSettingsFile);
    // A directory at the settings file's name cannot be read as a file, so the settings count as
    // unreadable rather than missing.
    std::filesystem::create_directory(folder.path() / kSettingsFile);
    auto t = testing::freshTournament();
    RecordingDialogs ui(true);
    setTournamentFolder(*t, folder.text());
    // The IN files still load even though the settings could not be read.
    ASSERT_TRUE(loadInFiles(*t, ui));
    EveningDetails details = eveningDetails(*t);
    details.club = "Circolo";
    // Changing the evening details is refused rather than replacing what stands at Serata.txt, and
    // the directory is left in place.
    EXPECT_FALSE(changeEveningDetails(*t, details, ui));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / kSettingsFile));
    EXPECT_EQ(ui.messages.back().text,
              "Serata.txt non è stato letto: nulla è stato salvato, per non scriverci sopra");
}

}  // namespace
}  // namespace tavolario
