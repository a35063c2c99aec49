// Whole-file reading: on POSIX systems through the file's own descriptor
// (no link followed unless asked, no wait on a pipe), elsewhere through
// the file system library.
#include "core/files/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/state/system_path.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Chooses the descriptor-based reading on Unix-like systems.
#define TAVOLARIO_POSIX_READ 1
#endif

namespace tavolario {
namespace {

#if defined(TAVOLARIO_POSIX_READ)

// The bytes stay empty, and the reason is the Italian wording from systemReason.
WholeFile unreadable(int error) {
    return {FileRead::Unreadable, "", systemReason(error)};
}

WholeFile readOpened(int descriptor, size_t limit) {
    struct stat status {};
    // fstat checks the file the descriptor refers to, not the name, which could point elsewhere
    // after the open.
    if (::fstat(descriptor, &status) != 0) return unreadable(errno);
    if (!S_ISREG(status.st_mode)) return {FileRead::NotAFile, "", ""};
    // A file over the limit is refused before a byte is read.
    if (static_cast<uint64_t>(status.st_size) > limit) return {FileRead::TooLarge, "", ""};
    WholeFile file{FileRead::Read, "", ""};
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(errno);
        if (got == 0) return file;
        file.bytes.append(buffer, static_cast<size_t>(got));
        // st_size was checked before reading, but the file can grow during the read, so the limit
        // is checked again on the bytes actually read.
        if (file.bytes.size() > limit) return {FileRead::TooLarge, "", ""};  // it grew while read
    }
}

#endif

}  // namespace

std::string systemReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permesso negato";
        case EIO:
            return "errore del disco";
        case EBUSY:
            return "file occupato";
        case ENOENT:
            return "non esiste";
        // Where the system defines EDQUOT, an exceeded disk quota is reported as a full disk too.
        case ENOSPC:
#if defined(EDQUOT)
        case EDQUOT:
#endif
            return "disco pieno";
        case EISDIR:
            return "è una cartella";
        case EROFS:
            return "disco in sola lettura";
        default:
            break;
    }
    // strerror gives the system's own wording for the other error numbers.
    return std::strerror(error);
}

WholeFile readWhole(const std::string& path, size_t limit, Links links) {
#if defined(TAVOLARIO_POSIX_READ)
    // O_NONBLOCK keeps an open on a pipe with no writer from waiting. With Links::Refused,
    // O_NOFOLLOW makes the open fail with ELOOP when the name itself is a link.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refused ? O_NOFOLLOW : 0);
    const int descriptor = ::open(path.c_str(), flags);
    if (descriptor < 0) {
        // ENOTDIR arises when a folder in the path is a file. Either error yields a default
        // WholeFile, which is Missing.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        // With O_NOFOLLOW, ELOOP means a link stands at the name, so it is reported as not a file
        // rather than unreadable.
        if (errno == ELOOP && links == Links::Refused) return {FileRead::NotAFile, "", ""};
        return unreadable(errno);
    }
    WholeFile file = readOpened(descriptor, limit);
    ::close(descriptor);
    return file;
#else
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path where = systemPath(path);
    // symlink_status does not follow a link, so a link reports the symlink type and is refused as
    // not a regular file.
    const fs::file_status status =
        links == Links::Refused ? fs::symlink_status(where, error) : fs::status(where, error);
    // Not-found is tested before error because a missing file also sets error.
    if (status.type() == fs::file_type::not_found) return {};
    if (error) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {};
        return {FileRead::Unreadable, "", error.message()};
    }
    if (!fs::is_regular_file(status)) return {FileRead::NotAFile, "", ""};
    const auto size = fs::file_size(where, error);
    if (error) return {FileRead::Unreadable, "", error.message()};
    if (size > limit) return {FileRead::TooLarge, "", ""};
    std::ifstream in(where, std::ios::binary);
    if (!in) return {FileRead::Unreadable, "", "apertura non riuscita"};
    WholeFile file{FileRead::Read, "", ""};
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return {FileRead::Unreadable, "", "lettura non riuscita"};
    // The size is checked again after reading, since the file may have grown after file_size.
    if (file.bytes.size() > limit) return {FileRead::TooLarge, "", ""};
    return file;
#endif
}

FileRead readWholeFile(const std::string& path, std::string& bytes, size_t limit, Links links) {
    WholeFile file = readWhole(path, limit, links);
    // The bytes are moved out, so they are empty unless the read succeeded.
    bytes = std::move(file.bytes);
    return file.read;
}

std::string refusedFileMessage(const std::string& name, FileRead read, const std::string& reason) {
    switch (read) {
        case FileRead::NotAFile:
            return "Il file " + name + " non è un file normale: non viene letto";
        case FileRead::TooLarge:
            return "Il file " + name + " è troppo grande: non viene letto";
        case FileRead::Unreadable:
            return "Il file " + name + " c'è ma non si può leggere" +
                   (reason.empty() ? "" : " (" + reason + ")") + ": non viene letto";
        case FileRead::Read:
        case FileRead::Missing:
            break;
    }
    // A file read or missing gives an empty message.
    return "";
}

std::string refusedFileMessage(const std::string& name, const WholeFile& file) {
    return refusedFileMessage(name, file.read, file.reason);
}

bool openForReading(const std::string& path, std::istringstream& in) {
    std::string bytes;
    if (readWholeFile(path, bytes, kMaxFileBytes, Links::Followed) != FileRead::Read) return false;
    in.str(std::move(bytes));
    // clear resets the end-of-file and failure flags left from any earlier use of in.
    in.clear();
    return true;
}

}  // namespace tavolario
