// tavolario-cli session: an evening scripted line by line on one program
// state, the manual-entry steps of the windows included, so that tests and
// scripts drive what a director does without a display.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "commands.h"

namespace tavolario::cli {

// Splits a line into words as a shell does: blanks separate words, single
// and double quotes keep what they enclose together, a backslash takes the
// next character as it is. False when a quote is left open.
bool splitWords(const std::string& line, std::vector<std::string>& words);

// Runs every line of in on program (blank lines and lines starting with #
// are skipped); returns 0 when every line succeeded, 1 otherwise.
int runSession(std::istream& in, Program& program);

}  // namespace tavolario::cli
