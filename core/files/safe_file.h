// Replacing a file so that a failure never leaves it half written: the new
// bytes go to a temporary file in the same folder, which is then renamed over
// the old one.
#pragma once

#include <string>

namespace tavolario {

// Writes bytes to path through a temporary file; returns false, leaving any
// old file as it was, when the file cannot be written or renamed.
bool replaceFileSafely(const std::string& path, const std::string& bytes);

// Reads a whole file as bytes; returns false when it cannot be opened.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace tavolario
