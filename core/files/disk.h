// The disk operations of the folder's writers and readers, behind one
// interface: the program uses the real disk, and the tests put in its place
// a disk that fails, stalls or refuses at the moment they choose.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/files/whole_file.h"

namespace tavolario {

class Disk {
  public:
    virtual ~Disk() = default;
    // Creates path as a new file (failing when anything, a link included, is
    // there) and writes bytes; they reach the device with the next flush.
    virtual bool createNew(const std::string& path, const std::string& bytes);
    // Puts on the device what was written to the files paths of folder: one
    // flush of the file system where the system has one, else one per file.
    // False when the system says it could not.
    virtual bool flush(const std::string& folder, const std::vector<std::string>& paths);
    // Gives the file from a second name, to; fails when anything is at to.
    virtual bool link(const std::string& from, const std::string& to);
    // Renames from over to.
    virtual bool rename(const std::string& from, const std::string& to);
    // Removes a file; true when nothing is at path afterwards.
    virtual bool remove(const std::string& path);
    // Flushes the folder's entries to the device, where the system allows it.
    virtual void syncFolder(const std::string& folder);
    // Reads the whole file at path, never through a link.
    virtual WholeFile read(const std::string& path, size_t limit = kMaxFileBytes);
    // Creates the folder path, which must not be there.
    virtual bool createFolder(const std::string& path);
    // Sets the time the file at path was last written to now.
    virtual bool touch(const std::string& path);
    // Returns how long ago the file at path was last written (none when it
    // is not there); a time ahead of this machine's clock counts as now.
    virtual std::optional<std::chrono::milliseconds> age(const std::string& path);
};

// The real disk.
Disk& realDisk();

// The step of writing a file that failed: making it, writing its bytes,
// putting them on the device, or renaming it into place.
enum class DiskStep { None, Create, Write, Flush, Rename };

// Why the last disk operation that failed on this thread failed, in Italian
// ("disco pieno", "permesso negato"); empty when it did not say; and at
// which step (None when it did not say). A disk that fails on its own (the
// tests') says so with rememberDiskFailure.
std::string lastDiskFailure();
DiskStep lastDiskStep();
void rememberDiskFailure(const std::string& reason, DiskStep step = DiskStep::None);

// Returns true when a file can be created in folder (which may or may not
// end with its separator): tried with a file of its own, removed at once.
bool folderTakesFiles(const std::string& folder);

}  // namespace tavolario
