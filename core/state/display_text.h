// Turning stored bytes (names, contracts) into text a screen can show: the
// files hold UTF-8 or Windows-1252, and a name is kept in a fixed width.
#pragma once

#include <cstddef>
#include <string>

namespace tavolario {

// Returns true when bytes are valid UTF-8.
bool isValidUtf8(const std::string& bytes);

// Returns bytes as UTF-8 for display: unchanged when valid UTF-8, otherwise
// read as Windows-1252.
std::string toDisplayText(const std::string& bytes);

// Cuts text to at most width bytes without splitting a UTF-8 character, then
// pads it with spaces to width bytes.
std::string fitToWidth(const std::string& text, size_t width);

// Returns text as a field of width characters, as printf's "%*.*s" makes one
// of bytes: cut to its first width characters, then padded on the left. A
// name in UTF-8 counts its characters, not its bytes, so that the columns
// after it stay in line; any other text counts bytes, one per character.
std::string characterField(const std::string& text, size_t width);

// Returns text without the spaces that pad it on either side.
std::string trimmed(const std::string& text);

// "1 coppia", "2 coppie": the count with the words of one or of many.
std::string countOf(size_t count, const std::string& one, const std::string& many);

// Returns how many characters the UTF-8 text shows.
size_t displayWidth(const std::string& text);

}  // namespace tavolario
