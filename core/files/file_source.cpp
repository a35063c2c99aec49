// The folder on disk and the memory as sources of a tournament's files.
#include "core/files/file_source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/files/safe_file.h"

namespace tavolario {

namespace {

bool readWhole(const std::string& path, std::string& bytes) {
    return readWholeFile(path, bytes) == FileRead::Read;
}

}  // namespace

FileStamp stampOf(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return {true, bytes.size(), hash};
}

FileStamp stampOfFile(const std::string& path) {
    std::string bytes;
    if (!readWhole(path, bytes)) return {};
    return stampOf(bytes);
}

std::string changedSinceRead(const std::string& folder, const FileStamps& stamps,
                             const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto read = stamps.find(name);
        if (read != stamps.end() && stampOfFile(folder + name) != read->second) return name;
    }
    return "";
}

bool FolderFiles::refused(const std::string& name) const {
    return std::find(refused_.begin(), refused_.end(), name) != refused_.end();
}

std::unique_ptr<std::istream> FolderFiles::open(const std::string& name) {
    std::string bytes;
    const FileRead read = readWholeFile(folder_ + name, bytes);
    if (read != FileRead::Read) {
        if (read != FileRead::Missing) {
            refused_.push_back(name);
            if (ui_ != nullptr) ui_->message(refusedFileMessage(name, read), "ERRORE");
        }
        stamps_[name] = FileStamp{read == FileRead::Missing ? false : true, 0, 0};
        return nullptr;
    }
    stamps_[name] = stampOf(bytes);
    return std::make_unique<std::istringstream>(std::move(bytes));
}

std::unique_ptr<std::istream> MemoryFiles::open(const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    return std::make_unique<std::istringstream>(found->second);
}

}  // namespace tavolario
