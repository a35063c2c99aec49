// The folder on disk and the memory as sources of a tournament's files.
#include "core/files/file_source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/files/safe_file.h"

namespace tavolario {

FileStamp stampOf(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return {true, bytes.size(), hash};
}

namespace {

// The stamp of what a reading found: the bytes read, nothing, or a file
// there but refused (never read, so stamped alike whenever it is found).
FileStamp stampOfReading(FileRead read, const std::string& bytes) {
    switch (read) {
        case FileRead::Read:
            return stampOf(bytes);
        case FileRead::Missing:
            return {};
        case FileRead::NotAFile:
        case FileRead::TooLarge:
            break;
    }
    return {true, 0, 0};
}

}  // namespace

FileStamp stampOfFile(const std::string& path) {
    std::string bytes;
    const FileRead read = readWholeFile(path, bytes);
    return stampOfReading(read, bytes);
}

std::string changedSinceRead(const std::string& folder, const FileStamps& stamps,
                             const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto read = stamps.find(name);
        if (read != stamps.end() && stampOfFile(folder + name) != read->second) return name;
    }
    return "";
}

FolderFiles::FolderFiles(std::string folder, Dialogs* ui) : folder_(std::move(folder)), ui_(ui) {
    waitForSetRenames(folder_);
}

bool FolderFiles::refused(const std::string& name) const {
    return std::find(refused_.begin(), refused_.end(), name) != refused_.end();
}

std::unique_ptr<std::istream> FolderFiles::open(const std::string& name) {
    std::string bytes;
    const FileRead read = readWholeFile(folder_ + name, bytes);
    stamps_[name] = stampOfReading(read, bytes);
    if (read != FileRead::Read) {
        if (read != FileRead::Missing) {
            refused_.push_back(name);
            if (ui_ != nullptr) ui_->message(refusedFileMessage(name, read), "ERRORE");
        }
        return nullptr;
    }
    return std::make_unique<std::istringstream>(std::move(bytes));
}

std::unique_ptr<std::istream> MemoryFiles::open(const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    return std::make_unique<std::istringstream>(found->second);
}

}  // namespace tavolario
