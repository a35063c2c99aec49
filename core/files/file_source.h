// Where the readers find the files of a tournament folder: the folder on
// disk, or files held in memory (for the tests and the fuzzers), so that
// every reader parses bytes the same way whatever holds them.
#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>

namespace tavolario {

class FileSource {
  public:
    virtual ~FileSource() = default;
    // Opens a file of the folder by name; nullptr when it is not there.
    virtual std::unique_ptr<std::istream> open(const std::string& name) = 0;
};

// The files of a folder on disk; the folder text ends with its separator.
class FolderFiles : public FileSource {
  public:
    explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
    std::unique_ptr<std::istream> open(const std::string& name) override;

  private:
    std::string folder_;
};

// Files held in memory, by name.
class MemoryFiles : public FileSource {
  public:
    std::map<std::string, std::string> files;
    std::unique_ptr<std::istream> open(const std::string& name) override;
};

}  // namespace tavolario
