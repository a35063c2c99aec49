// An earlier evening is set aside whole: every file of the evening goes into
// the subfolder and nothing else; a move that fails is undone, and one cut
// short after any number of files is finished by the next reading.
#include "core/files/set_aside.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/files/folder_layout.h"
#include "files/test_disk.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::ScratchFolder;
using testing::slurp;
using testing::spit;
using testing::TestDisk;

const char* const kSub = "Precedente-20261213-201530";

// The regular files of a folder (not its subfolders), by name.
std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (std::filesystem::is_regular_file(entry.symlink_status()))
            files[entry.path().filename().string()] = slurp(entry.path());
    }
    return files;
}

// An evening with one file of every kind, and beside it files that are not the evening's.
std::map<std::string, std::string> anEvening(const ScratchFolder& folder) {
    std::map<std::string, std::string> evening;
    for (const std::string name : {"IN_T1.txt", "IN_1.txt", "OUT_T1.txt", "OUT_12.txt", "Coppie.txt",
                                   "Correzioni.txt", "Smazzate.pbn", "Smazzate-analisi.pbn", "Serata.txt"}) {
        evening[name] = "serata di ieri: " + name + "\r\n";
        spit(folder.path() / name, evening[name]);
    }
    spit(folder.path() / "Classifica.txt", "non della serata");
    spit(folder.path() / kLockFile, "utente=mario\r\n");
    return evening;
}

TEST(SetAside, EveryFileOfTheEveningGoesAsideAndNothingElse) {
    ScratchFolder folder, elsewhere;
    const auto evening = anEvening(folder);
    spit(elsewhere.path() / "fuori.txt", "fuori");
#if !defined(_WIN32)
    std::filesystem::create_symlink(elsewhere.path() / "fuori.txt", folder.path() / "OUT_T2.txt");
#endif
    std::vector<std::string> names;
    for (const auto& file : evening)
        names.push_back(file.first);
    EXPECT_EQ(eveningFilesIn(folder.text()), names);  // the link is no file of the evening

    EXPECT_EQ(setAside(folder.text(), eveningFilesIn(folder.text()), kSub).kind, SaveFailureKind::None);
    EXPECT_EQ(filesOf(folder.path() / kSub), evening);
    EXPECT_EQ(filesOf(folder.path()),
              (std::map<std::string, std::string>{{"Classifica.txt", "non della serata"},
                                                  {kLockFile, "utente=mario\r\n"}}));
#if !defined(_WIN32)
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "OUT_T2.txt"));
#endif
    EXPECT_EQ(slurp(elsewhere.path() / "fuori.txt"), "fuori");
    EXPECT_FALSE(finishSetAside(folder.text()));
}

TEST(SetAside, AMoveThatFailsPutsEveryFileBack) {
    ScratchFolder folder;
    const auto evening = anEvening(folder);
    const auto before = filesOf(folder.path());
    TestDisk disk;
    disk.failRename = 4;  // the marker, two files, then the third refuses
    const SaveFailure failure = setAside(folder.text(), eveningFilesIn(folder.text()), kSub, disk);
    EXPECT_EQ(failure.kind, SaveFailureKind::MoveFailed);
    EXPECT_EQ(saveFailureMessage(failure),
              "Il file IN_1.txt non si può spostare: nessun file della serata precedente è stato spostato");
    EXPECT_EQ(filesOf(folder.path()), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kSub));
}

TEST(SetAside, AMoveCutAfterAnyNumberOfFilesIsFinishedByTheNextReading) {
    for (int moved = 0; moved <= 9; ++moved) {
        SCOPED_TRACE(std::to_string(moved) + " files moved");
        ScratchFolder folder;
        const auto evening = anEvening(folder);
        // The program dies after placing its marker and moving that many files.
        TestDisk dying;
        dying.renamesBeforeDeath = 1 + moved;
        const std::vector<std::string> names = eveningFilesIn(folder.text());
        setAside(folder.text(), names, kSub, dying);
        const RenameState cut = renamesUnderWay(folder.text());
        EXPECT_EQ(cut.activity, FolderActivity::Interrupted);
        EXPECT_TRUE(cut.moveCut);

        const std::optional<FinishedSetAside> finished = finishSetAside(folder.text());
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->sub, kSub);
        EXPECT_EQ(finished->moved, std::vector<std::string>(names.begin() + moved, names.end()));
        EXPECT_TRUE(finished->left.empty());
        EXPECT_EQ(finishedSetAsideMessage(*finished),
                  std::string("Lo spostamento dei files della serata precedente nella sottocartella ") +
                      kSub + " era stato interrotto: ora è completato (" + std::to_string(9 - moved) +
                      " files spostati).");
        EXPECT_EQ(filesOf(folder.path() / kSub), evening);
        EXPECT_TRUE(eveningFilesIn(folder.text()).empty());
        EXPECT_EQ(renamesUnderWay(folder.text()).activity, FolderActivity::Settled);
        EXPECT_FALSE(finishSetAside(folder.text()));
    }
}

}  // namespace
}  // namespace tavolario
