// tavolario-cli: the command-line front end that runs every step of a
// tournament on the same core as the windows, one command per run or a
// whole evening as a session.
#include <string>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    tavolario::cli::Program program;
    return tavolario::cli::runWords(std::move(words), program, false);
}
