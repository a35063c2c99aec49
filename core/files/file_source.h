// Where the readers find the files of a tournament folder: the folder on
// disk, or files held in memory (for the tests and the fuzzers), so that
// every reader parses bytes the same way whatever holds them.
#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

class FileSource {
  public:
    virtual ~FileSource() = default;
    // Opens a file of the folder by name; nullptr when it is not there or
    // was refused.
    virtual std::unique_ptr<std::istream> open(const std::string& name) = 0;
    // Returns true when a file of that name is there but was refused (and
    // named to the person): the reading that needed it fails.
    virtual bool refused(const std::string& name) const {
        (void)name;
        return false;
    }
};

// The files of a folder on disk; the folder text ends with its separator.
// Every file asked for is read whole and stamped, so that a later save can
// tell whether another program changed it since.
// A name that holds something else than a regular file (a pipe, a device)
// or a file too large is never read: it is named to the person (when ui is
// given) and then taken as missing.
class FolderFiles : public FileSource {
  public:
    // Waits first while another program renames a set of files into the folder.
    explicit FolderFiles(std::string folder, Dialogs* ui = nullptr);
    std::unique_ptr<std::istream> open(const std::string& name) override;
    // The files asked for so far, as they were found.
    const FileStamps& stamps() const { return stamps_; }
    bool refused(const std::string& name) const override;

  private:
    std::string folder_;
    Dialogs* ui_;
    FileStamps stamps_;
    std::vector<std::string> refused_;
};

// Returns the stamp of bytes that were found in a file.
FileStamp stampOf(const std::string& bytes);
// Returns the stamp of the file at path as it is now.
FileStamp stampOfFile(const std::string& path);

// Returns the first of names (files of folder) that no longer holds what
// stamps says it held when it was read; empty when all are as read. A name
// that stamps does not know was not read and is not checked.
std::string changedSinceRead(const std::string& folder, const FileStamps& stamps,
                             const std::vector<std::string>& names);

// Files held in memory, by name.
class MemoryFiles : public FileSource {
  public:
    std::map<std::string, std::string> files;
    std::unique_ptr<std::istream> open(const std::string& name) override;
};

}  // namespace tavolario
