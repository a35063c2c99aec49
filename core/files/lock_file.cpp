// The lock file: its lines "utente=", "macchina=", "processo=", "dal=" and
// "chiave=", created exclusively and removed only by its holder.
#include "core/files/lock_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sstream>

#include "core/files/safe_file.h"
#include "core/files/text_lines.h"
#include "core/state/conversion.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace tavolario {
namespace {

std::string userName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
    }
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_name != nullptr)
        return account->pw_name;
    return "?";
}

// A lock file is a few short lines; anything larger is not one.
constexpr size_t kMaxLockBytes = 4096;

std::string lockPath(const std::string& folder) {
    return folder + kLockFile;
}

}  // namespace

LockHolder thisProgram() {
    std::random_device random;
    return {userName(), machineName(), static_cast<long>(getpid()), localTimeText("%d/%m/%Y %H:%M"),
            std::to_string(random()) + std::to_string(random())};
}

std::string lockText(const LockHolder& h) {
    return joinCrLfLines({"utente=" + h.user, "macchina=" + h.machine,
                          "processo=" + std::to_string(h.process), "dal=" + h.since, "chiave=" + h.nonce});
}

std::optional<LockHolder> readLock(const std::string& folder) {
    std::string bytes;
    if (readWholeFile(lockPath(folder), bytes, kMaxLockBytes, false) != FileRead::Read) return std::nullopt;
    std::istringstream in(bytes);
    LockHolder holder;
    LineReader reader(in);
    bool any = false;
    for (std::string line; reader.next(line);) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        any = true;
        if (key == "utente") holder.user = value;
        if (key == "macchina") holder.machine = value;
        if (key == "dal") holder.since = value;
        if (key == "chiave") holder.nonce = value;
        if (key == "processo") holder.process = std::strtol(value.c_str(), nullptr, 10);
    }
    if (!any) return std::nullopt;
    return holder;
}

bool holderGone(const LockHolder& holder) {
    return processEnded(holder.machine, holder.process);
}

bool createLock(const std::string& folder, const LockHolder& holder) {
    const std::string path = lockPath(folder);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string bytes = lockText(holder);
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (!written) ::unlink(path.c_str());
    return written;
}

bool lockHolds(const std::string& folder, const std::string& text) {
    std::string there;
    return readWholeFile(lockPath(folder), there, kMaxLockBytes, false) == FileRead::Read && there == text;
}

void removeLock(const std::string& folder, const std::string& text) {
    if (lockHolds(folder, text)) ::unlink(lockPath(folder).c_str());
}

}  // namespace tavolario
