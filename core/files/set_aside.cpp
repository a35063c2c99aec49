// The move of an earlier evening into a subfolder, its marker, and the
// finishing of a move cut short.
#include "core/files/set_aside.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "core/files/folder_layout.h"
#include "core/files/text_lines.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

namespace fs = std::filesystem;

// Lists the entries whose names pass wanted, sorted; with regularOnly, links and folders are
// dropped because the type is read without following links. An empty folder means the current one,
// and an unreadable folder, or an error partway through, gives the names found so far.
std::vector<std::string> namesIn(const std::string& folder, bool (*wanted)(const std::string&),
                                 bool regularOnly) {
    std::vector<std::string> names;
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : systemPath(folder);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = utf8Path(it->path().filename());
        if (!wanted(name)) continue;
        std::error_code statusError;
        if (regularOnly && !fs::is_regular_file(fs::symlink_status(it->path(), statusError))) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A subfolder is a plain name of the folder, never a path out of it.
bool plainName(const std::string& sub) {
    // For example "serata1" passes, while "..", "a/b", "a\b" and "C:x" fail, so renames into
    // folder + sub never leave the folder.
    return !sub.empty() && sub != "." && sub != ".." && sub.find_first_of("/\\:") == std::string::npos;
}

std::string inSub(const std::string& folder, const std::string& sub, const std::string& name) {
    // The folder carries its own trailing separator, as in folder + name elsewhere: "t/", "s1" and
    // "a.txt" give "t/s1/a.txt".
    return folder + sub + "/" + name;
}

bool regularFileAt(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(systemPath(path), error));
}

bool entryAt(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(systemPath(path), error));
}

SaveFailure failed(SaveFailureKind kind, const std::string& file) {
    SaveFailure failure;
    failure.kind = kind;
    failure.file = file;
    return failure;
}

// Moves back the files already moved; true when all are back.
bool moveBack(const std::string& folder, const std::string& sub, const std::vector<std::string>& moved,
              Disk& disk) {
    bool all = true;
    for (const std::string& name : moved)
        all = disk.rename(inSub(folder, sub, name), folder + name) && all;
    return all;
}

}  // namespace

std::vector<std::string> eveningFilesIn(const std::string& folder) {
    // Evening files must be regular files; exchange files are listed whatever kind of entry they
    // are.
    return namesIn(folder, isEveningFileName, true);
}

std::vector<std::string> exchangeFilesIn(const std::string& folder) {
    return namesIn(folder, isExchangeFileName, false);
}

SaveFailure setAside(const std::string& folder, const std::vector<std::string>& names, const std::string& sub,
                     Disk& disk, RenameLockTimes times) {
    // Checked before the lock is taken, so a bad name never waits on another writer.
    if (!plainName(sub)) return failed(SaveFailureKind::WriteFailed, sub);
    const RenameLock lock(folder, disk, times);
    if (!lock.taken()) return lockFailure(lock);
    // A marker already there belongs to a move still unfinished; it is left for finishSetAside,
    // not overwritten.
    if (entryAt(folder + kMoveMarker)) return failed(SaveFailureKind::MoveUnfinished, kMoveMarker);
    // The marker's first line is the subfolder and the rest are the names, the order
    // finishSetAside reads it in.
    std::vector<std::string> lines{sub};
    lines.insert(lines.end(), names.begin(), names.end());
    // The marker is placed before any rename, so a move cut short always leaves its record behind.
    if (!placeWholeFile(folder + kMoveMarker, joinCrLfLines(lines), disk))
        return failed(SaveFailureKind::WriteFailed, kMoveMarker);
    if (!disk.createFolder(folder + sub)) {
        // Nothing has been moved yet, so the marker can go.
        disk.remove(folder + kMoveMarker);
        return failed(SaveFailureKind::WriteFailed, sub);
    }
    std::vector<std::string> moved;
    for (const std::string& name : names) {
        if (disk.rename(folder + name, inSub(folder, sub, name))) {
            moved.push_back(name);
            continue;
        }
        // Put back as it was; what cannot be put back is finished by the next reading.
        const std::string reason = lastDiskFailure();
        // If some files cannot go back, the marker and the subfolder stay, so the next
        // finishSetAside completes the move.
        if (!moveBack(folder, sub, moved, disk)) return failed(SaveFailureKind::MoveUnfinished, name);
        std::error_code error;
        // Removing a folder succeeds only when it is empty, so the subfolder goes only when every
        // file is back.
        fs::remove(systemPath(folder + sub), error);
        disk.remove(folder + kMoveMarker);
        SaveFailure failure = failed(SaveFailureKind::MoveFailed, name);
        failure.reason = reason;
        return failure;
    }
    // The renames are synced before the marker is removed, and the removal is synced after it.
    disk.syncFolder(folder);
    disk.remove(folder + kMoveMarker);
    disk.syncFolder(folder);
    return {};
}

bool moveIntoSubfolder(const std::string& folder, const std::vector<std::string>& names,
                       const std::string& sub) {
    // Only success counts here; the failure's kind and file are dropped.
    return setAside(folder, names, sub).kind == SaveFailureKind::None;
}

std::optional<FinishedSetAside> finishSetAside(const std::string& folder, Disk& disk, RenameLockTimes times) {
    // With no marker, the common case, no lock is taken at all.
    if (!entryAt(folder + kMoveMarker)) return std::nullopt;
    FinishedSetAside finished;
    const RenameLock lock(folder, disk, times);
    if (!lock.taken()) {
        finished.failure = lockFailure(lock);
        return finished;
    }
    // Looked at again under the lock: the mover may have ended meanwhile.
    if (!entryAt(folder + kMoveMarker)) return std::nullopt;
    constexpr size_t kMaxMarkerBytes = 64 * 1024;
    const WholeFile marker = disk.read(folder + kMoveMarker, kMaxMarkerBytes);
    std::istringstream in(marker.bytes);
    LineReader reader(in);
    std::string sub;
    // An unreadable marker, or one with a bad first line, gives a result with empty sub and leaves
    // the marker in place; finishedSetAsideMessage then reports it as not valid.
    if (marker.read != FileRead::Read || !reader.next(sub) || !plainName(sub)) return finished;
    finished.sub = sub;
    // A subfolder that cannot be made clears sub, so no rename is tried for the names that follow.
    if (!entryAt(folder + sub) && !disk.createFolder(folder + sub)) sub.clear();
    for (std::string name; reader.next(name);) {
        // A file already in the subfolder was moved: one of that name in the
        // folder came after, and is never moved over it.
        if (!isEveningFileName(name) || !regularFileAt(folder + name) || entryAt(inSub(folder, sub, name)))
            continue;
        const bool moved = !sub.empty() && disk.rename(folder + name, inSub(folder, sub, name));
        (moved ? finished.moved : finished.left).push_back(name);
    }
    disk.syncFolder(folder);
    // With any file left, the marker stays, so a later call tries again.
    if (finished.left.empty()) disk.remove(folder + kMoveMarker);
    return finished;
}

std::string finishedSetAsideMessage(const FinishedSetAside& finished) {
    // A failure to take the lock is reported before anything else.
    if (finished.failure.kind != SaveFailureKind::None) return saveFailureMessage(finished.failure);
    if (finished.sub.empty())
        return std::string("Il file ") + kMoveMarker +
               " non è valido: lo spostamento della serata precedente non si può completare. Toglierlo e "
               "controllare la cartella del torneo.";
    const std::string start = "Lo spostamento dei files della serata precedente nella sottocartella " +
                              finished.sub + " era stato interrotto";
    // With three files moved and none left, the message ends ": ora è completato (3 files
    // spostati).".
    if (finished.left.empty())
        return start + ": ora è completato (" + std::to_string(finished.moved.size()) + " files spostati).";
    std::string left;
    for (const std::string& name : finished.left)
        left += (left.empty() ? "" : ", ") + name;
    return start + " e non si può completare: restano nella cartella " + left + ".";
}

}  // namespace tavolario
