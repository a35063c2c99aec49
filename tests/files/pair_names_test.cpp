// The pair-names file and the editor's numbering, save and load.
#include "core/files/pair_names.h"
#include "core/commands/entry_commands.h"

#include <gtest/gtest.h>

#include "core/commands/evening.h"
#include "core/movement/generation.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::setUp;
using testing::slurp;
using testing::spit;

TEST(ReadPairNames, PadsToFortyCutsLongNamesAndKeepsUnreachedNames) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    testing::editEvening(*t).results.size.pairs = 4;
    testing::editEvening(*t).names[2] = "earlier";
    // Only its first 39 bytes go into the file, so the name read back needs exactly one padding
    // space.
    const std::string nine = " Rossi - Bianchi di Valdobbiadene e Cone";  // 40 bytes with the space
    // Lines end in CRLF, then a bare LF, and the file ends with no line end at all, so three kinds
    // of ending are read.
    spit(folder.path() / "Coppie.txt", " Rossi - Bianchi\r\n" + nine.substr(0, 39) + "\r\n" +
                                           " Perché è così lungo questo nome di coppia, davvero\nlast");
    ASSERT_TRUE(loadPairNames(*t, ui));
    // 16 bytes of name plus 24 spaces make the fixed 40.
    EXPECT_EQ(t->evening->names[0], " Rossi - Bianchi" + std::string(24, ' '));
    EXPECT_EQ(t->evening->names[1], nine.substr(0, 39) + " ");
    // The long third line is cut to exactly 40 bytes, and the name set earlier at this index gives
    // way to it; its start, two-byte letters included, is kept whole.
    EXPECT_EQ(t->evening->names[2].size(), 40u);
    EXPECT_EQ(t->evening->names[2].substr(0, 11), " Perché è");
    EXPECT_EQ(t->evening->names[3], "last" + std::string(36, ' '));  // taken also without a line end
}

// 39 ASCII bytes plus a two-byte letter make 41: cutting at 40 would split the letter, so it is
// dropped whole and a space fills byte 40.
TEST(ReadPairNames, NeverCutsInsideACharacter) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    testing::editEvening(*t).results.size.pairs = 1;
    spit(folder.path() / "Coppie.txt", std::string(39, 'a') + "è\r\n");
    ASSERT_TRUE(loadPairNames(*t, ui));
    EXPECT_EQ(t->evening->names[0], std::string(39, 'a') + " ");
}

// The 0x01 and escape bytes go, while the tab and 0x7F stay; the 23 bytes compared are all the
// line leaves before padding.
TEST(ReadPairNames, ControlBytesAreNoPartOfAName) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    testing::editEvening(*t).results.size.pairs = 1;
    spit(folder.path() / "Coppie.txt", " \x01Rossi\x1b[2J - Bianchi\tsr\x7f\r\n");
    ASSERT_TRUE(loadPairNames(*t, ui));
    EXPECT_EQ(t->evening->names[0].substr(0, 23), " Rossi[2J - Bianchi\tsr\x7f");
}

// With no file the load fails but raises only a note, not an error.
TEST(ReadPairNames, MissingFileIsReported) {
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = "/nonexistent-tavolario/";
    EXPECT_FALSE(loadPairNames(*t, ui));
    // Normal before the names are typed: a note.
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{{"Non trovato il file Coppie.txt: /nonexistent-tavolario/Coppie.txt "
                                     "(non esiste): le coppie restano senza nomi",
                                     "NOTA"}}));
}

// A four-table Mitchell numbers its pairs 1 to 4 and 101 to 104, so the editor holds a header row
// plus 8 rows, row 5 being pair 101.
TEST(PairEditor, NumbersMitchellPairsAndSavesAndLoadsNames) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "4", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    // Cleared so the final check sees only what the editor's own saves and loads report.
    ui.messages.clear();
    openPairNames(*t);
    ASSERT_EQ(t->edit.pairEditorRows.size(), 9u);
    EXPECT_EQ(t->edit.pairEditorRows[0], (PairEditorRow{"   #", "      Nomi della coppia"}));
    std::vector<std::string> numbers;
    for (size_t r = 1; r < 9; ++r)
        numbers.push_back(t->edit.pairEditorRows[r][0]);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "101", "102", "103", "104"}));

    t->edit.pairEditorRows[1][1] = "Rossi - Bianchi";
    const std::string path = (folder.path() / "Coppie.txt").string();
    savePairEditor(*t, path, ui);
    // Each row is saved with a leading space and CRLF, an empty name as a lone space, one line per
    // pair.
    EXPECT_EQ(slurp(path), " Rossi - Bianchi\r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n");
    savePairEditor(*t, "", ui);  // cancelled dialog
    // A 60-byte name: the editor keeps it whole, unlike the 40-byte names of loadPairNames(*t,
    // ui).
    spit(path, " Verdi\r\n" + std::string(60, 'z') + "\r\n");
    // The file has two lines, so this stale row must be blanked by the load.
    t->edit.pairEditorRows[5][1] = "stale";
    loadPairNames(*t, path, ui);
    EXPECT_EQ(t->edit.pairEditorRows[1][1], "Verdi");  // without the space saving put before it
    EXPECT_EQ(t->edit.pairEditorRows[2][1], std::string(60, 'z'));
    EXPECT_EQ(t->edit.pairEditorRows[5][1], "");
    // An empty path, a cancelled dialog, leaves the rows as they were.
    loadPairNames(*t, "", ui);
    EXPECT_EQ(t->edit.pairEditorRows[1][1], "Verdi");
    const std::string missing = (folder.path() / "missing.txt").string();
    loadPairNames(*t, missing, ui);
    // The only message of the whole test: the save, the cancelled save and both good loads said
    // nothing.
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Apertura file: " + missing + " (non esiste)", "ERRORE"}}));
}

// Names with leading, trailing or doubled spaces, an empty one and escaped high bytes must survive
// a save and three load-save trips unchanged, with the file the same each time and no message.
TEST(PairEditor, SavingAndLoadingKeepsEveryNameByteForByte) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Howell std", "4", "1", "7");
    ASSERT_TRUE(runHowellStd(t->setup, ui));
    openPairNames(*t);
    const std::vector<std::string> names = {"Rossi - Bianchi",   " spazio davanti", "",
                                            "Caff\xE8 - Pi\xF9", "  due spazi",     "Fine "};
    for (size_t r = 0; r < names.size(); ++r)
        t->edit.pairEditorRows[r + 1][1] = names[r];
    const std::string path = (folder.path() / "Coppie.txt").string();
    ASSERT_TRUE(savePairEditor(*t, path, ui));
    const std::string saved = slurp(path);
    // Each load strips the one space saving adds, so repeated trips neither grow nor shrink a
    // name.
    for (int trip = 0; trip < 3; ++trip) {
        ASSERT_TRUE(loadPairNames(*t, path, ui));
        ASSERT_TRUE(savePairEditor(*t, path, ui));
    }
    for (size_t r = 0; r < names.size(); ++r)
        EXPECT_EQ(t->edit.pairEditorRows[r + 1][1], names[r]);
    EXPECT_EQ(slurp(path), saved);
    EXPECT_TRUE(ui.messages.empty());
}

// The file keeps a long name whole; the director hears which names the
// rankings and sheets will show cut, and where.
TEST(PairEditor, SavingALongNameSaysWhereItWillBeCut) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    setUp(*t, "Mitchell", "4", "1");
    ASSERT_TRUE(generateMitchell(t->setup, ui));
    ui.messages.clear();
    openPairNames(*t);
    // 39 bytes raises no warning; only the long name in row 5, pair 101, is reported, with just
    // its start.
    const std::string fits(39, 'a'),
        longName = "Castiglione della Pescaia Bartolomeo - Sant'Agostino Ferdinando";
    t->edit.pairEditorRows[1][1] = fits;
    t->edit.pairEditorRows[5][1] = longName;
    const std::string path = (folder.path() / "Coppie.txt").string();
    ASSERT_TRUE(savePairEditor(*t, path, ui));
    EXPECT_NE(slurp(path).find(longName), std::string::npos);
    EXPECT_EQ(ui.messages,
              (std::vector<Message>{
                  {"Nomi salvati. Un nome è troppo lungo: classifiche, cartellini e pagina ne mostrano "
                   "solo l'inizio:\ncoppia 101: «Castiglione della Pescaia Bartolomeo -»",
                   "ATTENZIONE"}}));
}

}  // namespace
}  // namespace tavolario
