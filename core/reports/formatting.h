// printf-style formatting into a string, for the reports' fixed layouts,
// and the line ends of the text files the program writes.
#pragma once

#include <string>

namespace tavolario {

// Returns the text that printf would write for pattern and arguments.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Turns every line feed into carriage return and line feed.
std::string withCrLf(const std::string& text);

}  // namespace tavolario
