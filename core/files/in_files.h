// The IN files that tell the table terminals, board by board, who plays
// where, with dealer and vulnerability: writing them from the movement, and
// reading the per-table ones back into a loaded tournament.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/file_set.h"
#include "core/files/file_source.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Returns the dealer letter of a board: N, E, S or W.
char dealerOf(int board);
// Returns "true" or "false": whether North-South or East-West are vulnerable on a board.
std::string nsVulnerableOf(int board);
std::string ewVulnerableOf(int board);

// Returns the IN line (without line end) of one movement entry at table index t.
std::string inLine(int table, const MovementEntry& entry);

// Returns the lines of table index t's IN_T file, in slot order.
std::vector<std::string> inFileLines(const GeneratedMovement& m, int table);

// Returns the IN files of the movement as they are saved, name and bytes:
// one per table and, with pairFiles, one per pair.
std::vector<std::pair<std::string, std::string>> inFileSet(const GeneratedMovement& m, bool pairFiles);

// Writes IN_T1.txt .. IN_T<tables>.txt and, with pairFiles, IN_1.txt ..
// IN_<pairs>.txt, as one set: true when every file was written; otherwise
// "Apertura file: PATH (REASON)" and no old file replaced. Refused with "Torneo non
// generato" while no movement was generated.
// The files of with (the evening's settings) go in the same set.
bool writeInFiles(const GeneratedMovement& m, const std::string& folder, bool pairFiles, Dialogs& ui,
                  Disk& disk = realDisk(), const std::vector<std::pair<std::string, std::string>>& with = {});

// Copies the next field of a line (up to a comma, a line feed or the end)
// into out and returns the position after the character that ended it.
size_t nextField(const std::string& line, size_t cursor, std::string& out);

// Reads the per-table IN files IN_T1.txt, IN_T2.txt, ... up to the first
// one missing: the movement they hold, with its sizes, and no outcome.
// Nothing (after the message) when they cannot be read; a missing IN_T1.txt
// is said as a problem of kind Missing ("Apertura file IN: PATH (non
// esiste)"), which a command may fold into its own message. A number field
// that is not a number throws ConversionError naming the file and line.
std::optional<LoadedResults> readInFiles(FileSource& files, Dialogs& ui);

}  // namespace tavolario
