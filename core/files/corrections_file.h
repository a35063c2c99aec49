// The log of corrections: "Correzioni.txt" in the tournament folder, one
// line per result changed by hand, added to at each save and never cut.
// The lines of a save go into the same set as the OUT files they describe,
// so that a save cut short leaves either both old or both new.
#pragma once

#include <string>
#include <vector>

#include "core/files/disk.h"
#include "core/files/folder_layout.h"
#include "core/state/dialogs.h"

namespace tavolario {

// The folder's log as read.
struct CorrectionLog {
    FileRead read = FileRead::Missing;  // Read, Missing, or why it was not read
    std::string bytes;                  // the log's bytes, when read
    std::vector<std::string> lines;     // its lines that are not empty
    std::string problem;                // the message when the log is there but was not read
};

// Reads the folder's log (folder ends with its separator), never through a
// link; a log that is there but cannot be read is told apart from none.
CorrectionLog readCorrectionLog(const std::string& folder, Disk& disk = realDisk());

// The lines of the folder's log; none when there is no log or it could not
// be read (readCorrectionLog tells the two apart).
std::vector<std::string> readCorrections(const std::string& folder);

// Returns true for a line of the log about the folder rather than the
// results (a folder taken over from another machine, the files of an
// interrupted save put back): the published page leaves them out.
bool isFolderNote(const std::string& line);

// Returns the log's bytes with lines added at the end, each ended by CR LF;
// a last line left without its end gets one first.
std::string withLinesAppended(const std::string& existingBytes, const std::vector<std::string>& lines);

// Returns the log's entry for the set of a save that adds lines: its name
// and new bytes, to be written with the OUT files. False, with the message
// in problem, when the log is there but cannot be read: it must not be
// replaced, and the save must not go ahead with it.
bool correctionLogEntry(const std::string& folder, const std::vector<std::string>& lines,
                        std::vector<std::pair<std::string, std::string>>& set, std::string& problem,
                        Disk& disk = realDisk());

// Adds lines at the end of the log in folder on its own, written safely like
// every file. False, after a message, when the log could not be read or
// written. A save of results adds its lines to its own set instead
// (correctionLogEntry), so that results and log are saved together.
bool appendCorrections(const std::string& folder, const std::vector<std::string>& lines, Dialogs& ui,
                       Disk& disk = realDisk());

}  // namespace tavolario
