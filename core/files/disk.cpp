// The real disk: exclusive creation flushed to the device, renames (tried
// again for a while on Windows, where a file held open refuses them),
// removal, folder creation and the times of the files.
#include "core/files/disk.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/files/processes.h"
#include "core/state/system_path.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define TAVOLARIO_POSIX_SYNC 1
#elif defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace tavolario {
namespace {

namespace fs = std::filesystem;

thread_local std::string lastFailure;
thread_local DiskStep lastStep = DiskStep::None;

// The reason of a failure the file system library reported.
std::string reasonOf(const std::error_code& error) {
    if (error.category() == std::generic_category()) return systemReason(error.value());
#if !defined(_WIN32)
    if (error.category() == std::system_category()) return systemReason(error.value());
#endif
    return error.message();
}

// The reason of a failure the C library reported; empty when it did not say.
std::string reasonOfErrno(int error) {
    return error == 0 ? std::string() : systemReason(error);
}

// Remembers the reason and the step of a failure and returns false.
bool failed(DiskStep step, const std::string& reason) {
    lastFailure = reason;
    lastStep = step;
    return false;
}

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

// Asks the system to put what was written to the file at path on the disk;
// error is the system's error number when it could not.
bool flushFile(const std::string& path, int& error) {
#if defined(TAVOLARIO_POSIX_SYNC)
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = errno;
        return false;
    }
    const bool flushed = ::fsync(descriptor) == 0;
    if (!flushed) error = errno;
    ::close(descriptor);
    return flushed;
#elif defined(_WIN32)
    const int descriptor = ::_wopen(systemPath(path).c_str(), _O_RDWR | _O_BINARY);
    if (descriptor < 0) {
        error = errno;
        return false;
    }
    const bool flushed = ::_commit(descriptor) == 0;
    if (!flushed) error = errno;
    ::_close(descriptor);
    return flushed;
#else
    (void)path;
    (void)error;
    return true;
#endif
}

}  // namespace

bool Disk::createNew(const std::string& path, const std::string& bytes) {
    errno = 0;
    std::FILE* file = createExclusively(path);
    if (file == nullptr)
        return failed(DiskStep::Create, errno == ENOENT ? "la cartella non esiste" : reasonOfErrno(errno));
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    const int writeError = errno;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        const std::string reason = reasonOfErrno(writeError != 0 ? writeError : errno);
        std::error_code error;
        fs::remove(systemPath(path), error);
        return failed(DiskStep::Write, reason);
    }
    return written;
}

bool Disk::flush(const std::string& folder, const std::vector<std::string>& paths) {
    if (paths.empty()) return true;
#if defined(__linux__)
    // One flush of the whole file system holding the folder, however many files.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        const bool flushed = ::syncfs(descriptor) == 0;
        ::close(descriptor);
        if (flushed) return true;
    }
#else
    (void)folder;
#endif
    bool flushed = true;
    int error = 0;
    for (const std::string& path : paths)
        flushed = flushFile(path, error) && flushed;
    // A device that fails without a reason is a disk error all the same.
    return flushed || failed(DiskStep::Flush, systemReason(error != 0 ? error : EIO));
}

bool Disk::link(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::create_hard_link(systemPath(from), systemPath(to), error);
    return !error;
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
    if (!error) return true;
    // Replacing a folder by a file: said as the folder it is.
    std::error_code kind;
    if (fs::is_directory(fs::symlink_status(systemPath(to), kind)))
        return failed(DiskStep::Rename, systemReason(EISDIR));
    return failed(DiskStep::Rename, reasonOf(error));
}

bool Disk::remove(const std::string& path) {
    std::error_code error;
    fs::remove(systemPath(path), error);
    return !error;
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

WholeFile Disk::read(const std::string& path, size_t limit) {
    return readWhole(path, limit, Links::Refused);
}

bool Disk::createFolder(const std::string& path) {
    std::error_code error;
    return fs::create_directory(systemPath(path), error) && !error;
}

bool Disk::touch(const std::string& path) {
    std::error_code error;
    fs::last_write_time(systemPath(path), fs::file_time_type::clock::now(), error);
    return !error;
}

std::optional<std::chrono::milliseconds> Disk::age(const std::string& path) {
    std::error_code error;
    const auto written = fs::last_write_time(systemPath(path), error);
    if (error) return std::nullopt;
    const auto since = fs::file_time_type::clock::now() - written;
    if (since.count() < 0) return std::chrono::milliseconds(0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(since);
}

std::string lastDiskFailure() {
    return lastFailure;
}

DiskStep lastDiskStep() {
    return lastStep;
}

void rememberDiskFailure(const std::string& reason, DiskStep step) {
    lastFailure = reason;
    lastStep = step;
}

Disk& realDisk() {
    static Disk disk;
    return disk;
}

bool folderTakesFiles(const std::string& folder) {
    const fs::path probe =
        systemPath(folder) / systemPath("tavolario-prova-" + std::to_string(currentProcess()) + ".tmp");
    std::error_code error;
    if (!realDisk().createNew(utf8Path(probe), "")) return false;
    fs::remove(probe, error);
    return true;
}

}  // namespace tavolario
