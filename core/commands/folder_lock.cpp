// Claiming, checking and giving back the tournament folder's lock.
#include "core/commands/folder_lock.h"

#include <filesystem>

#include "core/files/lock_file.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

bool holding(const Tournament& t) {
    return !t.claim.token.empty() && t.claim.folder == t.setup.tournamentFolder &&
           lockHolds(t.claim.folder, t.claim.token);
}

// Tries to take the folder; the holder in the way when another program has it.
std::optional<LockHolder> take(Tournament& t, Dialogs& ui) {
    const std::string& folder = t.setup.tournamentFolder;
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(systemPath(folder), error)) return std::nullopt;
    if (!t.claim.keep) {
        // Only looking: the folder is free unless a running program holds it.
        const std::optional<LockHolder> there = readLock(folder);
        if (there && !holderGone(*there)) return there;
        return std::nullopt;
    }
    const LockHolder me = thisProgram();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (createLock(folder, me)) {
            t.claim.folder = folder;
            t.claim.token = lockText(me);
            return std::nullopt;
        }
        const std::optional<LockHolder> there = readLock(folder);
        if (!there) return std::nullopt;  // unreadable or just removed: the save itself will tell
        if (!holderGone(*there)) return there;
        removeLock(folder, lockText(*there));
        ui.message("La cartella del torneo era tenuta da " + holderDescription(*there) +
                       ", che non è più in esecuzione: ora è di questo programma.",
                   "AVVISO");
    }
    return readLock(folder);
}

// The program that holds the current folder, when it is another one.
std::optional<LockHolder> otherHolder(Tournament& t, Dialogs& ui) {
    if (holding(t)) return std::nullopt;
    releaseFolder(t);
    return take(t, ui);
}

}  // namespace

bool claimFolder(Tournament& t, Dialogs& ui) {
    const std::optional<LockHolder> other = otherHolder(t, ui);
    if (!other) return true;
    if (t.claim.refusedFolder != t.setup.tournamentFolder) {
        t.claim.refusedFolder = t.setup.tournamentFolder;
        ui.message("La cartella del torneo è in uso da " + holderDescription(*other) +
                       ": qui si possono vedere e stampare i risultati, ma non salvare i files.",
                   "ATTENZIONE");
    }
    return false;
}

bool mayWriteFolder(Tournament& t, Dialogs& ui) {
    const std::optional<LockHolder> other = otherHolder(t, ui);
    if (!other) return true;
    t.claim.refusedFolder = t.setup.tournamentFolder;
    ui.message("La cartella del torneo è in uso da " + holderDescription(*other) +
                   ": nulla è stato salvato. Chiudere l'altro programma o scegliere un'altra cartella.",
               "ERRORE");
    return false;
}

void releaseFolder(Tournament& t) {
    if (!t.claim.token.empty()) removeLock(t.claim.folder, t.claim.token);
    t.claim.folder.clear();
    t.claim.token.clear();
}

}  // namespace tavolario
