// Whole-file reading tells what stands at a name: nothing, a regular file
// read, something that is not a file (a folder, a link, a pipe), a file
// too large, or a file that is there but cannot be read, never missing.
#include "core/files/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "test_support.h"

namespace tavolario {
namespace {

using testing::ScratchFolder;
using testing::spit;

TEST(WholeFile, WhatStandsAtANameIsToldApart) {
    ScratchFolder folder;
    const auto at = [&](const char* name) { return folder.path() / name; };
    spit(at("file.txt"), "riga\r\n");
    std::filesystem::create_directory(at("cartella"));
#if !defined(_WIN32)
    std::filesystem::create_symlink(at("file.txt"), at("link.txt"));
    std::filesystem::create_symlink(at("nessuno.txt"), at("link-rotto.txt"));
    ASSERT_EQ(mkfifo(at("tubo").c_str(), 0600), 0);
#endif
    struct Case {
        const char* name;
        FileRead read;
        const char* bytes;
    };
    const Case cases[] = {
        {"file.txt", FileRead::Read, "riga\r\n"},
        {"nessuno.txt", FileRead::Missing, ""},
        {"file.txt/sotto", FileRead::Missing, ""},
        {"cartella", FileRead::NotAFile, ""},
#if !defined(_WIN32)
        {"link.txt", FileRead::NotAFile, ""},
        {"link-rotto.txt", FileRead::NotAFile, ""},
        {"tubo", FileRead::NotAFile, ""},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeFile file = readWhole(folder.text() + c.name);
        EXPECT_EQ(file.read, c.read);
        EXPECT_EQ(file.bytes, c.bytes);
    }
    EXPECT_EQ(readWhole(folder.text() + "file.txt", 3).read, FileRead::TooLarge);
#if !defined(_WIN32)
    // A file the person chose may be reached through a link.
    EXPECT_EQ(readWhole(folder.text() + "link.txt", kMaxFileBytes, Links::Followed).bytes, "riga\r\n");
#endif
}

#if !defined(_WIN32)
TEST(WholeFile, AFileWithoutPermissionIsUnreadableWithItsReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    ScratchFolder folder;
    spit(folder.path() / "OUT_T3.txt", "riga\r\n");
    ASSERT_EQ(::chmod((folder.path() / "OUT_T3.txt").c_str(), 0), 0);
    const WholeFile file = readWhole(folder.text() + "OUT_T3.txt");
    EXPECT_EQ(file.read, FileRead::Unreadable);
    EXPECT_EQ(refusedFileMessage("OUT_T3.txt", file),
              "Il file OUT_T3.txt c'è ma non si può leggere (permesso negato): non viene letto");
}
#endif

}  // namespace
}  // namespace tavolario
