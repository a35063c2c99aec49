// The boundary of every command: the conversion error of a number field ends
// the command with its own message box, and goes no further.
#pragma once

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

}  // namespace tavolario
