// The lock file: its lines "utente=", "macchina=", "processo=", "dal=" and
// "chiave=", created exclusively and removed only by its holder.
#include "core/files/lock_file.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>

#include "core/files/disk.h"
#include "core/files/file_set.h"
#include "core/files/processes.h"
#include "core/files/text_lines.h"
#include "core/state/conversion.h"

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace tavolario {
namespace {

// The first non-empty variable, in this order, gives the name. On non-Windows systems the account
// of the current user is tried next, and "?" is returned when nothing is found.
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

// No separator is added, so folder must already end with one: "C:/torneo/" gives
// "C:/torneo/Tavolario-in-uso.txt".
std::string lockPath(const std::string& folder) {
    return folder + kLockFile;
}

}  // namespace

LockHolder thisProgram() {
    std::random_device random;
    // The nonce joins two random_device draws as decimal text. Two holders in one process
    // therefore write different lock texts, which lockHolds compares byte for byte.
    return {userName(), machineName(), currentProcess(), localTimeText("%d/%m/%Y %H:%M"),
            std::to_string(random()) + std::to_string(random())};
}

std::string lockText(const LockHolder& h) {
    return joinCrLfLines({"utente=" + h.user, "macchina=" + h.machine,
                          "processo=" + std::to_string(h.process), "dal=" + h.since, "chiave=" + h.nonce});
}

std::optional<LockHolder> readLock(const std::string& folder) {
    // At most kMaxLockBytes are read. Any outcome other than Missing or Read gives the unknown
    // holder.
    const WholeFile file = realDisk().read(lockPath(folder), kMaxLockBytes);
    if (file.read == FileRead::Missing) return std::nullopt;
    LockHolder unknown;
    unknown.user = "sconosciuto";
    unknown.machine = "?";
    unknown.unknown = true;
    if (file.read != FileRead::Read) return unknown;
    std::istringstream in(file.bytes);
    LockHolder holder;
    LineReader reader(in);
    // Lines without '=' and unknown keys are skipped, and a repeated key keeps its last value. A
    // process value that is not a number gives 0 from strtol, which the check below turns into the
    // unknown holder.
    for (std::string line; reader.next(line);) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "utente") holder.user = value;
        if (key == "macchina") holder.machine = value;
        if (key == "dal") holder.since = value;
        if (key == "chiave") holder.nonce = value;
        if (key == "processo") holder.process = std::strtol(value.c_str(), nullptr, 10);
    }
    // A lock names at least the machine and the process of its holder.
    if (holder.machine.empty() || holder.process <= 0) return unknown;
    return holder;
}

// An unknown holder is never taken for gone, whatever processEnded would say.
bool holderGone(const LockHolder& holder) {
    return !holder.unknown && processEnded(holder.machine, holder.process);
}

std::string holderDescription(const LockHolder& h) {
    if (h.unknown)
        return std::string("un programma sconosciuto (il file ") + kLockFile + " non è di Tavolario)";
    return h.user + " su " + h.machine + " (processo " + std::to_string(h.process) + ") dal " + h.since;
}

bool createLock(const std::string& folder, const LockHolder& holder) {
    // Created exclusively and whole: another program's lock, or a link at
    // that name, is never written over, and no one sees it empty.
    return createWholeFile(lockPath(folder), lockText(holder));
}

bool lockHolds(const std::string& folder, const std::string& text) {
    const WholeFile there = realDisk().read(lockPath(folder), kMaxLockBytes);
    // The whole text must match, nonce included. A lock another holder wrote, even one from the
    // same process, does not match.
    return there.read == FileRead::Read && there.bytes == text;
}

void removeLock(const std::string& folder, const std::string& text) {
    // The file is removed only while it still holds this text. A lock another program has since
    // written is left in place.
    if (lockHolds(folder, text)) realDisk().remove(lockPath(folder));
}

void refreshLock(const std::string& folder, const std::string& text) {
    // Touching the file updates the age that lastSignOfLife reads.
    if (lockHolds(folder, text)) realDisk().touch(lockPath(folder));
}

std::optional<std::time_t> lastSignOfLife(const std::string& folder) {
    const std::optional<std::chrono::milliseconds> age = realDisk().age(lockPath(folder));
    if (!age) return std::nullopt;
    // The age of the file is turned into a wall-clock time by subtracting it from now.
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - *age);
}

bool takeOverLock(const std::string& folder, const LockHolder& holder, const LockHolder& me) {
    // If another program replaced the lock in between, the removal is skipped and createLock then
    // fails, because the file exists.
    removeLock(folder, lockText(holder));
    return createLock(folder, me);
}

}  // namespace tavolario
