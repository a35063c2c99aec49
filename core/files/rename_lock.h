// The rename lock of a tournament folder: one writer at a time renames its
// files into place, and the readers wait for it. The lock is judged by its
// holder's life, never by its age alone: a holder of this machine holds it
// while its process runs; a holder of another machine refreshes the lock
// every second while it holds it, and one whose lock has not been
// refreshed for a while has ended. A lock the program cannot read as its
// own is another program's, and is never taken over nor removed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/files/disk.h"

namespace tavolario {

// Who holds a rename lock, as its file says: "<process>@<machine>#<key>".
struct RenameLockOwner {
    long process = 0;
    std::string machine;
    std::string key;  // tells apart two holders of one process
    bool operator==(const RenameLockOwner&) const = default;
};

// How long a writer waits, and how a holder shows that it is alive.
struct RenameLockTimes {
    // The longest a writer waits for another holder, or a reader for a folder to settle.
    std::chrono::milliseconds patience{5000};
    // How often a holder refreshes its lock.
    std::chrono::milliseconds heartbeat{1000};
    // A lock of another machine not refreshed for this long was left by a writer that ended.
    std::chrono::milliseconds staleAfter{15000};
};

// What the rename lock of a folder says now.
enum class RenameLockState {
    Free,     // no lock
    Live,     // held by a writer that runs
    Ended,    // left by a writer that has ended: it may be taken over
    Unknown,  // empty, not the program's text, a link or a folder: another program's, never free
};

struct RenameLockSeen {
    RenameLockState state = RenameLockState::Free;
    RenameLockOwner owner;  // Live and Ended: the holder
    std::string text;       // the lock's bytes, as read
};

// Looks at the rename lock of folder.
RenameLockSeen inspectRenameLock(const std::string& folder, Disk& disk = realDisk(),
                                 const RenameLockTimes& times = {});

// Why a lock was not taken.
enum class LockRefusal {
    None,
    Held,          // a live writer held it for longer than the patience
    Unknown,       // another program's lock stayed for longer than the patience
    NotRemovable,  // the lock of a writer that ended could not be removed
    NotCreated,    // the folder takes no lock file
};

// The rename lock of a folder, taken for as long as the object lives.
class RenameLock {
  public:
    // Takes the lock, waiting at most the patience for another holder; a
    // lock left by a writer that ended is taken over, and note() says so.
    RenameLock(std::string folder, Disk& disk = realDisk(), RenameLockTimes times = {});
    // Gives the lock back, if it was taken and still holds this holder.
    ~RenameLock();
    RenameLock(const RenameLock&) = delete;
    RenameLock& operator=(const RenameLock&) = delete;

    bool taken() const { return refusal_ == LockRefusal::None; }
    LockRefusal refusal() const { return refusal_; }
    // The holder in the way, when refused.
    const RenameLockOwner& holder() const { return holder_; }
    // "Blocco lasciato da un salvataggio interrotto (processo N), ripreso"
    // when a lock left by a writer that ended was taken over; else empty.
    const std::string& note() const { return note_; }
    // True while the lock file still holds this holder's text: a writer
    // checks it before each rename, so that a lock taken from it (by a
    // writer that judged it ended) never lets two sets mix.
    bool stillHeld() const;

  private:
    void take();
    void beat();

    std::string folder_;
    std::string path_;
    Disk& disk_;
    RenameLockTimes times_;
    RenameLockOwner me_;
    std::string text_;
    LockRefusal refusal_ = LockRefusal::None;
    RenameLockOwner holder_;
    std::string note_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread heartbeat_;
};

// What is happening to the files of a folder, as a reader sees it.
enum class FolderActivity {
    Settled,      // nothing is being renamed and no save was left unfinished
    Renaming,     // a live writer holds the rename lock: its set is being put in place
    Interrupted,  // a save or a move was cut short: nothing moves, but some files are unsure
    UnknownLock,  // another program's lock is there
};

struct RenameState {
    FolderActivity activity = FolderActivity::Settled;
    RenameLockOwner holder;           // Renaming: the writer
    std::vector<std::string> unsure;  // Interrupted: the files a cut save left old or new
    bool moveCut = false;             // Interrupted: an earlier evening's move was cut short
    // Returns true while files may still change under a reader.
    bool moving() const {
        return activity == FolderActivity::Renaming || activity == FolderActivity::UnknownLock;
    }
};

// Returns what is happening to the files of folder now.
RenameState renamesUnderWay(const std::string& folder, Disk& disk = realDisk(),
                            const RenameLockTimes& times = {});

// Returns true while a live writer renames its files into folder: its
// marker is there and it holds the lock. Files read now may be a mix.
bool renamesInProgress(const std::string& folder, Disk& disk = realDisk());

// Waits while a live writer holds the rename lock of folder (to rename a
// set, or to move an earlier evening aside), at most the patience; returns
// what was found last. Another program's lock is not waited on.
RenameState waitForSettledFolder(const std::string& folder,
                                 std::chrono::milliseconds patience = std::chrono::seconds(5),
                                 Disk& disk = realDisk());

// The same, true when the folder is settled: no writer renames and no save
// or move was left cut short. False at once for the marker of a save or a
// move that no live writer holds (renamesUnderWay names the unsure files)
// and for another program's lock; false after the patience for a live
// writer still at work. A reading counts only when no writer renamed when it
// started and when it ended, and every file read still has the stamp it had:
// see FolderFiles::readingHolds().
bool waitForSetRenames(const std::string& folder,
                       std::chrono::milliseconds patience = std::chrono::seconds(5));

}  // namespace tavolario
