// The log of corrections: "Correzioni.txt" in the tournament folder, one
// line per result changed by hand, appended at each save and never rewritten.
#pragma once

#include <string>
#include <vector>

#include "core/files/safe_file.h"
#include "core/state/dialogs.h"

namespace tavolario {

inline constexpr const char* kCorrectionsFile = "Correzioni.txt";

// Adds lines at the end of the log in folder (which ends with its
// separator), written safely like every
// file. False, after a message, when the log could not be read or written:
// the corrections themselves were saved already.
bool appendCorrections(const std::string& folder, const std::vector<std::string>& lines, Dialogs& ui,
                       Disk& disk = realDisk());

// The lines of the folder's log; none when there is no log.
std::vector<std::string> readCorrections(const std::string& folder);

}  // namespace tavolario
