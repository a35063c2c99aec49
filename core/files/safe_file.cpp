// Opening files for reading, and safe replacement of the files the program
// writes, one at a time or as a set.
#include "core/files/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "core/files/text_lines.h"
#include "core/state/system_path.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#define TAVOLARIO_POSIX_SYNC 1
#elif defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#endif

namespace tavolario {
namespace {

namespace fs = std::filesystem;

// Temporary files are "<name>.tavolario-<random>.tmp" beside their target.
const std::string kTemporaryInfix = ".tavolario-";
const std::string kTemporarySuffix = ".tmp";

bool isTemporaryName(const std::string& name, std::string& target) {
    const size_t infix = name.rfind(kTemporaryInfix);
    if (infix == std::string::npos || name.size() < kTemporarySuffix.size() ||
        name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) != 0)
        return false;
    target = name.substr(0, infix);
    return true;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder + name;
}

// Splits a path into its folder (with the trailing separator) and its name.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return {"", path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

}  // namespace

bool isExchangeFileName(const std::string& name) {
    for (const char* prefix : {"IN_T", "IN_", "OUT_T", "OUT_"}) {
        const std::string start = prefix;
        if (name.size() <= start.size() + 4 || name.compare(0, start.size(), start) != 0 ||
            name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        const std::string number = name.substr(start.size(), name.size() - start.size() - 4);
        if (!number.empty() && number.size() <= 3 &&
            number.find_first_not_of("0123456789") == std::string::npos)
            return true;
    }
    return false;
}

namespace {

// The marker is read only as a small regular file of the folder, never
// through a link, and only the names of the program's own files count.
std::vector<std::string> markerNames(const std::string& folder) {
    constexpr size_t kMaxMarkerBytes = 64 * 1024;
    std::vector<std::string> names;
    std::string bytes;
    if (readWholeFile(joinPath(folder, kSaveMarker), bytes, kMaxMarkerBytes, false) != FileRead::Read)
        return names;
    std::istringstream in(bytes);
    LineReader reader(in);
    for (std::string line; reader.next(line);) {
        if (isExchangeFileName(line)) names.push_back(line);
    }
    return names;
}

std::vector<std::string> leftoverTemporaries(const std::string& folder, std::vector<std::string>* targets) {
    std::vector<std::string> found;
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : systemPath(folder);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = utf8Path(it->path().filename());
        std::string target;
        if (!isTemporaryName(name, target)) continue;
        found.push_back(name);
        if (targets != nullptr) targets->push_back(target);
    }
    return found;
}

// Writes a new temporary file for target under a name no other file has.
bool writeTemporary(Disk& disk, const std::string& target, const std::string& bytes, std::string& temporary) {
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target + kTemporaryInfix + std::to_string(device()) + kTemporarySuffix;
        if (disk.createNew(temporary, bytes)) return true;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(systemPath(temporary), error)))
            return false;  // not a name clash: a real failure
    }
    return false;
}

}  // namespace

namespace {

// Creates a file that is not there, exclusively: an existing file, or a link
// planted at that name, makes it fail instead of being followed or emptied.
std::FILE* createExclusively(const std::string& path) {
#if defined(_WIN32)
    // The C runtime ignores fopen's "x": the system's own exclusive create.
    const int descriptor =
        ::_wopen(systemPath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::_fdopen(descriptor, "wb");
    if (file == nullptr) ::_close(descriptor);
    return file;
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

// Asks the system to put what was written on the disk.
bool flushToDisk(std::FILE* file) {
#if defined(TAVOLARIO_POSIX_SYNC)
    return ::fsync(::fileno(file)) == 0;
#elif defined(_WIN32)
    return ::_commit(::_fileno(file)) == 0;
#else
    (void)file;
    return true;
#endif
}

}  // namespace

bool Disk::createNew(const std::string& path, const std::string& bytes) {
    std::FILE* file = createExclusively(path);
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = flushToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::error_code error;
        fs::remove(systemPath(path), error);
    }
    return written;
}

bool Disk::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(systemPath(from), systemPath(to), error);
#if defined(_WIN32)
    // A file held open by another program (a spreadsheet, the terminals'
    // software) refuses the rename for a moment: tried again for a while.
    for (int attempt = 0; error && attempt < 20; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        error.clear();
        fs::rename(systemPath(from), systemPath(to), error);
    }
#endif
    return !error;
}

void Disk::remove(const std::string& path) {
    std::error_code error;
    fs::remove(systemPath(path), error);
}

void Disk::syncFolder(const std::string& folder) {
#ifdef TAVOLARIO_POSIX_SYNC
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
#else
    (void)folder;
#endif
}

Disk& realDisk() {
    static Disk disk;
    return disk;
}

namespace {

using Clock = std::chrono::steady_clock;

// Renaming a set takes milliseconds: a lock older than this was left by a
// writer that did not end.
constexpr auto kRenameLockPatience = std::chrono::seconds(5);

// The rename lock holds "<process>@<machine>" of its writer.
std::string renameLockOwner() {
    return std::to_string(currentProcess()) + "@" + machineName();
}

// True when the lock was left by a writer that has ended.
bool renameLockAbandoned(const std::string& path) {
    std::string owner;
    if (readWholeFile(path, owner, 512, false) != FileRead::Read) return false;
    const size_t at = owner.find('@');
    if (at == std::string::npos || at == 0) return false;
    return processEnded(owner.substr(at + 1), std::strtol(owner.substr(0, at).c_str(), nullptr, 10));
}

// True while another writer's renames are under way: its lock is there,
// younger than the patience, and its writer (on this machine) still runs.
bool renameLockThere(const std::string& folder) {
    std::error_code error;
    const std::string lock = joinPath(folder, kRenameLock);
    const fs::path path = systemPath(lock);
    if (!fs::exists(fs::symlink_status(path, error))) return false;
    if (renameLockAbandoned(lock)) return false;
    const auto written = fs::last_write_time(path, error);
    if (error) return true;
    return fs::file_time_type::clock::now() - written < kRenameLockPatience;
}

// Takes the rename lock of folder, waiting for another writer's; a lock
// whose writer has ended, or older than the patience, is taken over.
bool takeRenameLock(const std::string& folder) {
    const std::string path = joinPath(folder, kRenameLock);
    const std::string owner = renameLockOwner();
    const auto until = Clock::now() + kRenameLockPatience;
    for (;;) {
        if (std::FILE* file = createExclusively(path)) {
            // An empty lock still holds the others off, for the patience.
            std::fwrite(owner.data(), 1, owner.size(), file);
            std::fclose(file);
            return true;
        }
        std::error_code error;
        // A folder that cannot take it: the renames go on unguarded.
        if (!fs::exists(fs::symlink_status(systemPath(path), error))) return false;
        if (Clock::now() > until || !renameLockThere(folder)) {
            fs::remove(systemPath(path), error);
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void giveRenameLock(const std::string& folder, bool taken) {
    if (!taken) return;
    std::error_code error;
    fs::remove(systemPath(joinPath(folder, kRenameLock)), error);
}

}  // namespace

void waitForSetRenames(const std::string& folder) {
    const auto until = Clock::now() + kRenameLockPatience;
    while (renameLockThere(folder) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::string FileSet::failureMessage(const std::string& writeFailure) const {
    if (!failedReplacing_) return writeFailure;
    return "Il file " + failed_ +
           " non si può sostituire: forse è aperto da un altro programma. Chiuderlo e salvare di nuovo.";
}

bool FileSet::write() {
    failed_.clear();
    failedReplacing_ = false;
    // A set is written by one writer at a time, and another writer's files
    // (its temporaries, its marker) are never taken for an interrupted save.
    const std::string markerPath = joinPath(folder_, kSaveMarker);
    std::error_code markerError;
    const bool markerThere = fs::exists(fs::symlink_status(systemPath(markerPath), markerError));
    const bool locked = (files_.size() > 1 || markerThere) && takeRenameLock(folder_);
    struct Release {
        const std::string& folder;
        bool locked;
        ~Release() { giveRenameLock(folder, locked); }
    } release{folder_, locked};
    // Temporary files an interrupted save left for these files go first.
    std::vector<std::string> targets;
    const std::vector<std::string> leftovers = leftoverTemporaries(folder_, &targets);
    for (size_t k = 0; k < leftovers.size(); ++k) {
        const bool ours =
            targets[k] == kSaveMarker ||
            std::any_of(files_.begin(), files_.end(), [&](const auto& f) { return f.first == targets[k]; });
        if (ours) disk_.remove(joinPath(folder_, leftovers[k]));
    }
    std::vector<std::string> temporaries;
    for (const auto& [name, bytes] : files_) {
        std::string temporary;
        if (!writeTemporary(disk_, joinPath(folder_, name), bytes, temporary)) {
            for (const std::string& written : temporaries)
                disk_.remove(written);
            failed_ = name;
            return false;
        }
        temporaries.push_back(temporary);
    }
    // The marker names the files of this set and those an earlier
    // interrupted save left unsure, until the renames have all been done.
    const std::vector<std::string> listed = markerNames(folder_);
    const std::set<std::string> earlier(listed.begin(), listed.end());
    std::string marker;
    std::set<std::string> named = earlier;
    for (const auto& file : files_)
        named.insert(file.first);
    for (const std::string& name : named)
        marker += name + "\r\n";
    std::string markerTemporary;
    if (files_.size() > 1 || !earlier.empty()) {
        if (!writeTemporary(disk_, markerPath, marker, markerTemporary) ||
            !disk_.rename(markerTemporary, markerPath)) {
            disk_.remove(markerTemporary);
            for (const std::string& written : temporaries)
                disk_.remove(written);
            failed_ = files_.empty() ? std::string(kSaveMarker) : files_.front().first;
            return false;
        }
        disk_.syncFolder(folder_);
    }
    for (size_t k = 0; k < files_.size(); ++k) {
        if (!disk_.rename(temporaries[k], joinPath(folder_, files_[k].first))) {
            // The marker stays: the folder now holds part of the new set.
            for (size_t rest = k; rest < temporaries.size(); ++rest)
                disk_.remove(temporaries[rest]);
            failed_ = files_[k].first;
            failedReplacing_ = true;
            return false;
        }
    }
    disk_.syncFolder(folder_);
    std::string remaining;
    for (const std::string& name : earlier) {
        if (std::none_of(files_.begin(), files_.end(), [&](const auto& f) { return f.first == name; }))
            remaining += name + "\r\n";
    }
    if (remaining.empty()) {
        disk_.remove(markerPath);
    } else if (writeTemporary(disk_, markerPath, remaining, markerTemporary)) {
        disk_.rename(markerTemporary, markerPath);
    }
    disk_.syncFolder(folder_);
    return true;
}

bool replaceFileSafely(const std::string& path, const std::string& bytes, Disk& disk) {
    const auto [folder, name] = splitPath(path);
    FileSet set(folder, disk);
    set.add(name, bytes);
    return set.write();
}

std::vector<std::string> interruptedSave(const std::string& folder) {
    std::vector<std::string> targets = markerNames(folder);
    leftoverTemporaries(folder, &targets);
    // A half-written marker means the renames had not begun: no file is unsure for it.
    targets.erase(std::remove(targets.begin(), targets.end(), kSaveMarker), targets.end());
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

FileRead readWholeFile(const std::string& path, std::string& bytes, size_t limit, bool followLinks) {
    bytes.clear();
#ifdef TAVOLARIO_POSIX_SYNC
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int descriptor = ::open(path.c_str(), flags);
    if (descriptor < 0) return !followLinks && errno == ELOOP ? FileRead::NotAFile : FileRead::Missing;
    struct stat status {};
    FileRead outcome = FileRead::Read;
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        outcome = FileRead::Missing;
    } else if (!S_ISREG(status.st_mode)) {
        outcome = FileRead::NotAFile;
    } else if (static_cast<uint64_t>(status.st_size) > limit) {
        outcome = FileRead::TooLarge;
    }
    char buffer[65536];
    while (outcome == FileRead::Read) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) outcome = FileRead::Missing;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > limit) outcome = FileRead::TooLarge;  // it grew while read
    }
    ::close(descriptor);
    if (outcome != FileRead::Read) bytes.clear();
    return outcome;
#else
    std::error_code error;
    const fs::path where = systemPath(path);
    const fs::file_status status = followLinks ? fs::status(where, error) : fs::symlink_status(where, error);
    if (!fs::exists(status) || fs::is_directory(status)) return FileRead::Missing;
    if (!fs::is_regular_file(status)) return FileRead::NotAFile;
    if (fs::file_size(where, error) > limit) return FileRead::TooLarge;
    std::ifstream in(where, std::ios::binary);
    if (!in) return FileRead::Missing;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes.size() > limit ? FileRead::TooLarge : FileRead::Read;
#endif
}

std::string refusedFileMessage(const std::string& name, FileRead read) {
    switch (read) {
        case FileRead::NotAFile:
            return "Il file " + name + " non è un file normale: non viene letto";
        case FileRead::TooLarge:
            return "Il file " + name + " è troppo grande: non viene letto";
        case FileRead::Read:
        case FileRead::Missing:
            break;
    }
    return "";
}

std::vector<std::string> exchangeFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : systemPath(folder);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = utf8Path(it->path().filename());
        if (isExchangeFileName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool moveIntoSubfolder(const std::string& folder, const std::vector<std::string>& names,
                       const std::string& sub) {
    std::error_code error;
    const fs::path target = (folder.empty() ? fs::path(".") : systemPath(folder)) / systemPath(sub);
    if (!fs::create_directory(target, error) || error) return false;
    std::vector<std::string> moved;
    for (const std::string& name : names) {
        fs::rename(systemPath(joinPath(folder, name)), target / systemPath(name), error);
        if (error) {
            for (const std::string& back : moved)
                fs::rename(target / systemPath(back), systemPath(joinPath(folder, back)), error);
            return false;
        }
        moved.push_back(name);
    }
    return true;
}

std::string machineName() {
#if defined(TAVOLARIO_POSIX_SYNC)
    char machine[256] = {};
    if (::gethostname(machine, sizeof machine - 1) == 0) return machine;
#elif defined(_WIN32)
    char machine[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof machine;
    if (::GetComputerNameA(machine, &size)) return std::string(machine, size);
#endif
    return "?";
}

bool folderTakesFiles(const std::string& folder) {
    const fs::path probe =
        systemPath(folder) / systemPath("tavolario-prova-" + std::to_string(currentProcess()) + ".tmp");
    std::error_code error;
    if (!realDisk().createNew(utf8Path(probe), "")) return false;
    fs::remove(probe, error);
    return true;
}

long currentProcess() {
#if defined(_WIN32)
    return static_cast<long>(::_getpid());
#else
    return static_cast<long>(::getpid());
#endif
}

bool processEnded(const std::string& machine, long process) {
    if (machine != machineName() || process <= 0) return false;
#if defined(TAVOLARIO_POSIX_SYNC)
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
#elif defined(_WIN32)
    const HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const bool ended = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    ::CloseHandle(handle);
    return ended;
#else
    return false;
#endif
}

bool openForReading(const std::string& path, std::istringstream& in) {
    std::string bytes;
    if (readWholeFile(path, bytes) != FileRead::Read) return false;
    in.str(std::move(bytes));
    in.clear();
    return true;
}

}  // namespace tavolario
