// Results typed by hand: the grid of every result listed by board, and the
// card that walks the results one at a time in scoring order. Both store into
// the result store and save it back as OUT files.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/commands/evening.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// The whole number a grid or editor cell shows, padded on the left with
// spaces; nothing for an empty cell or any other text.
std::optional<int> cellNumber(const std::string& cell);

// Returns true when the generated movement can be the one the records were
// read with: the same kind, tables, lines per table, boards and pairs.
bool sameMovement(const GeneratedMovement& m, const LoadedResults& loaded);

// Refills table, board and pairs of the loaded records from the generated
// movement when it is the movement that was read; otherwise no change.
void resultsFromMovement(const GeneratedMovement& m, LoadedResults& results);

// The card of a result as the walk shows it.
CardFields cardFields(const BoardResult& r);

// Checks every grid row that differs from the listing and, when all are
// sound and each typed score that differs from its contract's is confirmed
// ("Punteggio diverso dal contratto: …"), stores them into results (a copy
// of the evening's), whose sizes they keep. A refused row stores nothing at
// all; a row left as listed changes nothing.
GridSaveResult storeGridRows(const Tournament& t, LoadedResults& results, Dialogs& ui);

// Types value into a typed cell of a grid row (the points, contract,
// tricks, declarer or lead), as the grid and the session do. The row
// follows: a contract, tricks and declarer that read give the points from
// the scoring table; "p" as the contract, or points that leave no room for
// one (passed out, rest, an adjusted or assigned score), clear the contract
// cells. False when the row or column is not one that is typed.
bool typeGridCell(Tournament& t, size_t row, GridColumn column, const std::string& value);

// What the grid's dialog for a split or weighted score shows and takes:
// the row's place, then either the points of each line as each scored
// them, or up to four shares of North-South points.
struct SplitFields {
    std::string place;  // "Tavolo 3, board 7, coppie 3-104"
    bool weighted = false;
    std::string nsPoints;                                 // split: "620"
    std::string ewPoints;                                 // split: "-170"
    std::array<std::string, kMaxWeightedParts> percents;  // weighted: "70", "30"
    std::array<std::string, kMaxWeightedParts> points;    // weighted: "420", "450"
};

// The dialog's fields for a grid row, from its cell as typed (empty fields
// when it has none, a split score proposed).
SplitFields splitFields(const Tournament& t, size_t row);

// Types the dialog's fields into the row's cell, as splitScoreText writes
// them; fields all empty take the score away. False, after a message
// naming what is wrong, when they do not read (nothing changed).
bool typeSplitFields(Tournament& t, size_t row, const SplitFields& fields, Dialogs& ui);

// Returns true when a row's points are not the score its contract, tricks
// and declarer give on its board: the row the grid shows in amber, and
// whose save is confirmed first.
bool gridRowScoreDiffers(const Tournament& t, size_t row);

// "Salva" of the grid: stores the rows, writes the OUT files of the file
// mode and marks the results as needing a new reading. Nothing is stored
// when the files cannot be written: the folder is another program's, or
// another program changed them since they were read. Returns the outcome.
GridSaveResult saveGrid(Tournament& t, Dialogs& ui);

// "Leggi" of the grid: reloads the OUT files per table.
bool reloadGridFromTables(Tournament& t, Dialogs& ui);

// "Inizio": reads the IN files, then the OUT files of the file mode, and
// shows the first result of board 1; when they cannot be read, says so.
bool openCardEntry(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

// "Prossima": stores the card, saves the OUT files and shows the next result;
// false when the card matches no result, its points do not fit, or the OUT
// files could not be written (then the card stays, unstored, where it was).
bool saveCardAndAdvance(Tournament& t, Dialogs& ui);

// Where the card stands in the walk: "Scheda n di N".
struct CardPlace {
    int number = 0;  // from 1; 0 when the cursor is on no result
    int count = 0;   // the results walked
};
CardPlace cardPlace(const Tournament& t);

// Shows the card of a board at a table (both as typed) and walks on from
// there; false, after a message, when that table does not play that board.
bool showCardAt(Tournament& t, const std::string& boardText, const std::string& tableText, Dialogs& ui);

}  // namespace tavolario
