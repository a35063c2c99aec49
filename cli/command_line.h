// Parsing and running one command of tavolario-cli on the program's state.
#pragma once

#include <string>
#include <vector>

#include "commands.h"

namespace tavolario::cli {

// Runs the subcommand and options in words (the program's arguments without
// its name, or a session line); returns the exit status: 2 for a usage
// error. In a session, --folder may be left out: the current folder is used.
int runWords(std::vector<std::string> words, Program& program, bool inSession);

}  // namespace tavolario::cli
