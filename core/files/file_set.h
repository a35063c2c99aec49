// Replacing files so that a failure or a kill never leaves one half written
// nor a set of them mixed: every new file goes first to a temporary file of
// its own in the same folder, created afresh (never through a link) and
// flushed; only then is the rename lock taken, the files about to be
// replaced are kept in a subfolder, and, with a marker in the folder that
// lists the set and the files kept, each temporary is renamed over its old
// file; then the marker and the kept files go. A folder that still holds
// the marker (with no live writer) or temporary files of a writer that
// ended was left by an interrupted save, which can be finished with the
// temporaries it left or undone with the files it kept.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/files/disk.h"
#include "core/files/folder_layout.h"
#include "core/files/rename_lock.h"

namespace tavolario {

// Why a set of files was not written.
enum class SaveFailureKind {
    None,
    WriteFailed,       // a temporary file (or the marker) could not be written: nothing replaced
    TargetUnreadable,  // a file of the set is there but cannot be read: it is never replaced
    LockHeld,          // another writer held the rename lock for longer than the patience
    LockUnknown,       // another program's lock stayed for longer than the patience
    LockNotRemovable,  // the lock of a writer that ended could not be removed
    RenameFailed,      // a file could not be replaced: the set is left part new, with its marker
    MoveFailed,        // a file of an earlier evening could not be moved aside: all were put back
    MoveUnfinished,    // an earlier move aside was cut short and is not finished yet
    LockLost,          // the rename lock was taken by another writer before a rename: the set stops
    NothingKept,       // no interrupted save whose previous files were kept: nothing to put back
};

struct SaveFailure {
    SaveFailureKind kind = SaveFailureKind::None;
    std::string file;                // the file that failed
    std::string path;                // the same, with its folder
    RenameLockOwner holder;          // LockHeld: the writer in the way
    std::string reason;              // the system's reason, when it gave one
    DiskStep step = DiskStep::None;  // WriteFailed, RenameFailed: the step that failed, when known
};

// The message of a failure, in Italian; writeFailure, when given, stands
// for a file that could not be made (the writers' own words, followed by
// the file's path and the reason: "Apertura file: /…/IN_T3.txt (permesso
// negato)"); a file whose bytes could not be written or flushed is
// "Scrittura file: PATH (REASON)", one that could not be renamed into
// place "Sostituzione file: PATH (REASON)".
std::string saveFailureMessage(const SaveFailure& failure, const std::string& writeFailure = "");

// A set of files of one folder, written as a set: the exchange files and
// any other file of the evening (the correction log beside the OUT files).
class FileSet {
  public:
    explicit FileSet(std::string folder, Disk& disk = realDisk(), RenameLockTimes times = {})
        : folder_(std::move(folder)), disk_(disk), times_(times) {}
    // Adds a file of the set: its name in the folder and its bytes.
    void add(const std::string& name, std::string bytes) { files_.emplace_back(name, std::move(bytes)); }
    // Writes the set. False when it was not written: failure() says why.
    // Before the renames every old file is left as it was and no temporary
    // file of this set is left; a rename that fails leaves the marker.
    bool write();
    const SaveFailure& failure() const { return failure_; }
    const std::string& failedFile() const { return failure_.file; }
    // The message of a failed write: writeFailure for a file that could not
    // be written, else the message of the failure.
    std::string failureMessage(const std::string& writeFailure) const {
        return saveFailureMessage(failure_, writeFailure);
    }
    // The note of a rename lock left by an interrupted save and taken over; else empty.
    const std::string& note() const { return note_; }

  private:
    bool fail(SaveFailureKind kind, const std::string& file, DiskStep step = DiskStep::None);
    void keepPrevious();
    void dropTemporaries();
    bool writeTemporaries();
    void removeLeftovers();
    bool targetsReadable();
    bool placeMarker(std::vector<std::string>& earlier, const std::vector<std::string>& predicted);
    bool renameAll(const RenameLock* lock);
    bool flushTemporaries();
    void clearMarker(const std::vector<std::string>& earlier);

    std::string folder_;
    Disk& disk_;
    RenameLockTimes times_;
    std::vector<std::pair<std::string, std::string>> files_;
    std::vector<std::string> temporaries_;  // one per file, in order
    std::string markerTemporary_;
    std::vector<std::string> kept_;     // the files about to be replaced, kept until the renames are done
    std::vector<std::string> carried_;  // those an interrupted save kept, waiting for the director
    bool markerPlaced_ = false;
    SaveFailure failure_;
    std::string note_;
};

// The failure of a rename lock that was not taken.
SaveFailure lockFailure(const RenameLock& lock);

// Writes bytes to path through a temporary file of its own renamed into
// place, without the rename lock: for a caller that holds it already.
bool placeWholeFile(const std::string& path, const std::string& bytes, Disk& disk = realDisk());

// Creates path, which must not be there, with all its bytes at once: they
// go to a temporary file first, which is then linked at path, so that no
// one ever sees it empty or half written (a lock, a claim). Where the file
// system has no links, path is created and written in place.
bool createWholeFile(const std::string& path, const std::string& bytes, Disk& disk = realDisk());

// Writes bytes to path as a set of one file; false, leaving any old file as
// it was, when it cannot be written.
bool replaceFileSafely(const std::string& path, const std::string& bytes, Disk& disk = realDisk());
// The same, saying why it failed.
bool replaceFileSafely(const std::string& path, const std::string& bytes, SaveFailure& failure,
                       Disk& disk = realDisk());

// The message of a file the program could not write, for the commands that
// write one file, naming the step that failed: "Apertura file: PATH
// (REASON)" when it could not be made, "Scrittura file: PATH (REASON)" when
// its bytes could not be written or flushed, "Sostituzione file: PATH
// (REASON)" when it could not be put in place; else what kept the folder
// from it.
std::string fileNotWrittenMessage(const SaveFailure& failure);

// Finishes a save killed during its renames: the complete temporary files
// it left for the files its marker names are renamed into place, under the
// rename lock. Then, when no cut save's marker is left, the temporary files
// of writers of this machine that run no more (a save killed before its
// renames) are removed: never those of a live writer or of another machine.
// Returns the files finished; none when there was nothing to finish (or the
// lock could not be had).
std::vector<std::string> finishInterruptedSave(const std::string& folder, Disk& disk = realDisk());

// What an interrupted save left in a folder, file by file.
struct InterruptedSave {
    std::vector<std::string> newer;   // already replaced by the save's new files
    std::vector<std::string> older;   // still as they were before the save
    std::vector<std::string> unsure;  // old or new cannot be told (an older program's save, a failed rename)
    // Every file the save was replacing is kept as it was: the set can be put back.
    bool previousKept = false;
    // Every file not yet replaced has its new file whole beside it: the save can be finished.
    bool finishable = false;
    std::string marker;  // the marker's bytes: tells one interruption from the next
    size_t count() const { return newer.size() + older.size() + unsure.size(); }
    bool empty() const { return count() == 0; }
};

// Returns what the last save in folder left, when it was cut short during
// its renames (no live writer holds the rename lock and its marker is
// there); empty otherwise. Each list in name order.
InterruptedSave interruptedSaveFiles(const std::string& folder, Disk& disk = realDisk());

// Puts back the files an interrupted save was replacing, as they were
// before it: written again as one set (with lines added to the correction
// log in the same set), and the files the save added are removed. Returns
// the files put back; none, with the failure, when the previous files were
// not kept or could not be written.
std::vector<std::string> putBackPreviousSet(const std::string& folder,
                                            const std::vector<std::string>& logLines, SaveFailure& failure,
                                            Disk& disk = realDisk());

// Returns the files that an interrupted save left unsure in folder: those
// the marker names (while no live writer holds the rename lock) and those
// with a temporary file of a writer that ended beside them, in name order;
// empty when the last save ended or never began its renames (no marker).
std::vector<std::string> interruptedSave(const std::string& folder, Disk& disk = realDisk());

}  // namespace tavolario
