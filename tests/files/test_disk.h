// A disk for the file layer's tests: each of its faults is switched on by a
// field (a rename that fails or stalls, a removal refused, a file that
// cannot be read, a lock that looks old, a disk that dies after so many
// renames), and it counts the refreshes of the files it is asked to touch.
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/files/disk.h"
#include "core/files/whole_file.h"

namespace tavolario::testing {

class TestDisk : public Disk {
  public:
    int failRename = 0;                                 // the rename (from 1) that fails
    int stallRename = 0;                                // the rename (from 1) that waits for release()
    int renamesBeforeDeath = -1;                        // after so many renames nothing more changes
    std::string unremovable;                            // a name whose removal fails
    std::string unreadable;                             // a name that reads as "permission denied"
    std::optional<std::chrono::milliseconds> fixedAge;  // the age of every file
    std::atomic<int> touches{0};
    std::atomic<int> flushes{0};  // the flushes of written files asked for
    bool failFlush = false;       // the device refuses them (a full or failing disk)

    bool createNew(const std::string& path, const std::string& bytes) override {
        return alive() && Disk::createNew(path, bytes);
    }
    bool link(const std::string& from, const std::string& to) override {
        return alive() && Disk::link(from, to);
    }
    bool rename(const std::string& from, const std::string& to) override {
        const int number = ++renames_;
        if (number == stallRename) stall();
        if (number == failRename || !alive(number - 1)) return false;
        // A name that cannot be removed cannot be moved away either: both
        // need the folder's leave.
        if (!unremovable.empty() && endsWith(from, unremovable)) return false;
        return Disk::rename(from, to);
    }
    bool remove(const std::string& path) override {
        if (!alive() || (!unremovable.empty() && endsWith(path, unremovable))) return false;
        return Disk::remove(path);
    }
    bool createFolder(const std::string& path) override { return alive() && Disk::createFolder(path); }
    bool flush(const std::string& folder, const std::vector<std::string>& paths) override {
        ++flushes;
        return !failFlush && alive() && Disk::flush(folder, paths);
    }
    WholeFile read(const std::string& path, size_t limit) override {
        if (!unreadable.empty() && endsWith(path, unreadable))
            return {FileRead::Unreadable, "", systemReason(EACCES)};
        return Disk::read(path, limit);
    }
    bool touch(const std::string& path) override {
        {
            const std::lock_guard guard(mutex_);
            ++touches;
        }
        touched_.notify_all();
        return Disk::touch(path);
    }
    std::optional<std::chrono::milliseconds> age(const std::string& path) override {
        if (fixedAge) return fixedAge;
        return Disk::age(path);
    }

    // Waits (for a minute at most) until a rename stalls; true when it did.
    bool waitUntilStalled() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1), [this] { return stalled_; });
    }
    // Lets the stalled rename go on.
    void release() {
        const std::lock_guard guard(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Waits (for a minute at most) until touch() was called count times.
    bool waitForTouches(int count) {
        std::unique_lock lock(mutex_);
        return touched_.wait_for(lock, std::chrono::minutes(1), [&] { return touches >= count; });
    }

  private:
    static bool endsWith(const std::string& path, const std::string& name) {
        return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
    }
    bool alive(int renames) const { return renamesBeforeDeath < 0 || renames < renamesBeforeDeath; }
    bool alive() const { return alive(renames_); }
    void stall() {
        std::unique_lock lock(mutex_);
        stalled_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }

    std::atomic<int> renames_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable touched_;
    bool stalled_ = false;
    bool released_ = false;
};

// The real disk without its flushes: a program killed loses nothing the
// system already holds (only a power cut needs the flushes), so the tests
// that kill a writer run at the speed of the memory, not of the device.
class UnflushedDisk : public Disk {
  public:
    bool flush(const std::string&, const std::vector<std::string>&) override { return true; }
    void syncFolder(const std::string&) override {}
};

}  // namespace tavolario::testing
