// A stand-in for the scoring terminals at the tables: it reads the IN files
// of a tournament folder and writes the OUT files as if every board had been
// played, deterministically for a given seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/dialogs.h"
#include "core/state/double_dummy.h"

namespace tavolario::sim {

struct PlayOptions {
    std::string folder;  // ends with the folder separator
    uint32_t seed = 1;
    bool perTable = false;  // OUT_T files; otherwise OUT_ files per pair
    bool names = false;     // also write a Coppie.txt of sample names
};

// Random hands dealt with a seed: "Smazzate.pbn" is written and every table
// plays what the hands allow (the double dummy result of the board's par,
// with a small spread), analysed through the solver.
struct Dealing {
    uint32_t seed = 1;
    DoubleDummySolver& solver;
};

// Plays every board of the IN_T files; false (after a message) when the IN
// files cannot be read or the OUT files cannot be written.
bool playTournament(const PlayOptions& options, Dialogs& ui, const Dealing* dealing = nullptr);

// Writes a Coppie.txt of sample names for pairs names.
bool writeSampleNames(const std::string& folder, int pairs, Dialogs& ui);

}  // namespace tavolario::sim
