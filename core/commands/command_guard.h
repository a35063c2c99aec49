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

// The warning that the last save in a folder was interrupted, naming the
// files it may have left old or new.
inline std::string interruptedSaveText(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& name : files)
        names += (names.empty() ? "" : ", ") + name;
    return "L'ultimo salvataggio dei files è stato interrotto: " + names + ". Salvarli di nuovo.";
}

// Before the files of folder are read: finishes moving an earlier evening
// aside when that move was cut short, with a word.
inline void finishCutMove(const std::string& folder, Dialogs& ui) {
    if (const std::optional<FinishedSetAside> finished = finishSetAside(folder))
        ui.message(finishedSetAsideMessage(*finished), finished->left.empty() ? "AVVISO" : "ERRORE");
}

// Before the files of folder are read by a command that does not go
// through readFolder (which names an interrupted save with its reading):
// finishes a cut move, and warns when the last save there was interrupted.
inline void warnIfSaveInterrupted(const std::string& folder, Dialogs& ui) {
    finishCutMove(folder, ui);
    const std::vector<std::string> files = interruptedSave(folder);
    if (!files.empty()) ui.message(interruptedSaveText(files), "ATTENZIONE");
}

}  // namespace tavolario
