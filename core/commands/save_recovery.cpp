// Telling, settling and undoing a save cut short in the tournament folder.
#include "core/commands/save_recovery.h"

#include <algorithm>
#include <cstdlib>

#include "core/commands/command_guard.h"
#include "core/commands/folder_lock.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

// How many files a message names before it counts the rest.
constexpr size_t kNamedFiles = 5;

// Picks the singular only for exactly one: 1 gives "1 file", while 0 and 3 give "0 files" and "3
// files".
std::string filesCount(size_t count) {
    return std::to_string(count) + (count == 1 ? " file" : " files");
}

// Names in the order a director counts them: OUT_2.txt before OUT_10.txt.
bool countedBefore(const std::string& a, const std::string& b) {
    // Compares the text before the first digit of each name. If either name has no digit, or those
    // prefixes differ, it falls back to plain string order. For "OUT_2.txt" against "OUT_10.txt"
    // both prefixes are "OUT_", strtol reads 2 and 10, and 2 comes first.
    const size_t da = a.find_first_of("0123456789"), db = b.find_first_of("0123456789");
    if (da == std::string::npos || db == std::string::npos || a.compare(0, da, b, 0, db) != 0) return a < b;
    const long na = std::strtol(a.c_str() + da, nullptr, 10), nb = std::strtol(b.c_str() + db, nullptr, 10);
    // Equal numbers, as in "OUT_2.txt" and "OUT_02.txt", fall back to plain text, so the ordering
    // stays strict for std::sort.
    return na != nb ? na < nb : a < b;
}

// "OUT_1.txt, OUT_2.txt, OUT_3.txt, OUT_4.txt, OUT_5.txt e altri 3".
std::string someNames(std::vector<std::string> names) {
    // The list is taken by value, so sorting it here leaves the caller's list in its own order.
    std::sort(names.begin(), names.end(), countedBefore);
    std::string text;
    for (size_t k = 0; k < names.size() && k < kNamedFiles; ++k)
        text += (k == 0 ? "" : ", ") + names[k];
    // With 8 names the loop stops after five, and the tail adds " e altri 3".
    if (names.size() > kNamedFiles) text += " e altri " + std::to_string(names.size() - kNamedFiles);
    return text;
}

// Joins the new, old and unsure names into one list. The plain sort here is redone in counted
// order by someNames whenever the list is shown.
std::vector<std::string> allNames(const InterruptedSave& cut) {
    std::vector<std::string> names = cut.newer;
    names.insert(names.end(), cut.older.begin(), cut.older.end());
    names.insert(names.end(), cut.unsure.begin(), cut.unsure.end());
    std::sort(names.begin(), names.end());
    return names;
}

// Finishes the save with the new files it left; true when the folder is whole.
bool finishCutSave(const std::string& folder, Dialogs& ui) {
    // Whether the save was finished is judged by reading the folder again afterwards: only an
    // empty interruption counts as whole.
    finishInterruptedSave(folder);
    if (interruptedSaveFiles(folder).empty()) {
        ui.message("Il salvataggio interrotto è stato completato: ora i files sono tutti quelli nuovi.",
                   "AVVISO");
        return true;
    }
    ui.message(
        "Il salvataggio interrotto non si è potuto completare ora: i files restano come sono. Salvarli di "
        "nuovo.",
        "ERRORE");
    return false;
}

}  // namespace

// Opens with the total count, then adds a sentence for each group that is not empty, so a group
// with no files is never mentioned.
std::string interruptedSaveText(const InterruptedSave& cut) {
    std::string text =
        "L'ultimo salvataggio dei files è stato interrotto a metà: " + filesCount(cut.count()) + ".";
    if (!cut.newer.empty()) text += " Nuovi, già sostituiti: " + someNames(cut.newer) + ".";
    if (!cut.older.empty()) text += " Di prima, non ancora sostituiti: " + someNames(cut.older) + ".";
    if (!cut.unsure.empty()) text += " Non si sa se nuovi o di prima: " + someNames(cut.unsure) + ".";
    return text;
}

// The closing advice depends on previousKept: the old files can be put back, or the director is
// told to save again.
std::string interruptedSaveReport(const std::string& folder) {
    const InterruptedSave cut = interruptedSaveFiles(folder);
    if (cut.empty()) return "";
    return interruptedSaveText(cut) + (cut.previousKept
                                           ? " I file di prima sono conservati e si possono rimettere."
                                           : " Salvarli di nuovo.");
}

bool previousFilesKept(const std::string& folder) {
    return interruptedSaveFiles(folder).previousKept;
}

// finishCutMove runs before the folder is read, so the interruption found afterwards is the one
// still left after that step.
void settleInterruptedSave(Tournament& t, Dialogs& ui) {
    const std::string& folder = t.setup.tournamentFolder;
    finishCutMove(folder, ui);
    const InterruptedSave cut = interruptedSaveFiles(folder);
    if (cut.empty()) return;
    // The key joins the folder and the save's marker. The same interruption is told once, while
    // another folder or a new marker is told again.
    const std::string told = folder + "\n" + cut.marker;
    if (t.interruptionTold == told) return;
    // The key is recorded before the question is asked, so a question left unanswered (nullopt) is
    // not asked again for the same interruption.
    t.interruptionTold = told;
    const std::string text = interruptedSaveText(cut);
    if (cut.previousKept) {
        const std::optional<bool> back = ui.askToPutBack(
            text + " Rimettere i file di prima? Sì: tornano tutti come erano prima del salvataggio. No: " +
                (cut.finishable ? "il salvataggio viene completato con i files nuovi."
                                : "restano come sono, da salvare di nuovo."),
            "ATTENZIONE");
        if (!back) return;  // nobody to answer for the director: as they are
        // Yes puts the old files back. No finishes the save only when it can be finished, and
        // otherwise leaves the files as they are.
        if (*back) {
            putBackPreviousFiles(t, ui);
        } else if (cut.finishable) {
            finishCutSave(folder, ui);
        }
        return;
    }
    // With no old files kept there is nothing to ask: a save that can be finished is finished and
    // reported, and any other save is only reported.
    if (cut.finishable) {
        finishInterruptedSave(folder);
        ui.message(text + " Ora il salvataggio è completato.", "AVVISO");
        return;
    }
    ui.message(text + " Salvarli di nuovo.", "ATTENZIONE");
}

bool putBackPreviousFiles(Tournament& t, Dialogs& ui) {
    const std::string& folder = t.setup.tournamentFolder;
    const InterruptedSave cut = interruptedSaveFiles(folder);
    // With nothing kept, the NothingKept failure gives the message, and the folder is not touched.
    if (!cut.previousKept) {
        SaveFailure nothing;
        nothing.kind = SaveFailureKind::NothingKept;
        ui.message(saveFailureMessage(nothing), "ATTENZIONE");
        return false;
    }
    // The write permission is checked only once it is known there is something to put back.
    if (!mayWriteFolder(t, ui)) return false;
    const std::vector<std::string> names = allNames(cut);
    // The timestamped line names how many files are put back and the first few of them. It goes to
    // putBackPreviousSet along with the old set.
    const std::string line = localTimeText("%d/%m/%Y %H:%M:%S") +
                             "  Ripristino  rimessi i file di prima del salvataggio interrotto, " +
                             filesCount(names.size()) + ": " + someNames(names);
    SaveFailure failure;
    // An empty result from putBackPreviousSet is taken as the failure, and the reason is read from
    // failure.
    if (putBackPreviousSet(folder, {line}, failure).empty()) {
        ui.message(fileNotWrittenMessage(failure) + ": i file di prima non sono stati rimessi.", "ERRORE");
        return false;
    }
    // Clearing the key means a later interruption in this folder is told again, even if it has the
    // same marker.
    t.interruptionTold.clear();
    ui.message("Rimessi i file di prima del salvataggio interrotto: " + filesCount(names.size()) + " (" +
                   someNames(names) + ").",
               "AVVISO");
    return true;
}

}  // namespace tavolario
