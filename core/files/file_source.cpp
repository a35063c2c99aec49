// The folder on disk and the memory as sources of a tournament's files.
#include "core/files/file_source.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "core/files/set_aside.h"
#include "core/files/whole_file.h"

namespace tavolario {
namespace {

// A file that was not read has no size of its own: its stamp holds one no
// file can have, and in its hash what kept it from being read.
constexpr uint64_t kNotReadSize = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kRefusedHash = 1;
constexpr uint64_t kUnreadableHash = 2;

// The stamp of what a reading found: the bytes read, nothing, or a file
// there but not read (stamped alike whenever it is found so).
FileStamp stampOfReading(const WholeFile& file) {
    switch (file.read) {
        case FileRead::Read:
            return stampOf(file.bytes);
        case FileRead::Missing:
            return {};
        case FileRead::Unreadable:
            return {true, kNotReadSize, kUnreadableHash};
        case FileRead::NotAFile:
        case FileRead::TooLarge:
            break;
    }
    return {true, kNotReadSize, kRefusedHash};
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

StampKind stampKind(const FileStamp& stamp) {
    if (!stamp.present) return StampKind::Missing;
    if (stamp.size != kNotReadSize) return StampKind::Read;
    return stamp.hash == kUnreadableHash ? StampKind::Unreadable : StampKind::Refused;
}

bool stampAllowsReplacing(const FileStamp& stamp) {
    return stampKind(stamp) != StampKind::Unreadable;
}

FileStamp stampOfFile(const std::string& path, Disk& disk) {
    return stampOfReading(disk.read(path));
}

std::string changedSinceRead(const std::string& folder, const FileStamps& stamps,
                             const std::vector<std::string>& names, Disk& disk) {
    for (const std::string& name : names) {
        const auto read = stamps.find(name);
        if (read != stamps.end() && stampOfFile(folder + name, disk) != read->second) return name;
    }
    return "";
}

std::string notReplaceable(const std::string& folder, const FileStamps& stamps,
                           const std::vector<std::string>& names, Disk& disk) {
    for (const std::string& name : names) {
        const auto read = stamps.find(name);
        if (read != stamps.end() && !stampAllowsReplacing(read->second)) return name;
        if (!stampAllowsReplacing(stampOfFile(folder + name, disk))) return name;
    }
    return "";
}

FolderFiles::FolderFiles(std::string folder, Dialogs* ui, Disk& disk)
    : folder_(std::move(folder)), ui_(ui), disk_(disk) {
    // An earlier evening's move cut short is finished before anything of
    // the folder is read, whoever reads it: none of its files is read as
    // this evening's.
    if (const std::optional<FinishedSetAside> finished = finishSetAside(folder_, disk_)) {
        if (ui_ != nullptr)
            ui_->message(finishedSetAsideMessage(*finished), finished->left.empty() ? "AVVISO" : "ERRORE");
    }
    start_ = waitForSettledFolder(folder_, RenameLockTimes{}.patience, disk_);
    // A set killed during its renames left every one of its new files
    // whole: it is finished, so that results and their log stay together;
    // unless the files it was replacing are kept, when the director decides
    // (the command asks first whether to put them back). In a settled
    // folder the temporary files of writers gone go.
    if (start_.activity == FolderActivity::Settled) {
        finishInterruptedSave(folder_, disk_);
    } else if (start_.activity == FolderActivity::Interrupted &&
               !interruptedSaveFiles(folder_, disk_).previousKept) {
        const std::vector<std::string> finished = finishInterruptedSave(folder_, disk_);
        if (!finished.empty()) {
            std::string names;
            for (const std::string& name : finished)
                names += (names.empty() ? "" : ", ") + name;
            if (ui_ != nullptr)
                ui_->message("L'ultimo salvataggio era stato interrotto: ora è completato (" + names + ").",
                             "AVVISO");
            start_ = renamesUnderWay(folder_, disk_);
        }
    }
}

bool FolderFiles::refused(const std::string& name) const {
    return std::find(refused_.begin(), refused_.end(), name) != refused_.end();
}

bool FolderFiles::readingHolds() const {
    // A writer that held the lock for longer than the wait, or one renaming
    // now: files read meanwhile may be of two sets and still look as read.
    if (start_.activity == FolderActivity::Renaming || renamesInProgress(folder_, disk_)) return false;
    std::vector<std::string> names;
    for (const auto& stamp : stamps_)
        names.push_back(stamp.first);
    return changedSinceRead(folder_, stamps_, names, disk_).empty();
}

std::unique_ptr<std::istream> FolderFiles::open(const std::string& name) {
    WholeFile file = disk_.read(folder_ + name);
    stamps_[name] = stampOfReading(file);
    if (file.read == FileRead::Missing) return nullptr;
    if (file.read != FileRead::Read) {
        refused_.push_back(name);
        if (ui_ != nullptr) ui_->message(refusedFileMessage(name, file), "ERRORE");
        return nullptr;
    }
    return std::make_unique<std::istringstream>(std::move(file.bytes));
}

std::unique_ptr<std::istream> MemoryFiles::open(const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    return std::make_unique<std::istringstream>(found->second);
}

}  // namespace tavolario
