// Safe replacement of files and sets of files: failures leave the old files
// and no temporary file, a kill leaves the old set, the new set or the marker
// that the readers report, links are never followed, the rename lock is held
// only for the renames, and a file that cannot be read is never replaced.
#include "core/files/file_set.h"

#include <gtest/gtest.h>
#include <signal.h>
#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "core/commands/result_commands.h"
#include "core/files/file_source.h"
#include "core/files/in_files.h"
#include "core/movement/generation.h"
#include "files/test_disk.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;

// A disk that fails the n-th creation or the n-th rename (from 1).
class FailingDisk : public Disk {
  public:
    FailingDisk(int failCreate, int failRename) : failCreate_(failCreate), failRename_(failRename) {}
    bool createNew(const std::string& path, const std::string& bytes) override {
        if (++creates_ != failCreate_) return Disk::createNew(path, bytes);
        rememberDiskFailure(systemReason(ENOSPC));
        return false;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (++renames_ != failRename_) return Disk::rename(from, to);
        rememberDiskFailure(systemReason(EBUSY));
        return false;
    }

  private:
    int failCreate_, failRename_;
    int creates_ = 0, renames_ = 0;
};

// Every file of the folder with its bytes, and each subfolder as "<name>/".
std::map<std::string, std::string> folderContents(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.is_directory()) {
            files[entry.path().filename().string() + "/"] = "";
        } else {
            files[entry.path().filename().string()] = slurp(entry.path());
        }
    }
    return files;
}

void addThreeFiles(FileSet& set, const std::string& content) {
    for (const char* name : {"OUT_1.txt", "OUT_2.txt", "OUT_3.txt"})
        set.add(name, content + name);
}

TEST(FileSet, AFailureBeforeTheRenamesLeavesTheOldFilesAndNoTemporary) {
    struct Case {
        const char* name;
        int failCreate, failRename;
        bool markerLeft;
    };
    // Creations: A, B, C, then the marker; renames: the marker, then A, B, C.
    const Case cases[] = {{"second file", 2, 0, false},
                          {"the marker", 4, 0, false},
                          {"placing the marker", 0, 1, false},
                          {"second rename", 0, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        FileSet old(folder.text());
        addThreeFiles(old, "old ");
        ASSERT_TRUE(old.write());
        const auto before = folderContents(folder);
        FailingDisk disk(c.failCreate, c.failRename);
        FileSet set(folder.text(), disk);
        addThreeFiles(set, "new ");
        EXPECT_FALSE(set.write());
        const auto after = folderContents(folder);
        if (!c.markerLeft) {
            EXPECT_EQ(after, before);
            EXPECT_TRUE(interruptedSave(folder.text()).empty());
            continue;
        }
        EXPECT_EQ(after.at("OUT_1.txt"), "new OUT_1.txt");
        EXPECT_EQ(after.at("OUT_2.txt"), "old OUT_2.txt");
        EXPECT_EQ(interruptedSave(folder.text()),
                  (std::vector<std::string>{"OUT_1.txt", "OUT_2.txt", "OUT_3.txt"}));
        FileSet again(folder.text());
        addThreeFiles(again, "new ");
        ASSERT_TRUE(again.write());
        EXPECT_TRUE(interruptedSave(folder.text()).empty());
        EXPECT_EQ(folderContents(folder).size(), 3u);
    }
}

TEST(FileSet, TheWritersReportAFullDiskAndKeepTheOldFiles) {
    ScratchFolder folder;
    auto t = testing::freshTournament();
    RecordingDialogs ui;
    testing::setUp(*t, "Howell std", "4", "1", "7");
    ASSERT_TRUE(generateMovement(t->setup, ui));
    ASSERT_TRUE(writeInFiles(t->setup.movement, folder.text(), true, ui));
    const auto before = folderContents(folder);
    t->setup.movement.table[0][0].board = 7;
    FailingDisk full(5, 0);
    EXPECT_FALSE(writeInFiles(t->setup.movement, folder.text(), true, ui, full));
    EXPECT_EQ(
        ui.messages,
        (std::vector<Message>{{"Apertura file: " + folder.text() + "IN_1.txt (disco pieno)", "ERRORE"}}));
    EXPECT_EQ(folderContents(folder), before);
    // A file that cannot be replaced (held open by another program) is named.
    ui.messages.clear();
    FailingDisk held(0, 3);  // the marker, then the first file, then the second refuses
    EXPECT_FALSE(writeInFiles(t->setup.movement, folder.text(), true, ui, held));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Il file IN_T2.txt non si può sostituire (file occupato): salvare di nuovo.");
    EXPECT_FALSE(
        interruptedSave(folder.text()).empty());  // the set left part new is said at the next reading
}

// A disk that fails one step of writing a file, saying why as the real disk
// does: making the file and writing its bytes with their step, the flush
// and the rename with their reason alone (the writer knows their step).
class StepDisk : public Disk {
  public:
    explicit StepDisk(DiskStep step) : step_(step) {}
    bool createNew(const std::string& path, const std::string& bytes) override {
        if (step_ == DiskStep::Create) rememberDiskFailure(systemReason(EACCES), DiskStep::Create);
        if (step_ == DiskStep::Write) rememberDiskFailure(systemReason(ENOSPC), DiskStep::Write);
        return step_ != DiskStep::Create && step_ != DiskStep::Write && Disk::createNew(path, bytes);
    }
    bool flush(const std::string& folder, const std::vector<std::string>& paths) override {
        if (step_ != DiskStep::Flush) return Disk::flush(folder, paths);
        rememberDiskFailure(systemReason(EIO));
        return false;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (step_ != DiskStep::Rename) return Disk::rename(from, to);
        rememberDiskFailure(systemReason(EBUSY));
        return false;
    }

  private:
    DiskStep step_;
};

TEST(FileSet, AFileNotWrittenNamesTheStepThatFailedAndItsReason) {
    struct Case {
        DiskStep step;
        std::string words;  // before the path
        std::string reason;
    };
    const Case cases[] = {
        {DiskStep::Create, "Apertura file", "permesso negato"},
        {DiskStep::Write, "Scrittura file", "disco pieno"},
        {DiskStep::Flush, "Scrittura file", "errore del disco"},
        {DiskStep::Rename, "Sostituzione file", "file occupato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words + " " + c.reason);
        ScratchFolder folder;
        spit(folder.path() / "Risultati.pbn", "old");
        const auto before = folderContents(folder);
        StepDisk disk(c.step);
        SaveFailure failure;
        EXPECT_FALSE(replaceFileSafely(folder.text() + "Risultati.pbn", "new", failure, disk));
        EXPECT_EQ(failure.step, c.step);
        EXPECT_EQ(fileNotWrittenMessage(failure),
                  c.words + ": " + folder.text() + "Risultati.pbn (" + c.reason + ")");
        EXPECT_EQ(folderContents(folder), before);
        if (c.step == DiskStep::Rename) continue;  // a set left part new says so in its own words
        // A set's writers give their words for a file not made, the same steps else.
        FileSet set(folder.text(), disk);
        set.add("Serata.txt", "new");
        set.add("Correzioni.txt", "new");
        EXPECT_FALSE(set.write());
        EXPECT_EQ(set.failureMessage("Apertura file"),
                  c.words + ": " + folder.text() + "Serata.txt (" + c.reason + ")");
        EXPECT_EQ(folderContents(folder), before);
    }
}

TEST(FileSet, ALinkIsNeverFollowedAndTwoWritersNeverTearAFile) {
    ScratchFolder folder, outside;
    // A file already at the name is neither emptied nor written over.
    spit(folder.path() / "there.txt", "untouched");
    EXPECT_FALSE(realDisk().createNew(folder.text() + "there.txt", "bytes"));
    EXPECT_EQ(slurp(folder.path() / "there.txt"), "untouched");
#if !defined(_WIN32)
    spit(outside.path() / "target.txt", "untouched");
    const std::string link = folder.text() + "planted";
    std::filesystem::create_symlink(outside.path() / "target.txt", link);
    EXPECT_FALSE(realDisk().createNew(link, "bytes"));
    EXPECT_EQ(slurp(outside.path() / "target.txt"), "untouched");
#endif

    const std::string path = folder.text() + "Classifica.txt";
    const std::string first(200000, '1'), second(200000, '2');
    auto writer = [&](const std::string& bytes) {
        for (int k = 0; k < 50; ++k)
            replaceFileSafely(path, bytes);
    };
    std::thread a(writer, first), b(writer, second);
    a.join();
    b.join();
    const std::string result = slurp(path);
    EXPECT_TRUE(result == first || result == second);
}

// A disk that keeps the order of what the writer did: "write <name>" for a
// new file, "lock" and "unlock", "rename <name>" for a file put in place.
class RecordingDisk : public Disk {
  public:
    std::vector<std::string> steps;
    bool createNew(const std::string& path, const std::string& bytes) override {
        steps.push_back("write " + name(path));
        return Disk::createNew(path, bytes);
    }
    bool link(const std::string& from, const std::string& to) override {
        if (name(to) == kRenameLock) steps.push_back("lock");
        return Disk::link(from, to);
    }
    bool rename(const std::string& from, const std::string& to) override {
        steps.push_back("rename " + name(to));
        return Disk::rename(from, to);
    }
    bool remove(const std::string& path) override {
        if (name(path) == kRenameLock) steps.push_back("unlock");
        return Disk::remove(path);
    }

  private:
    static std::string name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
};

TEST(FileSet, TheLockIsTakenOnlyOnceEveryByteIsWrittenAndGivenBackAfterTheRenames) {
    ScratchFolder folder;
    RecordingDisk disk;
    FileSet set(folder.text(), disk);
    addThreeFiles(set, "new ");
    ASSERT_TRUE(set.write());
    const auto step = [&](const std::string& what) {
        return std::find(disk.steps.begin(), disk.steps.end(), what) - disk.steps.begin();
    };
    const auto lastWrite = std::find_if(disk.steps.rbegin(), disk.steps.rend(), [](const std::string& s) {
        return s.rfind("write OUT_", 0) == 0 || s.rfind("write Tavolario-salvataggio", 0) == 0;
    });
    ASSERT_NE(lastWrite, disk.steps.rend());
    EXPECT_LT(disk.steps.rend() - lastWrite - 1, step("lock"));
    EXPECT_LT(step("lock"), step(std::string("rename ") + kSaveMarker));
    EXPECT_LT(step("rename OUT_3.txt"), step("unlock"));
    EXPECT_EQ(folderContents(folder).size(), 3u);
}

TEST(FileSet, AFileThatCannotBeReadIsNeverReplaced) {
    ScratchFolder folder;
    FileSet old(folder.text());
    addThreeFiles(old, "old ");
    ASSERT_TRUE(old.write());
    const auto before = folderContents(folder);
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "a file alone" : "a set");
        testing::TestDisk disk;
        disk.unreadable = "OUT_2.txt";
        FileSet set(folder.text(), disk);
        if (alone) {
            set.add("OUT_2.txt", "new");
        } else {
            addThreeFiles(set, "new ");
        }
        EXPECT_FALSE(set.write());
        EXPECT_EQ(set.failure().kind, SaveFailureKind::TargetUnreadable);
        EXPECT_EQ(
            set.failureMessage("Apertura file"),
            "Il file OUT_2.txt c'è ma non si può leggere (permesso negato): non viene sostituito, nulla è "
            "stato salvato");
        EXPECT_EQ(folderContents(folder), before);
    }
}

TEST(FileSet, AnyFileOfTheEveningGoesInASetAndInItsMarker) {
    ScratchFolder folder;
    testing::TestDisk disk;
    disk.failRename = 3;  // the marker, OUT_1.txt, then Correzioni.txt refuses
    FileSet set(folder.text(), disk);
    set.add("OUT_1.txt", "risultati");
    set.add(kCorrectionsFile, "correzione\r\n");
    set.add(kPairNamesFile, " Rossi - Bianchi\r\n");
    EXPECT_FALSE(set.write());
    EXPECT_EQ(interruptedSave(folder.text()),
              (std::vector<std::string>{kPairNamesFile, kCorrectionsFile, "OUT_1.txt"}));
    FileSet again(folder.text());
    again.add(kCorrectionsFile, "correzione\r\n");
    ASSERT_TRUE(again.write());
    EXPECT_EQ(interruptedSave(folder.text()), (std::vector<std::string>{kPairNamesFile, "OUT_1.txt"}));
}

#if !defined(_WIN32)
TEST(FileSet, AKilledSaveLeavesTheOldSetTheNewSetOrTheMarker) {
    ScratchFolder folder;
    auto t = testing::freshTournament();
    RecordingDialogs quiet;
    testing::setUp(*t, "Mitchell", "24", "2");
    ASSERT_TRUE(generateMitchell(t->setup, quiet));
    GeneratedMovement sets[2] = {t->setup.movement, t->setup.movement};
    for (auto& row : sets[1].table) {
        for (MovementEntry& e : row) {
            if (e.board != 0) e.board = static_cast<int16_t>(49 - e.board);
        }
    }
    testing::UnflushedDisk disk;
    ASSERT_TRUE(writeInFiles(sets[0], folder.text(), true, quiet, disk));
    std::map<std::string, std::string> contents[2];
    contents[0] = folderContents(folder);
    ASSERT_TRUE(writeInFiles(sets[1], folder.text(), true, quiet, disk));
    contents[1] = folderContents(folder);
    ASSERT_EQ(contents[0].size(), 72u);

    // Kill moments spread over the time one save takes.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeInFiles(sets[0], folder.text(), true, quiet, disk));
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(7);
    int withMarker = 0, beforeRenames = 0, whole = 0;
    for (int run = 0; run < 60; ++run) {
        const int old = run % 2, next = 1 - old;
        ASSERT_TRUE(writeInFiles(sets[old], folder.text(), true, quiet, disk));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordingDialogs ui;
            _exit(writeInFiles(sets[next], folder.text(), true, ui, disk) ? 0 : 1);
        }
        usleep(std::uniform_int_distribution<int>(0, static_cast<int>(took.count() * 6 / 5))(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::map<std::string, std::string> now;
        for (const auto& [name, bytes] : folderContents(folder)) {
            if (contents[0].count(name) != 0) now[name] = bytes;
        }
        ASSERT_EQ(now.size(), contents[0].size()) << "run " << run;
        if (std::filesystem::exists(folder.path() / kSaveMarker)) {
            ++withMarker;  // each file is whole, of one set or the other
            for (const auto& [name, bytes] : now)
                EXPECT_TRUE(bytes == contents[0].at(name) || bytes == contents[1].at(name)) << name;
            EXPECT_FALSE(interruptedSave(folder.text()).empty());
            // Each file said new or old is so, and the old set is kept whole.
            const InterruptedSave cut = interruptedSaveFiles(folder.text());
            EXPECT_TRUE(cut.previousKept) << "run " << run;
            EXPECT_TRUE(cut.unsure.empty()) << "run " << run;
            for (const std::string& name : cut.newer)
                EXPECT_EQ(now.at(name), contents[next].at(name)) << name;
            for (const std::string& name : cut.older)
                EXPECT_EQ(now.at(name), contents[old].at(name)) << name;
        } else if (!interruptedSave(folder.text()).empty()) {
            ++beforeRenames;  // only temporary files: the old set is untouched
            EXPECT_TRUE(now == contents[old]) << "run " << run;
        } else {
            ++whole;
            EXPECT_TRUE(now == contents[old] || now == contents[next]) << "run " << run;
        }
    }
    // Whatever was interrupted, the next save puts one whole set in place.
    ASSERT_TRUE(writeInFiles(sets[0], folder.text(), true, quiet, disk));
    EXPECT_EQ(folderContents(folder), contents[0]);
    RecordProperty("withMarker", withMarker);
    RecordProperty("beforeRenames", beforeRenames);
    RecordProperty("whole", whole);
}
#endif

#if !defined(_WIN32)
// Eight OUT files saved "old", then a save of them "new" killed between its
// fourth and fifth rename (the marker's, then OUT_1 to OUT_3): a process
// stopped in the middle of its renames, then killed.
void killBetweenTwoRenames(const ScratchFolder& folder) {
    const auto setOf = [&](FileSet& set, const std::string& content) {
        for (int k = 1; k <= 8; ++k)
            set.add("OUT_" + std::to_string(k) + ".txt", content + std::to_string(k) + "\r\n");
    };
    FileSet old(folder.text());
    setOf(old, "old ");
    ASSERT_TRUE(old.write());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        testing::TestDisk disk;
        disk.stallRename = 5;  // waits for good: nobody releases it here
        FileSet set(folder.text(), disk);
        setOf(set, "new ");
        set.write();
        _exit(0);
    }
    const auto renamed = [&] { return slurp(folder.path() / "OUT_3.txt") == "new 3\r\n"; };
    for (int wait = 0; wait < 5000 && !renamed(); ++wait)
        usleep(1000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(renamed());
}

// The temporary files of the program for name in folder.
std::vector<std::string> temporariesOf(const ScratchFolder& folder, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name + ".tavolario-", 0) == 0) found.push_back(file);
    }
    return found;
}

// Starts a process that writes name alone in folder and stops for good
// before its rename; returns it once its temporary file is there.
pid_t writerStoppedBeforeItsRename(const ScratchFolder& folder, const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        testing::TestDisk disk;
        disk.stallRename = 1;  // a file alone: the first rename is its own
        replaceFileSafely(folder.text() + name, "new", disk);
        _exit(0);
    }
    for (int wait = 0; wait < 5000 && temporariesOf(folder, name).empty(); ++wait)
        usleep(1000);
    return child;
}

TEST(FileSet, TheTemporaryOfAWriterGoneGoesAtTheNextReadingOrSave) {
    enum class Next { Reading, SaveOfAnotherFile, ReadingBesideACutSave };
    for (const Next next : {Next::Reading, Next::SaveOfAnotherFile, Next::ReadingBesideACutSave}) {
        SCOPED_TRACE(static_cast<int>(next));
        ScratchFolder folder;
        const pid_t live = writerStoppedBeforeItsRename(folder, "Risultati.csv");
        ASSERT_EQ(temporariesOf(folder, "Risultati.csv").size(), 1u);
        const pid_t killed = writerStoppedBeforeItsRename(folder, "Risultati.pbn");
        ASSERT_EQ(temporariesOf(folder, "Risultati.pbn").size(), 1u);
        // Killed, and not yet waited for: it runs no more, though the system still lists it.
        kill(killed, SIGKILL);
        siginfo_t ended{};
        ASSERT_EQ(waitid(P_PID, static_cast<id_t>(killed), &ended, WEXITED | WNOWAIT), 0);
        // Another machine's, left long ago, and an older program's, that say no process of this one.
        const auto elsewhere = folder.path() / "Classifica.txt.tavolario-2147483000@altra-macchina-1.tmp";
        spit(elsewhere, "x");
        std::filesystem::last_write_time(
            elsewhere, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
        spit(folder.path() / "Classifica.txt.tavolario-77.tmp", "x");
        if (next == Next::ReadingBesideACutSave) spit(folder.path() / kSaveMarker, "OUT_1.txt\r\n");
        if (next == Next::SaveOfAnotherFile) {
            ASSERT_TRUE(replaceFileSafely(folder.text() + "Cartellini.txt", "x"));
        } else {
            const FolderFiles files(folder.text());
        }
        // Beside a save cut during its renames a temporary is one of its files, or tells an unsure one.
        EXPECT_EQ(temporariesOf(folder, "Risultati.pbn").size(),
                  next == Next::ReadingBesideACutSave ? 1u : 0u);
        EXPECT_EQ(temporariesOf(folder, "Risultati.csv").size(), 1u);
        EXPECT_EQ(temporariesOf(folder, "Classifica.txt").size(), 2u);
        kill(live, SIGKILL);
        waitpid(live, nullptr, 0);
        waitpid(killed, nullptr, 0);
    }
}

TEST(FileSet, ASaveKilledBetweenTwoRenamesSaysWhichFilesAreNewAndCanBePutBack) {
    ScratchFolder folder;
    killBetweenTwoRenames(folder);
    const InterruptedSave cut = interruptedSaveFiles(folder.text());
    EXPECT_EQ(cut.newer, (std::vector<std::string>{"OUT_1.txt", "OUT_2.txt", "OUT_3.txt"}));
    EXPECT_EQ(cut.older,
              (std::vector<std::string>{"OUT_4.txt", "OUT_5.txt", "OUT_6.txt", "OUT_7.txt", "OUT_8.txt"}));
    EXPECT_TRUE(cut.unsure.empty());
    EXPECT_TRUE(cut.previousKept);
    EXPECT_TRUE(cut.finishable);
    // A reading leaves it as it is: the director decides.
    { FolderFiles reading(folder.text()); }
    EXPECT_EQ(slurp(folder.path() / "OUT_1.txt"), "new 1\r\n");
    EXPECT_EQ(interruptedSaveFiles(folder.text()).newer.size(), 3u);

    // Put back: every file as before the save, the log's line in the same set, nothing else left.
    SaveFailure failure;
    const std::vector<std::string> put =
        putBackPreviousSet(folder.text(), {"13/12/2026 21:05:12  Ripristino  prova"}, failure);
    EXPECT_EQ(put.size(), 9u);
    EXPECT_EQ(failure.kind, SaveFailureKind::None);
    std::map<std::string, std::string> expected;
    for (int k = 1; k <= 8; ++k)
        expected["OUT_" + std::to_string(k) + ".txt"] = "old " + std::to_string(k) + "\r\n";
    expected[kCorrectionsFile] = "13/12/2026 21:05:12  Ripristino  prova\r\n";
    EXPECT_EQ(folderContents(folder), expected);
    EXPECT_TRUE(interruptedSaveFiles(folder.text()).empty());
    EXPECT_TRUE(putBackPreviousSet(folder.text(), {}, failure).empty());
    EXPECT_EQ(failure.kind, SaveFailureKind::NothingKept);
}

TEST(FileSet, ASaveOfOtherFilesLeavesACutSaveAndItsKeptFilesForTheDirector) {
    ScratchFolder folder;
    killBetweenTwoRenames(folder);
    const InterruptedSave cut = interruptedSaveFiles(folder.text());
    // The log written alone (a note) before anyone was asked: the cut save waits, whole.
    ASSERT_TRUE(replaceFileSafely(folder.text() + kCorrectionsFile, "nota\r\n"));
    const InterruptedSave after = interruptedSaveFiles(folder.text());
    EXPECT_EQ(after.newer, cut.newer);
    EXPECT_EQ(after.older, cut.older);
    EXPECT_TRUE(after.previousKept);
    EXPECT_TRUE(after.finishable);
    SaveFailure failure;
    EXPECT_EQ(putBackPreviousSet(folder.text(), {"riga"}, failure).size(), 9u);
    EXPECT_EQ(slurp(folder.path() / "OUT_2.txt"), "old 2\r\n");
    EXPECT_EQ(slurp(folder.path() / kCorrectionsFile), "nota\r\nriga\r\n");
    EXPECT_EQ(folderContents(folder).size(), 9u);
}

TEST(FileSet, ASaveKilledBetweenTwoRenamesIsFinishedWithTheNewFilesItLeft) {
    ScratchFolder folder;
    killBetweenTwoRenames(folder);
    EXPECT_EQ(finishInterruptedSave(folder.text()).size(), 5u);
    std::map<std::string, std::string> expected;
    for (int k = 1; k <= 8; ++k)
        expected["OUT_" + std::to_string(k) + ".txt"] = "new " + std::to_string(k) + "\r\n";
    EXPECT_EQ(folderContents(folder), expected);  // no marker, no temporary, nothing kept
    EXPECT_TRUE(interruptedSaveFiles(folder.text()).empty());
}
#endif

TEST(FileSet, TheFilesOfASetReachTheDeviceInOneFlush) {
    ScratchFolder folder;
    auto t = testing::freshTournament();
    RecordingDialogs quiet;
    testing::setUp(*t, "Mitchell", "24", "2");
    ASSERT_TRUE(generateMitchell(t->setup, quiet));
    testing::TestDisk disk;
    ASSERT_TRUE(writeInFiles(t->setup.movement, folder.text(), true, quiet, disk));  // 72 files
    EXPECT_EQ(disk.flushes, 1);
    // A flush that fails leaves the old files and no temporary file.
    testing::TestDisk failing;
    failing.failFlush = true;
    ASSERT_FALSE(writeInFiles(t->setup.movement, folder.text(), true, quiet, failing));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}
}  // namespace
}  // namespace tavolario
