// Taking, refreshing and giving back the rename lock, and the readers' view
// of a folder whose files may be being renamed.
#include "core/files/rename_lock.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "core/files/file_set.h"
#include "core/files/folder_layout.h"
#include "core/files/processes.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

using Clock = std::chrono::steady_clock;

// A lock is one short line; anything larger is not one.
constexpr size_t kMaxLockBytes = 512;

// How often a waiting writer or reader looks again.
constexpr auto kPoll = std::chrono::milliseconds(10);

// The holders of this process that hold a lock now: a lock of this process
// whose key is not here was left by a holder that has ended.
std::mutex liveKeysMutex;
std::set<std::string> liveKeys;

bool keyLive(const std::string& key) {
    const std::lock_guard guard(liveKeysMutex);
    return liveKeys.count(key) != 0;
}

void setKeyLive(const std::string& key, bool live) {
    const std::lock_guard guard(liveKeysMutex);
    if (live) {
        liveKeys.insert(key);
    } else {
        liveKeys.erase(key);
    }
}

std::string lockText(const RenameLockOwner& owner) {
    return std::to_string(owner.process) + "@" + owner.machine + "#" + owner.key + "\r\n";
}

// Reads "<process>@<machine>#<key>" (the key may be missing), with or
// without its line end; nothing for any other text.
std::optional<RenameLockOwner> parseLock(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t at = text.find('@');
    if (at == 0 || at == std::string::npos || at > 18) return std::nullopt;
    if (text.find_first_not_of("0123456789") != at) return std::nullopt;
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return std::nullopt;
    const size_t hash = text.find('#', at);
    RenameLockOwner owner;
    owner.process = std::strtol(text.substr(0, at).c_str(), nullptr, 10);
    owner.machine = text.substr(at + 1, hash == std::string::npos ? std::string::npos : hash - at - 1);
    if (hash != std::string::npos) owner.key = text.substr(hash + 1);
    if (owner.machine.empty() || owner.process <= 0) return std::nullopt;
    return owner;
}

bool ownerEnded(const RenameLockOwner& owner, const std::string& path, Disk& disk,
                const RenameLockTimes& times) {
    if (owner.machine == machineName()) {
        if (owner.process == currentProcess()) return !keyLive(owner.key);
        if (processEnded(owner.machine, owner.process)) return true;
    }
    // Another machine's process cannot be asked, and a process number of
    // this one may have been given to another program since: a holder
    // refreshes its lock every second, and one silent for much longer has
    // ended or stopped. A stopped writer that comes back finds the lock
    // gone and stops before its next rename.
    const std::optional<std::chrono::milliseconds> age = disk.age(path);
    return age && *age > times.staleAfter;
}

std::string newKey() {
    std::random_device device;
    std::ostringstream key;
    key << std::hex << device() << device();
    return key.str();
}

std::string takeOverNote(const RenameLockOwner& owner) {
    const std::string where = owner.machine == machineName() ? "" : " su " + owner.machine;
    return "Blocco lasciato da un salvataggio interrotto (processo " + std::to_string(owner.process) + where +
           "), ripreso";
}

}  // namespace

RenameLockSeen inspectRenameLock(const std::string& folder, Disk& disk, const RenameLockTimes& times) {
    const std::string path = folder + kRenameLock;
    RenameLockSeen seen;
    WholeFile file = disk.read(path, kMaxLockBytes);
    if (file.read == FileRead::Missing) return seen;
    seen.state = RenameLockState::Unknown;
    if (file.read != FileRead::Read) return seen;
    seen.text = std::move(file.bytes);
    const std::optional<RenameLockOwner> owner = parseLock(seen.text);
    if (!owner) return seen;
    seen.owner = *owner;
    seen.state = ownerEnded(*owner, path, disk, times) ? RenameLockState::Ended : RenameLockState::Live;
    return seen;
}

RenameLock::RenameLock(std::string folder, Disk& disk, RenameLockTimes times)
    : folder_(std::move(folder)), path_(folder_ + kRenameLock), disk_(disk), times_(times) {
    me_ = {currentProcess(), machineName(), newKey()};
    text_ = lockText(me_);
    take();
}

void RenameLock::take() {
    const auto until = Clock::now() + times_.patience;
    int vanished = 0;
    // Live before it is on the disk: a reader of this process never takes it for ended.
    setKeyLive(me_.key, true);
    for (;;) {
        if (createWholeFile(path_, text_, disk_)) {
            heartbeat_ = std::thread([this] { beat(); });
            return;
        }
        const RenameLockSeen seen = inspectRenameLock(folder_, disk_, times_);
        const bool late = Clock::now() >= until;
        LockRefusal refusal = LockRefusal::None;
        switch (seen.state) {
            case RenameLockState::Free:
                // Gone as it was looked at; a folder that never takes it refuses at once.
                if (++vanished >= 3) refusal = LockRefusal::NotCreated;
                break;
            case RenameLockState::Live:
                if (late) refusal = LockRefusal::Held;
                break;
            case RenameLockState::Unknown:
                if (late) refusal = LockRefusal::Unknown;
                break;
            case RenameLockState::Ended:
                if (late) {
                    refusal = LockRefusal::NotRemovable;
                    break;
                }
                // Moved out of the way whole, then judged: another writer
                // that took it over meanwhile and put its own in its place
                // gets its lock back, never loses it to a late removal.
                if (disk_.read(path_, kMaxLockBytes).bytes != seen.text) continue;
                {
                    const std::string aside = path_ + ".tavolario-" + std::to_string(me_.process) + "@" +
                                              me_.machine + "-" + me_.key + ".tmp";
                    if (!disk_.rename(path_, aside)) {
                        if (disk_.read(path_, kMaxLockBytes).read == FileRead::Missing) continue;
                        refusal = LockRefusal::NotRemovable;
                        break;
                    }
                    if (disk_.read(aside, kMaxLockBytes).bytes != seen.text) {
                        disk_.link(aside,
                                   path_);  // not the ended one: put back, unless a lock is there again
                        disk_.remove(aside);
                        continue;
                    }
                    disk_.remove(aside);
                }
                note_ = takeOverNote(seen.owner);
                continue;
        }
        if (refusal != LockRefusal::None) {
            setKeyLive(me_.key, false);
            refusal_ = refusal;
            holder_ = seen.owner;
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(kPoll, times_.patience));
    }
}

bool RenameLock::stillHeld() const {
    return taken() && disk_.read(path_, kMaxLockBytes).bytes == text_;
}

void RenameLock::beat() {
    std::unique_lock lock(mutex_);
    while (!stop_.wait_for(lock, times_.heartbeat, [this] { return stopping_; }))
        disk_.touch(path_);
}

RenameLock::~RenameLock() {
    if (!taken()) return;
    {
        const std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    heartbeat_.join();
    // Another holder's lock (after this one was judged ended) is left alone.
    if (disk_.read(path_, kMaxLockBytes).bytes == text_) disk_.remove(path_);
    setKeyLive(me_.key, false);
}

RenameState renamesUnderWay(const std::string& folder, Disk& disk, const RenameLockTimes& times) {
    RenameState state;
    const RenameLockSeen seen = inspectRenameLock(folder, disk, times);
    if (seen.state == RenameLockState::Live) {
        state.activity = FolderActivity::Renaming;
        state.holder = seen.owner;
        return state;
    }
    if (seen.state == RenameLockState::Unknown) {
        state.activity = FolderActivity::UnknownLock;
        return state;
    }
    state.unsure = interruptedSave(folder, disk);
    std::error_code error;
    state.moveCut =
        std::filesystem::exists(std::filesystem::symlink_status(systemPath(folder + kMoveMarker), error));
    if (!state.unsure.empty() || state.moveCut) state.activity = FolderActivity::Interrupted;
    return state;
}

bool renamesInProgress(const std::string& folder, Disk& disk) {
    std::error_code error;
    return std::filesystem::exists(
               std::filesystem::symlink_status(systemPath(folder + kSaveMarker), error)) &&
           inspectRenameLock(folder, disk).state == RenameLockState::Live;
}

RenameState waitForSettledFolder(const std::string& folder, std::chrono::milliseconds patience, Disk& disk) {
    const auto until = Clock::now() + patience;
    for (;;) {
        // Another program's lock may stay for good: it is said at once, never waited on.
        RenameState state = renamesUnderWay(folder, disk);
        if (state.activity != FolderActivity::Renaming || Clock::now() >= until) return state;
        std::this_thread::sleep_for(kPoll);
    }
}

bool waitForSetRenames(const std::string& folder, std::chrono::milliseconds patience) {
    return waitForSettledFolder(folder, patience).activity == FolderActivity::Settled;
}

}  // namespace tavolario
