// The folder's lock: a lock file the program cannot read as one (empty,
// other text, a link, a folder) is another program's, never a free folder.
#include "core/files/lock_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/processes.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::ScratchFolder;
using testing::spit;

TEST(FolderLock, ALockFileThatIsNotTheProgramsIsAnUnknownHolderNeverFree) {
    ScratchFolder elsewhere;
    // A lock of a process that ended, reached only through a link: not read.
    spit(elsewhere.path() / "blocco",
         "utente=mario\r\nmacchina=" + machineName() + "\r\nprocesso=2147483000\r\ndal=x\r\nchiave=1\r\n");
    enum class Make { Bytes, Link, Folder };
    struct Case {
        const char* name;
        Make make;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", Make::Bytes, ""},
        {"other text", Make::Bytes, "in uso\r\n"},
        {"no process", Make::Bytes, "utente=mario\r\nmacchina=PC\r\n"},
        {"a link", Make::Link, ""},
        {"a folder", Make::Folder, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
#if defined(_WIN32)
        if (c.make == Make::Link) continue;
#endif
        ScratchFolder folder;
        const auto lock = folder.path() / kLockFile;
        if (c.make == Make::Bytes) spit(lock, c.bytes);
        if (c.make == Make::Link) std::filesystem::create_symlink(elsewhere.path() / "blocco", lock);
        if (c.make == Make::Folder) std::filesystem::create_directory(lock);
        const std::optional<LockHolder> holder = readLock(folder.text());
        ASSERT_TRUE(holder);
        EXPECT_TRUE(holder->unknown);
        EXPECT_EQ(holder->user, "sconosciuto");
        EXPECT_FALSE(holderGone(*holder));
        EXPECT_EQ(holderDescription(*holder),
                  "un programma sconosciuto (il file Tavolario-in-uso.txt non è di Tavolario)");
        EXPECT_FALSE(createLock(folder.text(), thisProgram()));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
    }
    ScratchFolder free;
    EXPECT_FALSE(readLock(free.text()));
}

}  // namespace
}  // namespace tavolario
