// printf-style formatting into a string, for the reports' fixed layouts,
// the number texts the ranking shows, and the line ends of the text files
// the program writes.
#pragma once

#include <string>

namespace tavolario {

// Lets GCC and Clang check the arguments against the pattern; other
// compilers build without the check.
#if defined(__GNUC__) || defined(__clang__)
#define TAVOLARIO_PRINTF_FORMAT(pattern, first) __attribute__((format(printf, pattern, first)))
#else
#define TAVOLARIO_PRINTF_FORMAT(pattern, first)
#endif

// Returns the text that printf would write for pattern and arguments.
std::string format(const char* pattern, ...) TAVOLARIO_PRINTF_FORMAT(1, 2);

// Turns every line feed into carriage return and line feed.
std::string withCrLf(const std::string& text);

// The shortest decimal text of a float: 7 and 101 without decimals.
std::string shortestDecimal(float value);

// A float with two decimals, right-aligned in at least five characters ("%5.2f").
std::string twoDecimals(float value);

}  // namespace tavolario
