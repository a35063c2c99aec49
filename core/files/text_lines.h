// Splitting the bytes of a text file into lines, and turning stored name
// bytes into text a screen can show.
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

// Returns true when bytes are valid UTF-8.
bool isValidUtf8(const std::string& bytes);

// Returns bytes as UTF-8 for display: unchanged when valid UTF-8, otherwise
// read as Windows-1252.
std::string toDisplayText(const std::string& bytes);

// Cuts text to at most width bytes without splitting a UTF-8 character, then
// pads it with spaces to width bytes.
std::string fitToWidth(const std::string& text, size_t width);

}  // namespace tavolario
