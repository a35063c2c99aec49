// The lock file: its lines "utente=", "macchina=", "processo=", "dal=" and
// "chiave=", created exclusively and removed only by its holder.
#include "core/files/lock_file.h"

#include <cstdlib>
#include <random>
#include <sstream>

#include "core/files/safe_file.h"
#include "core/files/text_lines.h"
#include "core/state/conversion.h"

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace tavolario {
namespace {

std::string userName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
    }
#if !defined(_WIN32)
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_name != nullptr)
        return account->pw_name;
#endif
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
    return {userName(), machineName(), currentProcess(), localTimeText("%d/%m/%Y %H:%M"),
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
    // Created exclusively: another program's lock, or a link at that name, is never written over.
    return realDisk().createNew(lockPath(folder), lockText(holder));
}

bool lockHolds(const std::string& folder, const std::string& text) {
    std::string there;
    return readWholeFile(lockPath(folder), there, kMaxLockBytes, false) == FileRead::Read && there == text;
}

void removeLock(const std::string& folder, const std::string& text) {
    if (lockHolds(folder, text)) realDisk().remove(lockPath(folder));
}

}  // namespace tavolario
