// Writing a set of files: the temporaries first, then under the rename lock
// the marker, the renames and the marker's removal; and what an interrupted
// save left, as the readers see it.
#include "core/files/file_set.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include "core/files/corrections_file.h"
#include "core/files/processes.h"
#include "core/files/text_lines.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

namespace fs = std::filesystem;

// Temporary files are "<name>.tavolario-<process>@<machine>-<random>.tmp"
// beside their target, so that a writer never removes those of another
// writer still at work. An older program wrote "<name>.tavolario-<random>.tmp".
const std::string kTemporaryInfix = ".tavolario-";
const std::string kTemporarySuffix = ".tmp";

// The machine's name as it may stand in a file name.
std::string machineTag() {
    std::string tag = machineName();
    for (char& c : tag) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    }
    return tag;
}

struct Temporary {
    std::string target;
    long process = 0;     // 0 when the name does not say
    std::string machine;  // as tagged
};

std::optional<Temporary> temporaryName(const std::string& name) {
    const size_t infix = name.rfind(kTemporaryInfix);
    if (infix == std::string::npos || name.size() < kTemporarySuffix.size() ||
        name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) != 0)
        return std::nullopt;
    Temporary temporary{name.substr(0, infix), 0, ""};
    const size_t start = infix + kTemporaryInfix.size();
    const std::string middle = name.substr(start, name.size() - kTemporarySuffix.size() - start);
    const size_t at = middle.find('@'), dash = middle.rfind('-');
    if (at != std::string::npos && dash != std::string::npos && dash > at) {
        temporary.process = std::strtol(middle.substr(0, at).c_str(), nullptr, 10);
        temporary.machine = middle.substr(at + 1, dash - at - 1);
    }
    return temporary;
}

// True when the writer of a temporary file has ended: one of an older
// program or of a process of this machine that runs no more, or one of
// another machine left for longer than a live writer ever takes.
bool writerEnded(const Temporary& temporary, const std::string& path, Disk& disk) {
    if (temporary.process <= 0) return true;
    if (temporary.machine == machineTag()) {
        return temporary.process != currentProcess() && processEnded(machineName(), temporary.process);
    }
    const std::optional<std::chrono::milliseconds> age = disk.age(path);
    return age && *age > RenameLockTimes{}.staleAfter;
}

// True when the writer of a temporary file is gone for certain: a process
// of this machine that runs no more. One of another machine, or of an older
// program that did not sign its temporaries, is never taken for gone.
bool writerGone(const Temporary& temporary) {
    return temporary.process > 0 && temporary.machine == machineTag() &&
           temporary.process != currentProcess() && processEnded(machineName(), temporary.process);
}

// The temporary files of writers that ended, with their targets.
std::vector<std::pair<std::string, std::string>> leftoverTemporaries(const std::string& folder, Disk& disk) {
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : systemPath(folder);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = utf8Path(it->path().filename());
        const std::optional<Temporary> temporary = temporaryName(name);
        if (temporary && writerEnded(*temporary, folder + name, disk))
            found.emplace_back(name, temporary->target);
    }
    return found;
}

// Writes a new temporary file for target under a name no other file has,
// flushed to the device at once unless the caller flushes a whole set later.
bool writeTemporary(Disk& disk, const std::string& target, const std::string& bytes, std::string& temporary,
                    bool flushNow = true) {
    std::random_device device;
    const std::string writer = std::to_string(currentProcess()) + "@" + machineTag() + "-";
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target + kTemporaryInfix + writer + std::to_string(device()) + kTemporarySuffix;
        rememberDiskFailure("");
        if (disk.createNew(temporary, bytes)) {
            const size_t cut = target.find_last_of("/\\");
            if (!flushNow ||
                disk.flush(cut == std::string::npos ? "" : target.substr(0, cut + 1), {temporary}))
                return true;
            rememberDiskFailure(lastDiskFailure(), DiskStep::Flush);
            disk.remove(temporary);
            temporary.clear();
            return false;
        }
        std::error_code error;
        if (!fs::exists(fs::symlink_status(systemPath(temporary), error)))
            return false;  // not a name clash: a real failure
    }
    temporary.clear();
    return false;
}

// The marker names the files of the set being renamed, each file kept as
// it was before a save on a line "prima:<name>" (its own, or those of an
// interrupted save that wait for the director), then, after a line "#",
// those an earlier interrupted save left unsure. It is read only as a
// small regular file of the folder, never through a link, and only the
// names of the files of an evening count.
const std::string kKeptLine = "prima:";

struct MarkerNames {
    std::vector<std::string> own;      // the set of the save that placed it
    std::vector<std::string> kept;     // the files of the set kept as they were before it
    std::vector<std::string> earlier;  // left unsure before it
};

MarkerNames markerSections(const std::string& folder, Disk& disk) {
    constexpr size_t kMaxMarkerBytes = 64 * 1024;
    MarkerNames names;
    const WholeFile marker = disk.read(folder + kSaveMarker, kMaxMarkerBytes);
    if (marker.read != FileRead::Read) return names;
    std::istringstream in(marker.bytes);
    LineReader reader(in);
    bool earlier = false;
    for (std::string line; reader.next(line);) {
        if (line == "#") earlier = true;
        if (line.rfind(kKeptLine, 0) == 0 && isEveningFileName(line.substr(kKeptLine.size())))
            names.kept.push_back(line.substr(kKeptLine.size()));
        if (isEveningFileName(line)) (earlier ? names.earlier : names.own).push_back(line);
    }
    return names;
}

std::vector<std::string> markerNames(const std::string& folder, Disk& disk) {
    MarkerNames names = markerSections(folder, disk);
    names.own.insert(names.own.end(), names.earlier.begin(), names.earlier.end());
    return names.own;
}

std::string markerText(const std::set<std::string>& own, const std::set<std::string>& earlier = {},
                       const std::vector<std::string>& kept = {}) {
    std::string text;
    for (const std::string& name : own)
        text += name + "\r\n";
    for (const std::string& name : kept)
        text += kKeptLine + name + "\r\n";
    std::string rest;
    for (const std::string& name : earlier) {
        if (own.count(name) == 0) rest += name + "\r\n";
    }
    if (!rest.empty()) text += "#\r\n" + rest;
    return text;
}

// The temporary files that a writer killed during its renames left for
// the files its marker names, by target: each written whole and flushed
// before the marker was placed. Only the program's tagged temporaries, one
// per target.
std::map<std::string, std::string> unfinishedRenames(const std::string& folder, Disk& disk) {
    const std::vector<std::string> named = markerNames(folder, disk);
    std::map<std::string, std::string> found;
    std::set<std::string> twice;
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : systemPath(folder);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = utf8Path(it->path().filename());
        const std::optional<Temporary> temporary = temporaryName(name);
        if (!temporary || temporary->process <= 0 || !writerEnded(*temporary, folder + name, disk) ||
            std::find(named.begin(), named.end(), temporary->target) == named.end())
            continue;
        if (!found.emplace(temporary->target, name).second) twice.insert(temporary->target);
    }
    for (const std::string& target : twice)
        found.erase(target);
    return found;
}

bool entryThere(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(systemPath(path), error));
}

bool regularFileThere(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(systemPath(path), error));
}

std::string keptPath(const std::string& folder, const std::string& name) {
    return folder + kKeptFolder + "/" + name;
}

// Removes every file kept in the folder's kept subfolder, and the subfolder
// itself unless the caller keeps files there next.
void emptyKeptFolder(const std::string& folder, Disk& disk, bool removeFolder) {
    const std::string kept = folder + kKeptFolder;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(systemPath(kept), error))) return;
    std::vector<std::string> names;
    for (fs::directory_iterator it(systemPath(kept), error), end; !error && it != end; it.increment(error))
        names.push_back(utf8Path(it->path().filename()));
    for (const std::string& name : names)
        disk.remove(kept + "/" + name);
    if (removeFolder) fs::remove(systemPath(kept), error);
}

// Removes the kept copies of names, and the kept subfolder once it is empty.
void removeKept(const std::string& folder, Disk& disk, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        disk.remove(keptPath(folder, name));
    std::error_code error;
    fs::remove(systemPath(folder + kKeptFolder), error);  // only when empty
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string holderText(const RenameLockOwner& holder) {
    return "del processo " + std::to_string(holder.process) + " su " + holder.machine;
}

// "Scrittura file" for a file whose bytes failed, "Sostituzione file" for
// one not renamed into place; made stands for one that could not be made.
std::string stepWords(DiskStep step, const std::string& made) {
    switch (step) {
        case DiskStep::Write:
        case DiskStep::Flush:
            return "Scrittura file";
        case DiskStep::Rename:
            return "Sostituzione file";
        case DiskStep::None:
        case DiskStep::Create:
            break;
    }
    return made;
}

}  // namespace

std::string saveFailureMessage(const SaveFailure& failure, const std::string& writeFailure) {
    const std::string& file = failure.file;
    const std::string because = failure.reason.empty() ? "" : " (" + failure.reason + ")";
    switch (failure.kind) {
        case SaveFailureKind::None:
            return "";
        case SaveFailureKind::WriteFailed:
            if (!writeFailure.empty())
                return stepWords(failure.step, writeFailure) + ": " + failure.path + because;
            return "Non scritto il file " + file + because + ": nulla è stato salvato";
        case SaveFailureKind::TargetUnreadable:
            return "Il file " + file + " c'è ma non si può leggere" + because +
                   ": non viene sostituito, nulla è stato salvato";
        case SaveFailureKind::LockHeld:
            return "La cartella è in fase di salvataggio da parte " + holderText(failure.holder) +
                   ": nulla è stato salvato, riprovare";
        case SaveFailureKind::LockUnknown:
            return std::string("La cartella è in uso da un programma sconosciuto (il file ") + kRenameLock +
                   " non è di Tavolario): nulla è stato salvato";
        case SaveFailureKind::LockNotRemovable:
            return std::string("Il blocco ") + kRenameLock + " lasciato da un salvataggio interrotto " +
                   holderText(failure.holder) +
                   " non si può togliere: nulla è stato salvato. Toglierlo e riprovare.";
        case SaveFailureKind::RenameFailed:
            return "Il file " + file + " non si può sostituire" + because + ": salvare di nuovo.";
        case SaveFailureKind::MoveFailed:
            return "Il file " + file + " non si può spostare" + because +
                   ": nessun file della serata precedente è stato spostato";
        case SaveFailureKind::LockLost:
            return std::string("Un altro programma ha preso il blocco ") + kRenameLock +
                   " durante il salvataggio: il salvataggio si è fermato prima di " + file +
                   ". Rileggere la cartella del torneo e salvare di nuovo.";
        case SaveFailureKind::NothingKept:
            return "Nella cartella non c'è un salvataggio interrotto di cui siano conservati i file di "
                   "prima: "
                   "nulla è stato rimesso.";
        case SaveFailureKind::MoveUnfinished:
            return "Lo spostamento dei files di una serata precedente non è finito: nulla è stato salvato. "
                   "Rileggere la cartella del torneo, che lo completa, e riprovare";
    }
    return "";
}

SaveFailure lockFailure(const RenameLock& lock) {
    SaveFailure failure;
    failure.file = kRenameLock;
    failure.holder = lock.holder();
    switch (lock.refusal()) {
        case LockRefusal::None:
            return {};
        case LockRefusal::Held:
            failure.kind = SaveFailureKind::LockHeld;
            break;
        case LockRefusal::Unknown:
            failure.kind = SaveFailureKind::LockUnknown;
            break;
        case LockRefusal::NotRemovable:
            failure.kind = SaveFailureKind::LockNotRemovable;
            break;
        case LockRefusal::NotCreated:
            failure.kind = SaveFailureKind::WriteFailed;
            break;
    }
    return failure;
}

bool placeWholeFile(const std::string& path, const std::string& bytes, Disk& disk) {
    std::string temporary;
    if (!writeTemporary(disk, path, bytes, temporary)) return false;
    if (disk.rename(temporary, path)) return true;
    disk.remove(temporary);
    return false;
}

bool createWholeFile(const std::string& path, const std::string& bytes, Disk& disk) {
    // A lock: whole when it is seen, and of no use after a crash, so not flushed.
    std::string temporary;
    if (!writeTemporary(disk, path, bytes, temporary, false)) return false;
    const bool linked = disk.link(temporary, path);
    const bool linksRefused = !linked && !entryThere(path);
    disk.remove(temporary);
    if (linksRefused) return disk.createNew(path, bytes);
    return linked;
}

bool FileSet::fail(SaveFailureKind kind, const std::string& file, DiskStep step) {
    failure_.kind = kind;
    failure_.file = file;
    failure_.path = folder_ + file;
    if (kind == SaveFailureKind::WriteFailed || kind == SaveFailureKind::RenameFailed) {
        if (failure_.reason.empty()) failure_.reason = lastDiskFailure();
        failure_.step = step != DiskStep::None ? step : lastDiskStep();
    }
    dropTemporaries();
    // Kept files count only once the marker names them: before, they go.
    if (!markerPlaced_ && !kept_.empty()) removeKept(folder_, disk_, kept_);
    if (!markerPlaced_) kept_.clear();
    return false;
}

void FileSet::keepPrevious() {
    // What an earlier save kept is of no use once this one goes ahead,
    // unless it waits for the director.
    if (carried_.empty()) emptyKeptFolder(folder_, disk_, false);
    kept_.clear();
    std::error_code error;
    bool whole = true;
    for (const auto& file : files_) {
        const std::string path = folder_ + file.first;
        if (!regularFileThere(path)) continue;
        if (kept_.empty() &&
            !fs::is_directory(fs::symlink_status(systemPath(folder_ + kKeptFolder), error)) &&
            !disk_.createFolder(folder_ + kKeptFolder)) {
            whole = false;
            break;
        }
        // A second name for the same file costs nothing; a copy where the disk has no links.
        const std::string kept = keptPath(folder_, file.first);
        bool done = disk_.link(path, kept);
        if (!done) {
            const WholeFile before = disk_.read(path);
            done = before.read == FileRead::Read && disk_.createNew(kept, before.bytes);
        }
        if (!done) {
            whole = false;
            break;
        }
        kept_.push_back(file.first);
    }
    if (whole) return;
    // Without every file the set is not kept at all: the save goes on as before.
    removeKept(folder_, disk_, kept_);
    kept_.clear();
}

void FileSet::dropTemporaries() {
    for (const std::string& temporary : temporaries_)
        disk_.remove(temporary);
    temporaries_.clear();
    if (!markerTemporary_.empty()) disk_.remove(markerTemporary_);
    markerTemporary_.clear();
}

bool FileSet::writeTemporaries() {
    for (const auto& [name, bytes] : files_) {
        std::string temporary;
        if (!writeTemporary(disk_, folder_ + name, bytes, temporary, false))
            return fail(SaveFailureKind::WriteFailed, name);
        temporaries_.push_back(temporary);
    }
    return true;
}

bool FileSet::flushTemporaries() {
    // The whole set on the device at once, before any of it is renamed.
    std::vector<std::string> written = temporaries_;
    if (!markerTemporary_.empty()) written.push_back(markerTemporary_);
    rememberDiskFailure("");
    if (disk_.flush(folder_, written)) return true;
    return fail(SaveFailureKind::WriteFailed,
                files_.empty() ? std::string(kSaveMarker) : files_.front().first, DiskStep::Flush);
}

void FileSet::removeLeftovers() {
    const std::map<std::string, std::string> unfinished = unfinishedRenames(folder_, disk_);
    for (const auto& leftover : leftoverTemporaries(folder_, disk_)) {
        const std::string& target = leftover.second;
        if (unfinished.count(target)) continue;  // a set to finish, not litter
        const bool ours =
            target == kSaveMarker || target == kRenameLock ||
            std::any_of(files_.begin(), files_.end(), [&](const auto& f) { return f.first == target; });
        if (ours) disk_.remove(folder_ + leftover.first);
    }
}

bool FileSet::targetsReadable() {
    for (const auto& file : files_) {
        const WholeFile there = disk_.read(folder_ + file.first);
        if (there.read != FileRead::Unreadable) continue;
        failure_.reason = there.reason;
        return fail(SaveFailureKind::TargetUnreadable, file.first);
    }
    return true;
}

bool FileSet::placeMarker(std::vector<std::string>& earlier, const std::vector<std::string>& predicted) {
    // The marker names the files of this set and those an earlier
    // interrupted save left unsure, until the renames have all been done.
    earlier = markerNames(folder_, disk_);
    std::set<std::string> named;
    for (const auto& file : files_)
        named.insert(file.first);
    const std::set<std::string> before(earlier.begin(), earlier.end());
    const std::string markerPath = folder_ + kSaveMarker;
    const std::vector<std::string> keptLines = joined(kept_, carried_);
    if (!std::includes(named.begin(), named.end(), before.begin(), before.end()) || keptLines != predicted) {
        // Written before the lock with this set's names and the files there
        // then: written again with the earlier names and the files kept now.
        disk_.remove(markerTemporary_);
        if (!writeTemporary(disk_, markerPath, markerText(named, before, keptLines), markerTemporary_))
            return fail(SaveFailureKind::WriteFailed, kSaveMarker);
    }
    rememberDiskFailure("");
    if (!disk_.rename(markerTemporary_, markerPath))
        return fail(SaveFailureKind::WriteFailed, kSaveMarker, DiskStep::Rename);
    markerPlaced_ = true;
    markerTemporary_.clear();
    disk_.syncFolder(folder_);
    return true;
}

bool FileSet::renameAll(const RenameLock* lock) {
    for (size_t k = 0; k < files_.size(); ++k) {
        // A writer that lost its lock stops: the marker names the set, the
        // renames done so far are reported as an interrupted save.
        if (lock != nullptr && !lock->stillHeld()) return fail(SaveFailureKind::LockLost, files_[k].first);
        // A failure leaves the marker: the folder now holds part of the new set.
        rememberDiskFailure("");
        if (!disk_.rename(temporaries_[k], folder_ + files_[k].first))
            return fail(SaveFailureKind::RenameFailed, files_[k].first, DiskStep::Rename);
    }
    temporaries_.clear();
    disk_.syncFolder(folder_);
    return true;
}

void FileSet::clearMarker(const std::vector<std::string>& earlier) {
    const std::string markerPath = folder_ + kSaveMarker;
    std::set<std::string> remaining(earlier.begin(), earlier.end());
    for (const auto& file : files_)
        remaining.erase(file.first);
    if (remaining.empty()) {
        disk_.remove(markerPath);
    } else if (writeTemporary(disk_, markerPath, markerText({}, remaining, carried_), markerTemporary_)) {
        disk_.rename(markerTemporary_, markerPath);
        markerTemporary_.clear();
    }
    disk_.syncFolder(folder_);
}

bool FileSet::write() {
    failure_ = {};
    note_.clear();
    kept_.clear();
    markerPlaced_ = false;
    rememberDiskFailure("");
    // An earlier evening half moved aside: nothing is written among its
    // files until a reading has finished the move.
    if (entryThere(folder_ + kMoveMarker)) return fail(SaveFailureKind::MoveUnfinished, kMoveMarker);
    // A set whose renames were cut short is finished first: its files go
    // into place together, and this set then replaces them. One whose
    // earlier files are kept waits for the director instead, unless this
    // set replaces some of its files: its marker and kept files are carried on.
    carried_.clear();
    const InterruptedSave cut = interruptedSaveFiles(folder_, disk_);
    const bool overlaps = std::any_of(files_.begin(), files_.end(), [&](const auto& file) {
        for (const std::vector<std::string>* list : {&cut.newer, &cut.older, &cut.unsure}) {
            if (std::find(list->begin(), list->end(), file.first) != list->end()) return true;
        }
        return false;
    });
    if (cut.previousKept && !overlaps) {
        carried_ = markerSections(folder_, disk_).kept;
    } else {
        finishInterruptedSave(folder_, disk_);
    }
    // Every byte is on the disk before the lock is taken: the lock is held
    // only for the renames, however slow the writing.
    if (!writeTemporaries()) return false;
    // Temporary files an interrupted save left for these files go first.
    removeLeftovers();
    if (!targetsReadable()) return false;
    const bool guarded = files_.size() > 1 || entryThere(folder_ + kSaveMarker);
    // The files there now, which the marker says are kept: known before the
    // lock, so that the marker is written and flushed with the set.
    std::vector<std::string> predicted;
    if (guarded) {
        std::set<std::string> names;
        for (const auto& file : files_) {
            names.insert(file.first);
            if (regularFileThere(folder_ + file.first)) predicted.push_back(file.first);
        }
        predicted = joined(predicted, carried_);
        if (!writeTemporary(disk_, folder_ + kSaveMarker, markerText(names, {}, predicted), markerTemporary_,
                            false))
            return fail(SaveFailureKind::WriteFailed, kSaveMarker);
    }
    if (!flushTemporaries()) return false;
    std::optional<RenameLock> lock;
    if (guarded) {
        lock.emplace(folder_, disk_, times_);
        if (!lock->taken()) {
            failure_ = lockFailure(*lock);
            return fail(failure_.kind, failure_.file);
        }
        note_ = lock->note();
    }
    std::vector<std::string> earlier;
    if (guarded && !lock->stillHeld()) return fail(SaveFailureKind::LockLost, kSaveMarker);
    if (guarded) keepPrevious();
    if (guarded && !placeMarker(earlier, predicted)) return false;
    if (!renameAll(lock ? &*lock : nullptr)) return false;
    if (guarded) {
        clearMarker(earlier);
        // The set is whole: nothing of it to put back.
        if (carried_.empty()) {
            emptyKeptFolder(folder_, disk_, true);
        } else {
            removeKept(folder_, disk_, kept_);
        }
    }
    return true;
}

bool replaceFileSafely(const std::string& path, const std::string& bytes, Disk& disk) {
    SaveFailure failure;
    return replaceFileSafely(path, bytes, failure, disk);
}

bool replaceFileSafely(const std::string& path, const std::string& bytes, SaveFailure& failure, Disk& disk) {
    const size_t cut = path.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    FileSet set(folder, disk);
    set.add(cut == std::string::npos ? path : path.substr(cut + 1), bytes);
    const bool written = set.write();
    failure = set.failure();
    return written;
}

std::string fileNotWrittenMessage(const SaveFailure& failure) {
    if (failure.kind != SaveFailureKind::WriteFailed && failure.kind != SaveFailureKind::RenameFailed)
        return saveFailureMessage(failure);
    const DiskStep step = failure.kind == SaveFailureKind::RenameFailed && failure.step == DiskStep::None
                              ? DiskStep::Rename
                              : failure.step;
    return stepWords(step, "Apertura file") + ": " + failure.path +
           (failure.reason.empty() ? "" : " (" + failure.reason + ")");
}

std::vector<std::string> interruptedSave(const std::string& folder, Disk& disk) {
    std::vector<std::string> targets;
    // The marker of a writer still at work is no interrupted save; without
    // a marker the renames never began (every new file is written before
    // it), and temporary files left are litter, not unsure files.
    if (inspectRenameLock(folder, disk).state == RenameLockState::Live || !entryThere(folder + kSaveMarker))
        return targets;
    targets = markerNames(folder, disk);
    for (const auto& leftover : leftoverTemporaries(folder, disk)) {
        if (isEveningFileName(leftover.second)) targets.push_back(leftover.second);
    }
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

namespace {

// Removes the temporary files that writers now gone left in a folder where
// no save was cut during its renames (no marker): killed before them, or a
// file written alone killed before its rename. Nothing will ever rename
// them. With a marker they are the cut save's files, or tell which are unsure.
void removeAbandonedTemporaries(const std::string& folder, Disk& disk) {
    if (entryThere(folder + kSaveMarker)) return;
    std::vector<std::string> abandoned;
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : systemPath(folder);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = utf8Path(it->path().filename());
        const std::optional<Temporary> temporary = temporaryName(name);
        if (temporary && writerGone(*temporary) && regularFileThere(folder + name)) abandoned.push_back(name);
    }
    for (const std::string& name : abandoned)
        disk.remove(folder + name);
}

// Finishes the renames of a save cut during them; the files finished.
std::vector<std::string> finishCutRenames(const std::string& folder, Disk& disk) {
    std::vector<std::string> finished;
    if (unfinishedRenames(folder, disk).empty()) {
        // Every file renamed, the marker still there: the set is whole and new.
        const InterruptedSave cut = interruptedSaveFiles(folder, disk);
        if (cut.empty() || !cut.older.empty() || !cut.unsure.empty()) return finished;
        const RenameLock lock(folder, disk);
        if (!lock.taken() || interruptedSaveFiles(folder, disk).marker != cut.marker) return finished;
        disk.remove(folder + kSaveMarker);
        disk.syncFolder(folder);
        emptyKeptFolder(folder, disk, true);
        return cut.newer;
    }
    const RenameLock lock(folder, disk);
    if (!lock.taken()) return finished;
    const std::map<std::string, std::string> unfinished = unfinishedRenames(folder, disk);
    for (const auto& [target, temporary] : unfinished) {
        if (disk.rename(folder + temporary, folder + target)) finished.push_back(target);
    }
    disk.syncFolder(folder);
    // The set is whole now (its other files were renamed before it was
    // cut); what an earlier interrupted save left unsure stays named, with
    // the files kept for it.
    const MarkerNames names = markerSections(folder, disk);
    std::set<std::string> remaining;
    for (const std::string& name : names.earlier) {
        if (std::find(finished.begin(), finished.end(), name) == finished.end()) remaining.insert(name);
    }
    std::vector<std::string> carried, own;
    for (const std::string& name : names.kept)
        (remaining.count(name) != 0 ? carried : own).push_back(name);
    if (remaining.empty()) {
        disk.remove(folder + kSaveMarker);
    } else {
        std::string temporary;
        if (writeTemporary(disk, folder + kSaveMarker, markerText({}, remaining, carried), temporary) &&
            !disk.rename(temporary, folder + kSaveMarker))
            disk.remove(temporary);
    }
    disk.syncFolder(folder);
    // Finished: the files before it are no longer offered.
    if (carried.empty()) {
        emptyKeptFolder(folder, disk, true);
    } else {
        removeKept(folder, disk, own);
    }
    return finished;
}

}  // namespace

std::vector<std::string> finishInterruptedSave(const std::string& folder, Disk& disk) {
    const std::vector<std::string> finished = finishCutRenames(folder, disk);
    removeAbandonedTemporaries(folder, disk);
    return finished;
}

InterruptedSave interruptedSaveFiles(const std::string& folder, Disk& disk) {
    InterruptedSave cut;
    if (inspectRenameLock(folder, disk).state == RenameLockState::Live || !entryThere(folder + kSaveMarker))
        return cut;
    cut.marker = disk.read(folder + kSaveMarker, 64 * 1024).bytes;
    const MarkerNames names = markerSections(folder, disk);
    const std::map<std::string, std::string> unfinished = unfinishedRenames(folder, disk);
    const auto kept = [&](const std::string& name) {
        return std::find(names.kept.begin(), names.kept.end(), name) != names.kept.end();
    };
    cut.previousKept = !names.kept.empty() &&
                       std::all_of(names.kept.begin(), names.kept.end(),
                                   [&](const auto& n) { return regularFileThere(keptPath(folder, n)); });
    std::set<std::string> seen;
    for (const std::string& name : joined(names.own, names.earlier)) {
        if (!seen.insert(name).second) continue;
        const bool own = std::find(names.own.begin(), names.own.end(), name) != names.own.end();
        if (unfinished.count(name) != 0) {
            cut.older.push_back(name);  // its new file still waits beside it
        } else if (cut.previousKept && kept(name)) {
            // As kept, it is still the file from before the save.
            const WholeFile now = disk.read(folder + name), before = disk.read(keptPath(folder, name));
            const bool same =
                now.read == FileRead::Read && before.read == FileRead::Read && now.bytes == before.bytes;
            (same ? cut.older : cut.newer).push_back(name);
        } else if (own && !unfinished.empty()) {
            cut.newer.push_back(name);  // killed between renames: those with no new file waiting were renamed
        } else if (own && cut.previousKept) {
            // Not there before the save: there now, the save wrote it.
            (entryThere(folder + name) ? cut.newer : cut.older).push_back(name);
        } else {
            cut.unsure.push_back(name);
        }
    }
    for (const auto& leftover : leftoverTemporaries(folder, disk)) {
        if (isEveningFileName(leftover.second) && seen.insert(leftover.second).second)
            cut.unsure.push_back(leftover.second);
    }
    cut.finishable =
        cut.unsure.empty() && std::all_of(cut.older.begin(), cut.older.end(),
                                          [&](const auto& n) { return unfinished.count(n) != 0; });
    for (std::vector<std::string>* list : {&cut.newer, &cut.older, &cut.unsure})
        std::sort(list->begin(), list->end());
    return cut;
}

std::vector<std::string> putBackPreviousSet(const std::string& folder,
                                            const std::vector<std::string>& logLines, SaveFailure& failure,
                                            Disk& disk) {
    failure = {};
    const InterruptedSave cut = interruptedSaveFiles(folder, disk);
    if (!cut.previousKept) {
        failure.kind = SaveFailureKind::NothingKept;
        return {};
    }
    // The files as they were, read before the save below finishes the cut
    // one (and drops what it kept).
    const MarkerNames names = markerSections(folder, disk);
    std::map<std::string, std::string> before;
    for (const std::string& name : names.kept) {
        const WholeFile file = disk.read(keptPath(folder, name));
        if (file.read != FileRead::Read) {
            failure.kind = SaveFailureKind::TargetUnreadable;
            failure.file = std::string(kKeptFolder) + "/" + name;
            failure.path = keptPath(folder, name);
            failure.reason = file.reason;
            return {};
        }
        before[name] = file.bytes;
    }
    // The files the cut save wrote where there were none: of its own set, or,
    // when a later save carried it on, of the names it left.
    const bool ownSet = std::any_of(names.own.begin(), names.own.end(),
                                    [&](const std::string& name) { return before.count(name) != 0; });
    std::set<std::string> added;
    for (const std::string& name : ownSet ? names.own : names.earlier) {
        if (before.count(name) == 0) added.insert(name);
    }
    if (!logLines.empty()) {
        std::string log;
        if (before.count(kCorrectionsFile) != 0) {
            log = before[kCorrectionsFile];
        } else if (added.count(kCorrectionsFile) == 0) {
            const WholeFile now = disk.read(folder + kCorrectionsFile);
            if (now.read == FileRead::Unreadable) {
                failure.kind = SaveFailureKind::TargetUnreadable;
                failure.file = kCorrectionsFile;
                failure.path = folder + kCorrectionsFile;
                failure.reason = now.reason;
                return {};
            }
            log = now.bytes;
        }
        before[kCorrectionsFile] = withLinesAppended(log, logLines);
        added.erase(kCorrectionsFile);
    }
    FileSet set(folder, disk);
    std::vector<std::string> put;
    for (const auto& [name, bytes] : before) {
        set.add(name, bytes);
        put.push_back(name);
    }
    if (!set.write()) {
        failure = set.failure();
        return {};
    }
    // The files the cut save added go too, and the marker with what it kept:
    // the folder is as it was before that save.
    const RenameLock lock(folder, disk);
    if (lock.taken()) {
        for (const std::string& name : added) {
            if (regularFileThere(folder + name)) disk.remove(folder + name);
        }
        disk.remove(folder + kSaveMarker);
        emptyKeptFolder(folder, disk, true);
        disk.syncFolder(folder);
    }
    return put;
}

}  // namespace tavolario
