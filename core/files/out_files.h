// The OUT files in which the table terminals record every board played
// (contract, result, declarer, lead, score, auction with the time of each
// call): the two readers, one per file mode, and the writers that save the
// result store back after manual entry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/file_set.h"
#include "core/files/file_source.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Reads OUT_T1.txt .. OUT_T<tables>.txt into the records of their tables,
// starting from movement (the IN files' reading) with no outcome and no
// auction. Nothing (after the message) when no file is there or a line is
// refused.
std::optional<LoadedResults> readOutFilesByTable(const LoadedResults& movement, FileSource& files,
                                                 Dialogs& ui);
// Reads OUT_1.txt .. OUT_<pairs>.txt, finding each line's record by table,
// board and pairs.
std::optional<LoadedResults> readOutFilesByPair(const LoadedResults& movement, FileSource& files,
                                                Dialogs& ui);
// Reads with the reader of the file mode: per table, or per pair.
std::optional<LoadedResults> readOutFiles(const LoadedResults& movement, bool perTable, FileSource& files,
                                          Dialogs& ui);

// Returns the OUT line (without line end) of the record at table index t.
std::string outLine(int table, const BoardResult& r);

// The files written beside the OUT files in the same set (the correction
// log of the results changed), by name and bytes.
using AlsoWritten = std::vector<std::pair<std::string, std::string>>;

// Returns the OUT files of the file mode as they are saved, name and bytes:
// OUT_T1.txt .. OUT_T<tables>.txt per table, OUT_1.txt .. OUT_<pairs>.txt per pair.
// Only the recorded results have a line: a result still to come stays
// out of the files, as it was before the save.
std::vector<std::pair<std::string, std::string>> outFileSet(const LoadedResults& loaded, bool perTable);

// Writes OUT_T1.txt .. OUT_T<tables>.txt and alsoWrite as one set; true when
// every file was written, otherwise no old file was replaced.
bool writeOutFilesByTable(const LoadedResults& loaded, const std::string& folder, Dialogs& ui,
                          const AlsoWritten& alsoWrite = {}, Disk& disk = realDisk());
// Writes OUT_1.txt .. OUT_<pairs>.txt and alsoWrite as one set.
bool writeOutFilesByPair(const LoadedResults& loaded, const std::string& folder, Dialogs& ui,
                         const AlsoWritten& alsoWrite = {}, Disk& disk = realDisk());
// Returns the names of the OUT files the writer of a file mode replaces.
std::vector<std::string> outFileNames(const LoadedResults& loaded, bool perTable);
// Writes with the writer of the file mode. A save of results that changed
// by hand passes the correction log's entry (correctionLogEntry) in
// alsoWrite, so that results and log are saved as one set.
bool writeOutFiles(const LoadedResults& loaded, const std::string& folder, bool perTable, Dialogs& ui,
                   const AlsoWritten& alsoWrite = {}, Disk& disk = realDisk());

// Decodes the auction part of an OUT line into an auction that starts at the
// dealer's seat; false (after "Errore nella lettura della licita") on a call
// that is not recognised, with the calls before it kept.
bool decodeAuction(const std::string& auctionPart, bool lineEndedAtScore, char dealer, Auction& auction,
                   Dialogs& ui);

}  // namespace tavolario
