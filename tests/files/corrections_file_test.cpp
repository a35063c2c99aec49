// The correction log: saved in the same set as the OUT files it describes,
// so that a save cut at any rename leaves results and log both old or both
// new (or says which files are unsure); a log that is there but cannot be
// read is told apart from none; the bytes added keep the file's CR LF.
#include "core/files/corrections_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/files/file_set.h"
#include "core/files/out_files.h"
#include "files/test_disk.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::RecordingDialogs;
using testing::ScratchFolder;
using testing::slurp;
using testing::spit;
using testing::TestDisk;

// The OUT files and the log, as they are in the folder.
std::map<std::string, std::string> resultsAndLog(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("OUT_", 0) == 0 || name == kCorrectionsFile) files[name] = slurp(entry.path());
    }
    return files;
}

TEST(CorrectionLog, IsSavedWithTheOutFilesAsOneSetWhateverRenameFails) {
    ScratchFolder source;
    testing::copyFixture("mitchell-per-table", source);
    auto t = testing::freshTournament();
    setTournamentFolder(*t, source.text());
    setFileMode(*t, true);
    RecordingDialogs quiet;
    ASSERT_TRUE(rankByMatchpoints(*t, quiet));
    LoadedResults changed = t->evening->results;
    changed.boardResults[0][0].score = 450;
    const std::vector<std::string> lines{"Immissione: tavolo 1, board 1, 420 -> 450"};
    const std::string oldLog = "Scheda: tavolo 2, board 3, 100 -> 110\r\n";

    // Three OUT files and the log: the marker's rename, then four more.
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE("rename " + std::to_string(failing) + " fails");
        ScratchFolder folder;
        testing::copyFixture("mitchell-per-table", folder);
        spit(folder.path() / kCorrectionsFile, oldLog);
        const auto before = resultsAndLog(folder);
        std::map<std::string, std::string> after;
        for (const auto& [name, bytes] : outFileSet(changed, true))
            after[name] = bytes;
        after[kCorrectionsFile] = oldLog + lines[0] + "\r\n";

        AlsoWritten log;
        std::string problem;
        ASSERT_TRUE(correctionLogEntry(folder.text(), lines, log, problem));
        TestDisk disk;
        disk.failRename = failing;
        RecordingDialogs ui;
        const bool written = writeOutFiles(changed, folder.text(), true, ui, log, disk);
        EXPECT_EQ(written, failing == 6);
        const auto now = resultsAndLog(folder);
        if (std::filesystem::exists(folder.path() / kSaveMarker)) {
            // Part old, part new: every file of the set, the log too, is named unsure.
            EXPECT_EQ(interruptedSave(folder.text()),
                      (std::vector<std::string>{"Correzioni.txt", "OUT_T1.txt", "OUT_T2.txt", "OUT_T3.txt"}));
            ASSERT_TRUE(writeOutFiles(changed, folder.text(), true, ui, log));
            EXPECT_EQ(resultsAndLog(folder), after);
            EXPECT_TRUE(interruptedSave(folder.text()).empty());
        } else {
            EXPECT_TRUE(now == before || now == after);
            EXPECT_EQ(now == after, written);
        }
    }
}

TEST(CorrectionLog, ALogThatCannotBeReadIsNotTakenForNone) {
    ScratchFolder folder;
    CorrectionLog log = readCorrectionLog(folder.text());
    EXPECT_EQ(log.read, FileRead::Missing);
    EXPECT_TRUE(log.problem.empty());

    spit(folder.path() / kCorrectionsFile, "prima\r\n\r\nseconda");
    log = readCorrectionLog(folder.text());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"prima", "seconda"}));

    TestDisk disk;
    disk.unreadable = kCorrectionsFile;
    log = readCorrectionLog(folder.text(), disk);
    EXPECT_EQ(log.read, FileRead::Unreadable);
    EXPECT_EQ(log.problem,
              "Il file Correzioni.txt c'è ma non si può leggere (permesso negato): non viene letto");
    // A save must then keep the log as it is, and not go ahead with it.
    AlsoWritten set;
    std::string problem;
    EXPECT_FALSE(correctionLogEntry(folder.text(), {"nuova"}, set, problem, disk));
    EXPECT_EQ(problem, log.problem);
    EXPECT_TRUE(set.empty());
}

TEST(CorrectionLog, LinesAreAddedWithCrLfAfterWhateverTheLogEndsWith) {
    struct Case {
        const char* existing;
        const char* expected;
    };
    const Case cases[] = {
        {"", "a\r\nb\r\n"}, {"x\r\n", "x\r\na\r\nb\r\n"}, {"x", "x\r\na\r\nb\r\n"}, {"x\n", "x\na\r\nb\r\n"}};
    for (const Case& c : cases)
        EXPECT_EQ(withLinesAppended(c.existing, {"a", "b"}), c.expected) << c.existing;
}

}  // namespace
}  // namespace tavolario
