// The rename lock is judged by its holder's life: a slow writer keeps it,
// one that ended leaves it to the next with a note, a lock that cannot be
// removed or is not the program's ends the save instead of being waited on
// for ever or taken; and the readers see who renames and what a cut save left.
#include "core/files/rename_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <thread>

#include "core/files/file_set.h"
#include "core/files/processes.h"
#include "files/test_disk.h"
#include "test_support.h"

namespace tavolario {
namespace {

using namespace std::chrono_literals;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;
using testing::TestDisk;

// A writer's patience short enough for a test that expects it to run out.
const RenameLockTimes kQuick{50ms, 1000ms, 15000ms};

std::map<std::string, std::string> folderContents(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files[entry.path().filename().string()] = entry.is_regular_file() ? slurp(entry.path()) : "";
    return files;
}

void addThreeFiles(FileSet& set, const std::string& content) {
    for (const char* name : {"OUT_1.txt", "OUT_2.txt", "OUT_3.txt"})
        set.add(name, content + name);
}

// A first writer on its own thread, stalled in its first file's rename:
// it holds the lock and its marker is in place.
class StalledWriter {
  public:
    explicit StalledWriter(const ScratchFolder& folder, RenameLockTimes times = {}) {
        disk.stallRename = 2;
        thread_ = std::thread([&, times] {
            FileSet set(folder.text(), disk, times);
            addThreeFiles(set, "first ");
            written_ = set.write();
        });
    }
    ~StalledWriter() { finish(); }
    bool finish() {
        disk.release();
        if (thread_.joinable()) thread_.join();
        return written_;
    }
    TestDisk disk;

  private:
    std::thread thread_;
    bool written_ = false;
};

TEST(RenameLock, ASlowWriterKeepsItsLockHoweverOldItLooks) {
    ScratchFolder folder;
    StalledWriter first(folder);
    ASSERT_TRUE(first.disk.waitUntilStalled());
    // To the second writer the lock looks an hour old: only its holder's life counts.
    TestDisk old;
    old.fixedAge = 1h;
    FileSet second(folder.text(), old, kQuick);
    addThreeFiles(second, "second ");
    EXPECT_FALSE(second.write());
    EXPECT_EQ(second.failure().kind, SaveFailureKind::LockHeld);
    EXPECT_EQ(second.failure().holder.process, currentProcess());
    EXPECT_EQ(second.failureMessage("Apertura file"),
              "La cartella è in fase di salvataggio da parte del processo " +
                  std::to_string(currentProcess()) + " su " + machineName() +
                  ": nulla è stato salvato, riprovare");
    // The readers see the writer at work and wait for it.
    const RenameState state = renamesUnderWay(folder.text(), old);
    EXPECT_EQ(state.activity, FolderActivity::Renaming);
    EXPECT_EQ(state.holder.process, currentProcess());
    EXPECT_TRUE(renamesInProgress(folder.text()));
    EXPECT_FALSE(waitForSetRenames(folder.text(), 20ms));

    ASSERT_TRUE(first.finish());
    const auto files = folderContents(folder);
    EXPECT_EQ(files, (std::map<std::string, std::string>{{"OUT_1.txt", "first OUT_1.txt"},
                                                         {"OUT_2.txt", "first OUT_2.txt"},
                                                         {"OUT_3.txt", "first OUT_3.txt"}}));
    EXPECT_EQ(renamesUnderWay(folder.text()).activity, FolderActivity::Settled);
    EXPECT_TRUE(waitForSetRenames(folder.text(), 20ms));
}

TEST(RenameLock, AHolderRefreshesItsLockWhileItHoldsIt) {
    ScratchFolder folder;
    StalledWriter first(folder, {5000ms, 1ms, 15000ms});
    ASSERT_TRUE(first.disk.waitUntilStalled());
    EXPECT_TRUE(first.disk.waitForTouches(3));
    EXPECT_TRUE(first.finish());
}

TEST(RenameLock, ALockLeftByAWriterThatEndedIsTakenOverWithANote) {
    const std::string machine = machineName();
    const std::string me = std::to_string(currentProcess());
    struct Case {
        const char* name;
        std::string lock;
        std::optional<std::chrono::milliseconds> age;
        std::string note;  // empty: the holder is alive and keeps it
    };
    // A process number no process has: above the system's largest.
    const Case cases[] = {
        {"a process of this machine that ended", "2147483000@" + machine + "#1\r\n", std::nullopt,
         "Blocco lasciato da un salvataggio interrotto (processo 2147483000), ripreso"},
        {"a holder of this very process that ended", me + "@" + machine + "#finito", std::nullopt,
         "Blocco lasciato da un salvataggio interrotto (processo " + me + "), ripreso"},
        {"another machine's, without a heartbeat for a minute", "412@ALTRO-PC#9", 60s,
         "Blocco lasciato da un salvataggio interrotto (processo 412 su ALTRO-PC), ripreso"},
        {"another machine's, refreshed a second ago", "412@ALTRO-PC#9", 1s, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        spit(folder.path() / kRenameLock, c.lock);
        TestDisk disk;
        disk.fixedAge = c.age;
        FileSet set(folder.text(), disk, kQuick);
        addThreeFiles(set, "new ");
        EXPECT_EQ(set.write(), !c.note.empty());
        EXPECT_EQ(set.note(), c.note);
        if (c.note.empty()) {
            EXPECT_EQ(set.failure().kind, SaveFailureKind::LockHeld);
            EXPECT_EQ(set.failure().holder.machine, "ALTRO-PC");
            EXPECT_EQ(slurp(folder.path() / kRenameLock), c.lock);
            EXPECT_EQ(folderContents(folder).size(), 1u);  // the lock alone: nothing written, nothing left
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / kRenameLock));
            EXPECT_EQ(slurp(folder.path() / "OUT_2.txt"), "new OUT_2.txt");
        }
    }
}

TEST(RenameLock, ALockThatCannotBeRemovedEndsTheSave) {
    ScratchFolder folder;
    FileSet old(folder.text());
    addThreeFiles(old, "old ");
    ASSERT_TRUE(old.write());
    const std::string lock = "2147483000@" + machineName() + "#1";
    spit(folder.path() / kRenameLock, lock);
    const auto before = folderContents(folder);
    TestDisk stuck;
    stuck.unremovable = kRenameLock;
    FileSet set(folder.text(), stuck, kQuick);
    addThreeFiles(set, "new ");
    EXPECT_FALSE(set.write());
    EXPECT_EQ(set.failure().kind, SaveFailureKind::LockNotRemovable);
    EXPECT_EQ(set.failureMessage("Apertura file"),
              "Il blocco Tavolario-rinomina-in-corso.lock lasciato da un salvataggio interrotto del processo "
              "2147483000 su " +
                  machineName() + " non si può togliere: nulla è stato salvato. Toglierlo e riprovare.");
    EXPECT_EQ(folderContents(folder), before);
}

TEST(RenameLock, ALockThatIsNotTheProgramsIsNeverFreeNorRemoved) {
    ScratchFolder elsewhere;
    // Through a link, even the lock of a process that ended is not read.
    spit(elsewhere.path() / "blocco", "2147483000@" + machineName() + "#1");
    enum class Make { Bytes, Link, Folder, Unreadable };
    struct Case {
        const char* name;
        Make make;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", Make::Bytes, ""},
        {"foreign text", Make::Bytes, "in uso da Mario\r\n"},
        {"a process number only", Make::Bytes, "1234\r\n"},
        {"a link", Make::Link, ""},
        {"a folder", Make::Folder, ""},
        {"unreadable", Make::Unreadable, "2147483000@" + machineName() + "#1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
#if defined(_WIN32)
        if (c.make == Make::Link) continue;
#endif
        ScratchFolder folder;
        const auto lock = folder.path() / kRenameLock;
        TestDisk disk;
        switch (c.make) {
            case Make::Bytes:
                spit(lock, c.bytes);
                break;
            case Make::Link:
                std::filesystem::create_symlink(elsewhere.path() / "blocco", lock);
                break;
            case Make::Folder:
                std::filesystem::create_directory(lock);
                break;
            case Make::Unreadable:
                spit(lock, c.bytes);
                disk.unreadable = kRenameLock;
                break;
        }
        EXPECT_EQ(inspectRenameLock(folder.text(), disk).state, RenameLockState::Unknown);
        EXPECT_EQ(renamesUnderWay(folder.text(), disk).activity, FolderActivity::UnknownLock);
        FileSet set(folder.text(), disk, kQuick);
        addThreeFiles(set, "new ");
        EXPECT_FALSE(set.write());
        EXPECT_EQ(set.failure().kind, SaveFailureKind::LockUnknown);
        EXPECT_EQ(
            set.failureMessage("Apertura file"),
            "La cartella è in uso da un programma sconosciuto (il file Tavolario-rinomina-in-corso.lock "
            "non è di Tavolario): nulla è stato salvato");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
        EXPECT_EQ(folderContents(folder).size(), 1u);
    }
}

TEST(RenameLock, ReadersTellASaveCutShortFromOneUnderWay) {
    ScratchFolder folder;
    FileSet old(folder.text());
    addThreeFiles(old, "old ");
    ASSERT_TRUE(old.write());
    // A writer killed in its renames: its lock, its marker.
    spit(folder.path() / kRenameLock, "2147483000@" + machineName() + "#1");
    spit(folder.path() / kSaveMarker, "OUT_1.txt\r\nOUT_2.txt\r\nCorrezioni.txt\r\n");
    RenameState state = renamesUnderWay(folder.text());
    EXPECT_EQ(state.activity, FolderActivity::Interrupted);
    EXPECT_EQ(state.unsure, (std::vector<std::string>{"Correzioni.txt", "OUT_1.txt", "OUT_2.txt"}));
    EXPECT_FALSE(state.moveCut);
    EXPECT_FALSE(renamesInProgress(folder.text()));
    EXPECT_FALSE(waitForSetRenames(folder.text(), 20ms));  // not settled, though nothing will move
    // The same marker while its writer runs is a save under way.
    StalledWriter live(folder);
    ASSERT_TRUE(live.disk.waitUntilStalled());
    state = renamesUnderWay(folder.text());
    EXPECT_EQ(state.activity, FolderActivity::Renaming);
    EXPECT_TRUE(state.unsure.empty());
    EXPECT_TRUE(interruptedSave(folder.text()).empty());
    ASSERT_TRUE(live.finish());
    // The writer took the ended lock over and carried the earlier marker's names on.
    EXPECT_EQ(interruptedSave(folder.text()), (std::vector<std::string>{"Correzioni.txt"}));
}

TEST(RenameLock, TwoWritersTakingOverAnEndedLockNeverBothHoldIt) {
    ScratchFolder folder;
    FileSet old(folder.text());
    addThreeFiles(old, "old ");
    ASSERT_TRUE(old.write());
    spit(folder.path() / kRenameLock, "2147483000@" + machineName() + "#1\r\n");  // a writer that ended

    // A judges the lock ended, then stalls just before moving it away.
    TestDisk slowA;
    slowA.stallRename = 1;
    FileSet a(folder.text(), slowA, kQuick);
    addThreeFiles(a, "A ");
    bool aWrote = true;
    std::thread writerA([&] { aWrote = a.write(); });
    ASSERT_TRUE(slowA.waitUntilStalled());
    // B takes it over meanwhile and stalls in its own renames.
    TestDisk slowB;
    slowB.stallRename = 3;  // its takeover, its marker, then the first file waits
    FileSet b(folder.text(), slowB, kQuick);
    addThreeFiles(b, "B ");
    bool bWrote = false;
    std::thread writerB([&] { bWrote = b.write(); });
    ASSERT_TRUE(slowB.waitUntilStalled());
    // A's late move finds B's lock, not the ended one: it puts it back and waits.
    slowA.release();
    writerA.join();
    EXPECT_FALSE(aWrote);
    EXPECT_EQ(a.failure().kind, SaveFailureKind::LockHeld);
    slowB.release();
    writerB.join();
    EXPECT_TRUE(bWrote);
    const auto files = folderContents(folder);
    for (const char* name : {"OUT_1.txt", "OUT_2.txt", "OUT_3.txt"})
        EXPECT_EQ(files.at(name), std::string("B ") + name);
    EXPECT_EQ(files.count(kRenameLock), 0u);
}

#if !defined(_WIN32)
TEST(RenameLock, ALockWhoseProcessNumberRunsIsJudgedByItsHeartbeat) {
    // Process 1 always runs here: the number of a writer that ended, given since to another program.
    struct Case {
        std::chrono::milliseconds age;
        bool takenOver;
    };
    for (const Case c : {Case{2000ms, false}, Case{60000ms, true}}) {
        SCOPED_TRACE(c.age.count());
        ScratchFolder folder;
        spit(folder.path() / kRenameLock, "1@" + machineName() + "#1\r\n");
        TestDisk disk;
        disk.fixedAge = c.age;
        FileSet set(folder.text(), disk, kQuick);
        addThreeFiles(set, "new ");
        EXPECT_EQ(set.write(), c.takenOver);
        EXPECT_EQ(set.failure().kind, c.takenOver ? SaveFailureKind::None : SaveFailureKind::LockHeld);
    }
}
#endif
}  // namespace
}  // namespace tavolario
