// Claiming, checking, taking over and giving back the tournament folder's lock.
#include "core/commands/folder_lock.h"

#include <ctime>
#include <filesystem>
#include <optional>

#include "core/files/corrections_file.h"
#include "core/files/lock_file.h"
#include "core/files/processes.h"
#include "core/state/conversion.h"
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

// The program that holds the current folder, when it is another one; lost
// when this program held it and another has taken it since.
struct OtherHolder {
    std::optional<LockHolder> holder;
    bool lost = false;
};

OtherHolder otherHolder(Tournament& t, Dialogs& ui) {
    if (holding(t)) {
        refreshLock(t.claim.folder, t.claim.token);
        return {};
    }
    const bool held = !t.claim.token.empty() && t.claim.folder == t.setup.tournamentFolder;
    releaseFolder(t);
    OtherHolder other;
    other.holder = take(t, ui);
    other.lost = held && other.holder.has_value();
    return other;
}

// Only a program of another machine is taken over: one of this machine
// that still runs is closed there, and a lock file that is not the
// program's is never taken for one.
bool mayTakeOver(const Tournament& t, const LockHolder& holder) {
    return t.claim.keep && !holder.unknown && holder.machine != machineName();
}

// "dalle 20:15" today, "dal 12/12/2026 alle 20:15" another day.
std::string sinceText(const std::string& since) {
    const size_t space = since.find(' ');
    if (space == std::string::npos) return "dal " + since;
    const std::string day = since.substr(0, space), time = since.substr(space + 1);
    if (day == localTimeText("%d/%m/%Y")) return "dalle " + time;
    return "dal " + day + " alle " + time;
}

std::string signText(std::optional<std::time_t> lastSign) {
    if (!lastSign) return "sconosciuto";
    const bool today = localTimeText("%d/%m/%Y", *lastSign) == localTimeText("%d/%m/%Y");
    return localTimeText(today ? "%H:%M:%S" : "%d/%m/%Y %H:%M:%S", *lastSign);
}

std::string holderAndTimes(const LockHolder& holder, std::optional<std::time_t> lastSign) {
    return holder.user + " su " + holder.machine + " " + sinceText(holder.since) + " (ultimo segnale " +
           signText(lastSign) + ")";
}

// The question before taking the folder from holder; lastSign is when its
// lock file was last refreshed.
std::string takeOverQuestion(const LockHolder& holder, std::optional<std::time_t> lastSign) {
    return "La cartella è in uso da " + holderAndTimes(holder, lastSign) +
           ". Prenderla comunque? L'altro programma non potrà più salvare i files della serata: prenderla "
           "solo se quel programma è fermo o quel computer è spento.";
}

// Takes the folder from holder once the director said Yes, with a line in
// the folder's log; false when the answer was No or the lock changed meanwhile.
bool askToTakeOver(Tournament& t, const LockHolder& holder, Dialogs& ui) {
    const std::string folder = t.setup.tournamentFolder;
    const std::optional<std::time_t> lastSign = lastSignOfLife(folder);
    if (!ui.confirm(QuestionKind::TakeOverFolder, takeOverQuestion(holder, lastSign), "ATTENZIONE"))
        return false;
    const LockHolder me = thisProgram();
    if (!takeOverLock(folder, holder, me)) {
        ui.message(std::string("La cartella del torneo non è stata presa: il file ") + kLockFile +
                       " è cambiato nel frattempo o non si può scrivere. Riprovare.",
                   "ERRORE");
        return false;
    }
    t.claim.folder = folder;
    t.claim.token = lockText(me);
    t.claim.refusedFolder.clear();
    appendCorrections(folder,
                      {localTimeText("%d/%m/%Y %H:%M:%S") + "  Cartella  presa da " + me.user + " su " +
                       me.machine + ": era in uso da " + holderAndTimes(holder, lastSign)},
                      ui);
    ui.message("La cartella del torneo ora è di questo programma: " + holder.user + " su " + holder.machine +
                   " non potrà più salvarvi i files.",
               "AVVISO");
    return true;
}

std::string lostText(const LockHolder& holder) {
    return "La cartella del torneo non è più di questo programma: l'ha presa " + holderDescription(holder) +
           ".";
}

}  // namespace

bool claimFolder(Tournament& t, Dialogs& ui) {
    const OtherHolder other = otherHolder(t, ui);
    if (!other.holder) return true;
    if (t.claim.refusedFolder == t.setup.tournamentFolder) return false;
    t.claim.refusedFolder = t.setup.tournamentFolder;
    if (other.lost) {
        ui.message(lostText(*other.holder) +
                       " Qui si possono vedere e stampare i risultati, ma non salvare i files.",
                   "ATTENZIONE");
        return false;
    }
    if (mayTakeOver(t, *other.holder) && askToTakeOver(t, *other.holder, ui)) return true;
    ui.message("La cartella del torneo è in uso da " + holderDescription(*other.holder) +
                   ": qui si possono vedere e stampare i risultati, ma non salvare i files.",
               "ATTENZIONE");
    return false;
}

bool mayWriteFolder(Tournament& t, Dialogs& ui) {
    const OtherHolder other = otherHolder(t, ui);
    if (!other.holder) return true;
    t.claim.refusedFolder = t.setup.tournamentFolder;
    if (other.lost) {
        // Never a tug of war: the program that lost the folder stops; taking
        // it back is a later command's question.
        ui.message(lostText(*other.holder) + " Nulla è stato salvato.", "ERRORE");
        return false;
    }
    if (mayTakeOver(t, *other.holder) && askToTakeOver(t, *other.holder, ui)) return true;
    ui.message("La cartella del torneo è in uso da " + holderDescription(*other.holder) +
                   ": nulla è stato salvato. Chiudere l'altro programma o scegliere un'altra cartella.",
               "ERRORE");
    return false;
}

void keepFolderAlive(Tournament& t) {
    if (holding(t)) refreshLock(t.claim.folder, t.claim.token);
}

void releaseFolder(Tournament& t) {
    if (!t.claim.token.empty()) removeLock(t.claim.folder, t.claim.token);
    t.claim.folder.clear();
    t.claim.token.clear();
}

}  // namespace tavolario
