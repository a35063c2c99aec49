// The folder on disk and the memory as sources of a tournament's files.
#include "core/files/file_source.h"

#include <fstream>
#include <sstream>

#include "core/files/safe_file.h"

namespace tavolario {

std::unique_ptr<std::istream> FolderFiles::open(const std::string& name) {
    auto in = std::make_unique<std::ifstream>();
    if (!openForReading(folder_ + name, *in)) return nullptr;
    return in;
}

std::unique_ptr<std::istream> MemoryFiles::open(const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    return std::make_unique<std::istringstream>(found->second);
}

}  // namespace tavolario
