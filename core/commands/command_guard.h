// The boundary of every command: the conversion error of a number field ends
// the command with its own message box, and goes no further; and the words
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

// The words for what an interrupted save left: how many files, which new
// and which as before, the first five of each.
std::string interruptedSaveText(const InterruptedSave& cut);

// Before the files of folder are read: finishes moving an earlier evening
// aside when that move was cut short, with a word.
inline void finishCutMove(const std::string& folder, Dialogs& ui) {
    if (const std::optional<FinishedSetAside> finished = finishSetAside(folder))
        ui.message(finishedSetAsideMessage(*finished), finished->left.empty() ? "AVVISO" : "ERRORE");
}

}  // namespace tavolario
