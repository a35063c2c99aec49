// A stand-in for the scoring terminals at the tables: it reads the IN files
// of a tournament folder and writes the OUT files as if every board had been
// played, deterministically for a given seed.
#pragma once

#include <cstdint>
#include <functional>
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
    int rounds = 0;         // only the first rounds played; 0: every round
    // Seconds a table takes for a round: each table sends its results one
    // round at a time, some tables a little quicker and some a little slower
    // than this; 0: every result at once.
    double pace = 0;
    // Told of every round a table sends while playing at a pace.
    std::function<void(int table, int round)> sent = {};
    // Asked while waiting at a pace: true ends the play where it stands.
    std::function<bool()> stopped = {};
};

// Random hands dealt with a seed: "Smazzate.pbn" is written and every table
// plays what the hands allow (the double dummy result of the board's par,
// with a small spread), analysed through the solver.
struct Dealing {
    uint32_t seed = 1;
    DoubleDummySolver& solver;
};

// Plays every board of the IN_T files (or those of the first rounds); false
// (after a message) when the IN files cannot be read or the OUT files cannot
// be written. At a pace, the OUT files are first written with no result and
// then again each time a table ends a round, until every table has played.
bool playTournament(const PlayOptions& options, Dialogs& ui, const Dealing* dealing = nullptr);

// Writes a Coppie.txt of sample names for pairs names.
bool writeSampleNames(const std::string& folder, int pairs, Dialogs& ui);

}  // namespace tavolario::sim
