// Replacing a file so that a failure never leaves it half written: the new
// bytes go to a temporary file in the same folder, which is then renamed over
// the old one.
#pragma once

#include <fstream>
#include <string>

namespace tavolario {

// Writes bytes to path through a temporary file; returns false, leaving any
// old file as it was, when the file cannot be written or renamed.
bool replaceFileSafely(const std::string& path, const std::string& bytes);

// Opens a file for reading as bytes; returns false when it is missing, is a
// folder or cannot be opened.
bool openForReading(const std::string& path, std::ifstream& in);

}  // namespace tavolario
