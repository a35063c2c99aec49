// Splitting the bytes of a text file into lines, and joining lines into the
// bytes of a file.
#pragma once

#include <string>
#include <vector>

namespace tavolario {

struct SplitText {
    std::vector<std::string> lines;  // complete lines, without CR LF or LF
    bool unterminatedTail = false;   // the file ends with a line that has no line end
    std::string tail;                // that line
};

// Splits bytes at LF, dropping a CR just before it.
SplitText splitLines(const std::string& bytes);

// Joins lines into file bytes, each ended by CR LF on every platform.
std::string joinCrLfLines(const std::vector<std::string>& lines);

}  // namespace tavolario
