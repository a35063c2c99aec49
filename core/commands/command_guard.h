// The boundary of every command: the conversion error of a number field ends
// the command with its own message box, and goes no further; and the warning
// of the commands that read a folder an interrupted save has left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/safe_file.h"
#include "core/state/conversion.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Shows the conversion error as its box does: the text with a full stop,
// under the application title.
inline void showConversionError(const ConversionError& error, Dialogs& ui) {
    ui.message(errorBoxText(error.what()), kApplicationTitle);
}

// Runs a command's body; a conversion error is shown and gives failed.
template <typename Result, typename Body>
Result guarded(Dialogs& ui, Result failed, Body body) {
    try {
        return body();
    } catch (const ConversionError& error) {
        showConversionError(error, ui);
        return failed;
    }
}

// Before the files of folder are read: finishes moving an earlier evening
// aside when that move was cut short, with a word, and warns when the last
// save there was interrupted, naming the files it may have left old or new.
inline void warnIfSaveInterrupted(const std::string& folder, Dialogs& ui) {
    // A writer at work is waited for (a while) first: one that dies meanwhile
    // leaves its marker, which is then named here.
    waitForSetRenames(folder);
    if (const std::optional<FinishedSetAside> finished = finishSetAside(folder))
        ui.message(finishedSetAsideMessage(*finished), finished->left.empty() ? "AVVISO" : "ERRORE");
    const std::vector<std::string> files = interruptedSave(folder);
    if (files.empty()) return;
    std::string names;
    for (const std::string& name : files)
        names += (names.empty() ? "" : ", ") + name;
    ui.message("L'ultimo salvataggio dei files è stato interrotto: " + names + ". Salvarli di nuovo.",
               "ATTENZIONE");
}

}  // namespace tavolario
