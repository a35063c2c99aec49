// Manual entry and pair-names commands, each inside the command boundary.
#include "core/commands/entry_commands.h"

#include "core/commands/command_guard.h"
#include "core/files/manual_entry.h"
#include "core/files/pair_names.h"

namespace tavolario {

GridSaveResult saveGridEntry(Tournament& t, Dialogs& ui) {
    return guarded(ui, GridSaveResult{}, [&] { return saveGrid(t, ui); });
}

bool reloadGridEntry(Tournament& t, Dialogs& ui) {
    warnIfSaveInterrupted(t.setup.tournamentFolder, ui);
    return guarded(ui, false, [&] { return reloadGridFromTables(t, ui); });
}

bool startCardEntry(Tournament& t, Dialogs& ui) {
    warnIfSaveInterrupted(t.setup.tournamentFolder, ui);
    return guarded(ui, false, [&] { return openCardEntry(t, ui); });
}

bool saveCardEntry(Tournament& t, Dialogs& ui) {
    return guarded(ui, false, [&] { return saveCardAndAdvance(t, ui); });
}

void openPairNames(Tournament& t) {
    showPairNumbers(t);
}

bool savePairNames(const Tournament& t, const std::string& path, Dialogs& ui) {
    return savePairEditor(t, path, ui);
}

bool loadPairNames(Tournament& t, const std::string& path, Dialogs& ui) {
    return loadPairEditor(t, path, ui);
}

bool savePairNames(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    return savePairEditor(t, dialog.chooseFile("Coppie.txt"), ui);
}

bool loadPairNames(Tournament& t, Dialogs& ui, OpenFileDialog& dialog) {
    return loadPairEditor(t, dialog.chooseFileToOpen(), ui);
}

}  // namespace tavolario
