// The pair-names file and the editor's numbering, save and load.
#include "core/files/pair_names.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

TEST(ReadPairNames, PadsToFortyCutsLongNamesAndKeepsUnreachedNames) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    t->ResultSize.pairs = 4;
    t->pairNames[2] = "earlier";
    const std::string nine = " Rossi - Bianchi di Valdobbiadene e Cone";  // 40 bytes with the space
    spit(folder.path() / "Coppie.txt", " Rossi - Bianchi\r\n" + nine.substr(0, 39) + "\r\n" +
                                           " Perché è così lungo questo nome di coppia, davvero\nlast");
    ASSERT_TRUE(readPairNames(*t, ui));
    EXPECT_EQ(t->pairNames[0], " Rossi - Bianchi" + std::string(24, ' '));
    EXPECT_EQ(t->pairNames[1], nine.substr(0, 39) + " ");
    EXPECT_EQ(t->pairNames[2].size(), 40u);
    EXPECT_EQ(t->pairNames[2].substr(0, 11), " Perché è");
    EXPECT_EQ(t->pairNames[3], "");  // a last line without a line end is not taken

    t->MovementSize.pairs = 4;
    ASSERT_TRUE(reloadPairNamesForMovement(*t, ui));
    EXPECT_EQ(t->pairNames[3], "last" + std::string(36, ' '));
}

TEST(ReadPairNames, NeverCutsInsideACharacter) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = folder.text();
    t->ResultSize.pairs = 1;
    spit(folder.path() / "Coppie.txt", std::string(39, 'a') + "è\r\n");
    ASSERT_TRUE(readPairNames(*t, ui));
    EXPECT_EQ(t->pairNames[0], std::string(39, 'a') + " ");
}

TEST(ReadPairNames, MissingFileIsReported) {
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.tournamentFolder = "/nonexistent-tavolario/";
    EXPECT_FALSE(readPairNames(*t, ui));
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Non trovato il file Coppie.txt", "ERRORE"}}));
}

TEST(PairEditor, NumbersMitchellPairsAndSavesAndLoadsNames) {
    ScratchFolder folder;
    auto t = freshTournament();
    RecordingDialogs ui;
    t->setup.movementKind = "Mitchell";
    t->MovementSize.pairs = 8;
    showPairNumbers(*t);
    ASSERT_EQ(t->pairEditorRows.size(), 9u);
    EXPECT_EQ(t->pairEditorRows[0], (PairEditorRow{"   #", "      Nomi della coppia"}));
    std::vector<std::string> numbers;
    for (size_t r = 1; r < 9; ++r)
        numbers.push_back(t->pairEditorRows[r][0]);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "101", "102", "103", "104"}));

    t->pairEditorRows[1][1] = "Rossi - Bianchi";
    const std::string path = (folder.path() / "Coppie.txt").string();
    savePairEditor(*t, path, ui);
    EXPECT_EQ(slurp(path), " Rossi - Bianchi\r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n");
    savePairEditor(*t, "", ui);  // cancelled dialog
    spit(path, " Verdi\r\n" + std::string(60, 'z') + "\r\n");
    t->pairEditorRows[5][1] = "stale";
    loadPairEditor(*t, path, ui);
    EXPECT_EQ(t->pairEditorRows[1][1], " Verdi");
    EXPECT_EQ(t->pairEditorRows[2][1], std::string(60, 'z'));
    EXPECT_EQ(t->pairEditorRows[5][1], "");
    loadPairEditor(*t, "", ui);
    EXPECT_EQ(t->pairEditorRows[1][1], " Verdi");
    loadPairEditor(*t, (folder.path() / "missing.txt").string(), ui);
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Apertura file", "ERRORE"}}));
}

}  // namespace
}  // namespace tavolario
