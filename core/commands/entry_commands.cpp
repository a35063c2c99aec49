// Manual entry and pair-names commands, each inside the command boundary.
#include "core/commands/entry_commands.h"

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/commands/manual_entry.h"
#include "core/commands/save_recovery.h"
#include "core/files/file_source.h"
#include "core/files/pair_names.h"
#include "core/state/system_path.h"

namespace tavolario {

GridSaveResult saveGridEntry(Tournament& t, Dialogs& ui) {
    // A conversion error shows its box and gives a default-built GridSaveResult.
    return guarded(ui, GridSaveResult{}, [&] { return saveGrid(t, ui); });
}

bool typeGridEntry(Tournament& t, int table, int board, GridColumn column, const std::string& value) {
    // Row 0 is never searched; the first row matching both board and table takes the value, and
    // any later row with the same pair of numbers is never reached.
    for (size_t row = 1; row < t.edit.gridRows.size(); ++row) {
        const GridRow& cells = t.edit.gridRows[row];
        if (cellNumber(cells[kGridBoard]) != board || cellNumber(cells[kGridTable]) != table) continue;
        return typeGridCell(t, row, column, value);
    }
    return false;
}

namespace {

// The grid row of board at table; 0 when the grid has none.
size_t gridRowOf(const Tournament& t, int table, int board) {
    for (size_t row = 1; row < t.edit.gridRows.size(); ++row) {
        const GridRow& cells = t.edit.gridRows[row];
        if (cellNumber(cells[kGridBoard]) == board && cellNumber(cells[kGridTable]) == table) return row;
    }
    // 0 can stand for "none" because the search starts at row 1.
    return 0;
}

}  // namespace

std::optional<SplitFields> splitEntryFields(const Tournament& t, int table, int board) {
    const size_t row = gridRowOf(t, table, board);
    if (row == 0) return std::nullopt;
    return splitFields(t, row);
}

bool typeSplitEntry(Tournament& t, int table, int board, const SplitFields& fields, Dialogs& ui) {
    const size_t row = gridRowOf(t, table, board);
    // Unlike splitEntryFields, this reports the missing row itself, in a message.
    if (row == 0) {
        ui.message(
            "La griglia non ha il board " + std::to_string(board) + " al tavolo " + std::to_string(table),
            "ATTENZIONE");
        return false;
    }
    SplitFields typed = fields;
    // The place always comes from the row's own fields, whatever the caller put in fields.place.
    typed.place = splitFields(t, row).place;
    return typeSplitFields(t, row, typed, ui);
}

bool typePairName(Tournament& t, int pair, const std::string& name) {
    // Fewer than two rows means the editor has not been numbered yet, so it is numbered first.
    if (t.edit.pairEditorRows.size() < 2) openPairNames(t);
    for (size_t row = 1; row < t.edit.pairEditorRows.size(); ++row) {
        // Column 0 holds the pair number and column 1 the name; the first matching row takes the
        // name.
        if (cellNumber(t.edit.pairEditorRows[row][0]) != pair) continue;
        t.edit.pairEditorRows[row][1] = name;
        return true;
    }
    return false;
}

bool reloadGridEntry(Tournament& t, Dialogs& ui) {
    // A save cut short is settled before the reading, outside the guard, so a conversion error in
    // the reading cannot skip it.
    settleInterruptedSave(t, ui);
    return guarded(ui, false, [&] { return reloadGridFromTables(t, ui); });
}

bool startCardEntry(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    // A move of an earlier evening left half done is finished before the card reads the folder.
    finishCutMove(t.setup.tournamentFolder, ui);
    return guarded(ui, false, [&] { return openCardEntry(t, ui, prepared); });
}

bool saveCardEntry(Tournament& t, Dialogs& ui) {
    return guarded(ui, false, [&] { return saveCardAndAdvance(t, ui); });
}

bool jumpToCard(Tournament& t, const std::string& board, const std::string& table, Dialogs& ui) {
    return guarded(ui, false, [&] { return showCardAt(t, board, table, ui); });
}

void openPairNames(Tournament& t) {
    // When nothing was unsaved, the new numbering counts as saved too, so numbering alone raises
    // no save question; unsaved typing keeps the old saved copy, so the question stays.
    const bool saved = t.edit.pairEditorRows == t.edit.pairEditorSaved;
    t.edit.pairEditorRows = pairNumberRows(t);
    if (saved) t.edit.pairEditorSaved = t.edit.pairEditorRows;
}

bool savePairNames(Tournament& t, const std::string& path, Dialogs& ui) {
    // An empty path gives false with no message.
    if (path.empty()) return false;
    // The names file of the tournament folder is the folder's: saved only
    // while the folder is this program's, and only over what was read.
    const bool folderNames = samePath(path, t.setup.tournamentFolder + "Coppie.txt");
    // Ownership is checked before the stamps, and either one refusing stops the save before
    // anything is written.
    if (folderNames && (!mayWriteFolder(t, ui) || !unchangedSinceRead(t, {"Coppie.txt"}, ui))) return false;
    if (!savePairEditor(t, path, ui)) return false;
    // The saved copy now matches, so no question about unsaved names is asked.
    t.edit.pairEditorSaved = t.edit.pairEditorRows;
    if (folderNames) {
        // The new stamp of the file just written goes into the evening, so the next
        // unchangedSinceRead does not take this program's own write for another program's change.
        t.evening = changedEvening(t, [&](Evening& e) {
            e.stamps["Coppie.txt"] = stampOfFile(t.setup.tournamentFolder + "Coppie.txt");
        });
    }
    return true;
}

bool loadPairNames(Tournament& t, const std::string& path, Dialogs& ui) {
    const bool folderNames = samePath(path, t.setup.tournamentFolder + kPairNamesFile);
    std::optional<std::vector<PairEditorRow>> rows =
        loadPairEditor(t, path, ui, folderNames ? Links::Refused : Links::Followed);
    // On a failed load the editor's rows stay as they were.
    if (!rows) return false;
    t.edit.pairEditorRows = std::move(*rows);
    // Loaded rows count as saved, so loading raises no save question.
    t.edit.pairEditorSaved = t.edit.pairEditorRows;
    return true;
}

bool savePairNames(Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    // The dialog proposes the tournament folder and Coppie.txt; the chosen path still passes the
    // folder checks of the path overload.
    return savePairNames(t, dialog.chooseFile({t.setup.tournamentFolder, "Coppie.txt"}), ui);
}

bool loadPairNames(Tournament& t, Dialogs& ui, OpenFileDialog& dialog) {
    return loadPairNames(t, dialog.chooseFileToOpen(), ui);
}

}  // namespace tavolario
