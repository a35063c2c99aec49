// A stand-in for the scoring terminals at the tables: it reads the IN files
// of a tournament folder and writes the OUT files as if every board had been
// played, deterministically for a given seed.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/dialogs.h"

namespace tavolario::sim {

struct PlayOptions {
    std::string folder;  // ends with the folder separator
    uint32_t seed = 1;
    bool perTable = false;  // OUT_T files; otherwise OUT_ files per pair
    bool names = false;     // also write a Coppie.txt of sample names
};

// Plays every board of the IN_T files; false (after a message) when the IN
// files cannot be read or the OUT files cannot be written.
bool playTournament(const PlayOptions& options, Dialogs& ui);

// Writes a Coppie.txt of sample names for pairs names.
bool writeSampleNames(const std::string& folder, int pairs, Dialogs& ui);

}  // namespace tavolario::sim
