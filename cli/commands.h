// The commands of tavolario-cli, each run on a fresh tournament state as a
// director would run them from the main window. Each returns the exit status.
#pragma once

#include <optional>
#include <string>

namespace tavolario::cli {

struct GenerateOptions {
    std::string kind;
    std::string tables;
    std::string boardsPerRound;
    std::optional<std::string> rounds;
    bool extendRounds = false;
    bool showTable = false;
    bool perTable = false;
    std::optional<std::string> folder;
};

// Generates a movement and, with a folder, saves its IN files there.
int runGenerate(const GenerateOptions& options);

// Reads the IN and OUT files of a folder as the ranking would, and prints
// every result with its auction.
int runCheck(const std::string& folder, bool perTable);

}  // namespace tavolario::cli
