// The commands of manual entry and of the pair-names editor: the grid's
// "Salva" and "Leggi", the card's "Inizio" and "Prossima", "Input Coppie",
// and the editor's "Salva" and "Carica".
#pragma once

#include <string>

#include "core/commands/evening.h"
#include "core/commands/manual_entry.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Grid "Salva": stores the rows when all are sound and writes the OUT files
// of the file mode. Done when stored and written.
GridSaveResult saveGridEntry(Tournament& t, Dialogs& ui);

// Types value into a column of the grid row of board at table (the points,
// contract, tricks, declarer or lead), as a cell of the grid is typed, the
// row following as the grid's does; false when the grid has no such row
// or the column is not typed.
bool typeGridEntry(Tournament& t, int table, int board, GridColumn column, const std::string& value);

// The grid's "Punteggio diviso/ponderato...": the dialog's fields for the
// row of board at table (nothing when the grid has no such row), and the
// fields typed into that row's cell; false, after a message, when they do
// not read or the grid has no such row.
std::optional<SplitFields> splitEntryFields(const Tournament& t, int table, int board);
bool typeSplitEntry(Tournament& t, int table, int board, const SplitFields& fields, Dialogs& ui);

// Grid "Leggi": reloads the OUT files per table.
bool reloadGridEntry(Tournament& t, Dialogs& ui);

// Card "Inizio": reads the IN files and the OUT files of the file mode and
// shows the first result of board 1.
bool startCardEntry(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

// Card "Prossima": stores the card, saves the OUT files, shows the next result.
bool saveCardEntry(Tournament& t, Dialogs& ui);

// The card's "Vai": shows the card of the board at the table typed.
bool jumpToCard(Tournament& t, const std::string& board, const std::string& table, Dialogs& ui);

// "Input Coppie": numbers the rows of the pair-names editor.
void openPairNames(Tournament& t);

// Types a name into the pair-names editor's row of a pair number, the
// rows numbered first ("Input Coppie") when they are not there; false when
// no row holds that pair.
bool typePairName(Tournament& t, int pair, const std::string& name);

// Editor "Salva": writes the names to path (the save dialog's answer); the
// folder's own "Coppie.txt" only while the folder is this program's.
bool savePairNames(Tournament& t, const std::string& path, Dialogs& ui);

// Editor "Carica": loads the names from path (the open dialog's answer).
bool loadPairNames(Tournament& t, const std::string& path, Dialogs& ui);

// The editor's "Salva" and "Carica" asking their dialogs; "Salva" proposes "Coppie.txt".
bool savePairNames(Tournament& t, Dialogs& ui, SaveFileDialog& dialog);
bool loadPairNames(Tournament& t, Dialogs& ui, OpenFileDialog& dialog);

}  // namespace tavolario
