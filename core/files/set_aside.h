// Moving an earlier evening aside: the files of the evening go whole into a
// subfolder ("Precedente-20261213-201530"), under the rename lock and with a
// marker that names the subfolder and the files, so that a move cut short
// is finished by the next reading and never leaves the evening split.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/disk.h"
#include "core/files/file_set.h"
#include "core/files/rename_lock.h"

namespace tavolario {

// Returns every file of the evening in folder, regular files only, in name order.
std::vector<std::string> eveningFilesIn(const std::string& folder);

// Returns the exchange files in folder (whatever stands at their names), in name order.
std::vector<std::string> exchangeFilesIn(const std::string& folder);

// Moves the files names of folder into its new subfolder sub (a plain name,
// created here; it must not be there). The marker is written first; a
// failure before any move, or one whose moves could all be undone, leaves
// every file where it was. Returns the failure, of kind None when done.
SaveFailure setAside(const std::string& folder, const std::vector<std::string>& names, const std::string& sub,
                     Disk& disk = realDisk(), RenameLockTimes times = {});

// The same, true when done.
bool moveIntoSubfolder(const std::string& folder, const std::vector<std::string>& names,
                       const std::string& sub);

// What finishing a move cut short did.
struct FinishedSetAside {
    std::string sub;  // the subfolder of the earlier evening; empty when the marker is not valid
    std::vector<std::string> moved;  // the files moved now
    std::vector<std::string> left;   // the files that could not be moved: the marker stays
    SaveFailure failure;             // the rename lock, when it could not be taken: nothing was done
};

// When a move of an earlier evening was cut short (its marker is there and
// no live writer holds the rename lock), moves the files it names that are
// still in folder into its subfolder and removes the marker. Nothing when
// no move was cut short.
std::optional<FinishedSetAside> finishSetAside(const std::string& folder, Disk& disk = realDisk(),
                                               RenameLockTimes times = {});

// The message that says what finishing a cut move did, in Italian.
std::string finishedSetAsideMessage(const FinishedSetAside& finished);

}  // namespace tavolario
