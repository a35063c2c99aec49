// Where the readers find the files of a tournament folder: the folder on
// disk, or files held in memory (for the tests and the fuzzers), so that
// every reader parses bytes the same way whatever holds them.
#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/disk.h"
#include "core/files/rename_lock.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

class FileSource {
  public:
    virtual ~FileSource() = default;
    // Opens a file of the folder by name; nullptr when it is not there or
    // was refused.
    virtual std::unique_ptr<std::istream> open(const std::string& name) = 0;
    // Returns true when a file of that name is there but was refused or
    // could not be read (and was named to the person): the reading that
    // needed it fails.
    virtual bool refused(const std::string& name) const {
        (void)name;
        return false;
    }
    // Where a file of that name is, for the messages: its path on disk.
    virtual std::string where(const std::string& name) const { return name; }
};

// The files of a folder on disk; the folder text ends with its separator.
// Every file asked for is read whole, never through a link, and stamped, so
// that a later save can tell whether another program changed it since.
// A name that holds something else than a regular file (a folder, a link,
// a pipe, a device), a file too large or a file that is there but cannot
// be read is never taken as missing: it is named to the person with the
// reason (when ui is given), and refused.
class FolderFiles : public FileSource {
  public:
    // Waits first (a few seconds at most) while another program renames a
    // set of files into the folder.
    explicit FolderFiles(std::string folder, Dialogs* ui = nullptr, Disk& disk = realDisk());
    std::unique_ptr<std::istream> open(const std::string& name) override;
    // The files asked for so far, as they were found.
    const FileStamps& stamps() const { return stamps_; }
    bool refused(const std::string& name) const override;
    std::string where(const std::string& name) const override { return folder_ + name; }
    // What was happening in the folder when the reading started: Renaming
    // or UnknownLock when the wait ran out; Interrupted names the files an
    // interrupted save left unsure.
    const RenameState& startState() const { return start_; }
    // Returns true when the reading counts: no writer was renaming when it
    // started (after the wait) nor is renaming now, and every file read still
    // has its stamp. A reading that does not hold is done again.
    bool readingHolds() const;

  private:
    std::string folder_;
    Dialogs* ui_;
    Disk& disk_;
    RenameState start_;
    FileStamps stamps_;
    std::vector<std::string> refused_;
};

// What a stamp says of its file.
enum class StampKind {
    Missing,     // nothing was at the name
    Read,        // read: its size and hash
    Refused,     // not a regular file, or too large: never read
    Unreadable,  // there but it could not be read: its content is unknown
};

// Returns what a stamp says of its file.
StampKind stampKind(const FileStamp& stamp);

// Returns true when a save may replace the file a stamp describes. One that
// could not be read is never replaced: what it holds would be lost unseen.
bool stampAllowsReplacing(const FileStamp& stamp);

// Returns the stamp of bytes that were found in a file.
FileStamp stampOf(const std::string& bytes);
// Returns the stamp of the file at path as it is now.
FileStamp stampOfFile(const std::string& path, Disk& disk = realDisk());

// Returns the first of names (files of folder) that no longer holds what
// stamps says it held when it was read (a file read then and unreadable now
// has changed); empty when all are as read. A name that stamps does not
// know was not read and is not checked.
std::string changedSinceRead(const std::string& folder, const FileStamps& stamps,
                             const std::vector<std::string>& names, Disk& disk = realDisk());

// Returns the first of names (files of folder) that a save must not
// replace: one whose stamp says it could not be read, or that cannot be
// read now; empty when all may be replaced. A save checks it with
// changedSinceRead before writing its set.
std::string notReplaceable(const std::string& folder, const FileStamps& stamps,
                           const std::vector<std::string>& names, Disk& disk = realDisk());

// Files held in memory, by name.
class MemoryFiles : public FileSource {
  public:
    std::map<std::string, std::string> files;
    std::unique_ptr<std::istream> open(const std::string& name) override;
};

}  // namespace tavolario
