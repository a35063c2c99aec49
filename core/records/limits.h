// The capacities of the stores, shared by the movement, the result store,
// the score tables and the auctions, and the texts of the messages that
// refuse what does not fit.
#pragma once

#include <string>

namespace tavolario {

// The base limits.
inline constexpr int kMaxTables = 24;      // most tables a movement may have
inline constexpr int kSlotsPerTable = 49;  // board slots or result lines per table
inline constexpr size_t kNameWidth = 40;   // bytes of a stored pair name

// What follows from them.
inline constexpr int kTableRows = kMaxTables + 1;       // the tables and one spare row, for a file too many
inline constexpr int kMaxBoards = kSlotsPerTable;       // a table may play every board once: numbers 1 .. 49
inline constexpr int kMaxPairIndexes = 2 * kTableRows;  // two pairs a table row: indexes 0 .. 49

// "Massimo 24 tavoli": a movement with more tables than the stores hold.
inline std::string tooManyTablesMessage() {
    return "Massimo " + std::to_string(kMaxTables) + " tavoli";
}

// "Massimo 49 boards per tavolo": more board slots than a table row holds.
inline std::string tooManyBoardsMessage() {
    return "Massimo " + std::to_string(kSlotsPerTable) + " boards per tavolo";
}

// A folder with more IN_T files than the stores have table rows: names the
// first file too many.
inline std::string tooManyTableFilesMessage(const std::string& file) {
    return "Massimo " + std::to_string(kTableRows) + " tavoli: troppi files IN_T (" + file + ")";
}

}  // namespace tavolario
