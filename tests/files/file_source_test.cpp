// The folder as a source of files: a file that is there but cannot be read
// is refused and named with its reason, never read as missing; a link at a
// file of the evening is not followed; the stamps tell a file read from one
// not read, so that a save never replaces what it could not read.
#include "core/files/file_source.h"

#include <gtest/gtest.h>

#include <filesystem>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "files/test_disk.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;
using testing::TestDisk;

TEST(FolderFiles, AFileThatCannotBeReadIsRefusedAndNeverMissing) {
    enum class Way { Injected, Permission };
    for (const Way way : {Way::Injected, Way::Permission}) {
        SCOPED_TRACE(way == Way::Injected ? "a read error" : "no permission");
#if defined(_WIN32)
        if (way == Way::Permission) continue;
#else
        if (way == Way::Permission && ::geteuid() == 0) continue;  // the superuser reads every file
#endif
        ScratchFolder folder;
        testing::copyFixture("mitchell-per-table", folder);
        TestDisk disk;
#if !defined(_WIN32)
        if (way == Way::Permission) {
            ASSERT_EQ(::chmod((folder.path() / "OUT_T2.txt").c_str(), 0), 0);
        }
#endif
        if (way == Way::Injected) disk.unreadable = "OUT_T2.txt";
        RecordingDialogs ui;
        FolderFiles files(folder.text(), &ui, disk);
        const std::optional<LoadedResults> movement = readInFiles(files, ui);
        ASSERT_TRUE(movement);
        EXPECT_FALSE(readOutFilesByTable(*movement, files, ui));
        EXPECT_TRUE(files.refused("OUT_T2.txt"));
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages[0],
                  (Message{"Il file OUT_T2.txt c'è ma non si può leggere (permesso negato): non viene letto",
                           "ERRORE"}));
        EXPECT_EQ(stampKind(files.stamps().at("OUT_T2.txt")), StampKind::Unreadable);
        EXPECT_EQ(stampKind(files.stamps().at("OUT_T1.txt")), StampKind::Read);
        // A save must not replace it.
        EXPECT_EQ(notReplaceable(folder.text(), files.stamps(), outFileNames(*movement, true), disk),
                  "OUT_T2.txt");
    }
}

TEST(FolderFiles, AFileReadThenUnreadableNowHasChanged) {
    ScratchFolder folder;
    testing::copyFixture("mitchell-per-table", folder);
    FolderFiles files(folder.text());
    ASSERT_TRUE(files.open("OUT_T1.txt"));
    EXPECT_FALSE(files.open("OUT_T9.txt"));
    EXPECT_FALSE(files.refused("OUT_T9.txt"));
    EXPECT_EQ(stampKind(files.stamps().at("OUT_T9.txt")), StampKind::Missing);
    const std::vector<std::string> names{"OUT_T1.txt", "OUT_T9.txt"};
    EXPECT_EQ(changedSinceRead(folder.text(), files.stamps(), names), "");
    EXPECT_EQ(notReplaceable(folder.text(), files.stamps(), names), "");
    EXPECT_TRUE(files.readingHolds());
    TestDisk disk;
    disk.unreadable = "OUT_T1.txt";
    EXPECT_EQ(changedSinceRead(folder.text(), files.stamps(), names, disk), "OUT_T1.txt");
    EXPECT_EQ(notReplaceable(folder.text(), files.stamps(), names, disk), "OUT_T1.txt");
}

#if !defined(_WIN32)
TEST(FolderFiles, ALinkAtAFileOfTheEveningIsNotFollowed) {
    for (const char* name : {"OUT_T1.txt", "IN_T2.txt", "Coppie.txt", "Correzioni.txt", "Smazzate.pbn"}) {
        SCOPED_TRACE(name);
        ScratchFolder folder, elsewhere;
        testing::copyFixture("mitchell-per-table", folder);
        spit(elsewhere.path() / "copia", "prefisso\r\n");
        std::filesystem::remove(folder.path() / name);
        std::filesystem::create_symlink(elsewhere.path() / "copia", folder.path() / name);
        RecordingDialogs ui;
        FolderFiles files(folder.text(), &ui);
        EXPECT_FALSE(files.open(name));
        EXPECT_TRUE(files.refused(name));
        EXPECT_EQ(
            ui.messages,
            (std::vector<Message>{
                {"Il file " + std::string(name) + " non è un file normale: non viene letto", "ERRORE"}}));
        EXPECT_EQ(stampKind(files.stamps().at(name)), StampKind::Refused);
        EXPECT_EQ(slurp(elsewhere.path() / "copia"), "prefisso\r\n");
    }
}
#endif

}  // namespace
}  // namespace tavolario
