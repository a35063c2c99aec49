// Reading a number field: the decimal conversion whose failure is the one
// error that abandons a whole command, and the helpers around it.
#pragma once

#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>

namespace tavolario {

// The application title, also the caption of the conversion error.
inline constexpr const char* kApplicationTitle = "TavolarioV22";

// Thrown when a number field does not hold a decimal integer; caught at the
// command boundary and shown with the application title as caption.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(const std::string& text);
    // The same error, told where the field was: "…: IN_T2.txt, riga 3".
    ConversionError(const ConversionError& error, const std::string& where);
};

// Converts leading blanks, an optional sign and decimal digits to a 32-bit
// integer; anything else (the empty text included) throws ConversionError.
int32_t toInt(const std::string& text);

// Returns true when text converts as toInt would, storing the value.
bool tryToInt(const std::string& text, int32_t& value);

// Returns the decimal text of n.
std::string text(int64_t n);

// Reduces a wider result to 32 bits the way 32-bit arithmetic wraps. The
// setup fields are 32-bit numbers, and a huge typed value (two billion
// tables) shows its doubled pairs wrapped, as it always has; computing in
// 64 bits and wrapping here gives that result without signed overflow.
int32_t wrap32(int64_t n);

// The text of an error box: a full stop is added when the last character
// sorts after ".". Error boxes close a sentence that ends in a letter or a
// digit, but leave one that already ends in a full stop, a quote or other
// punctuation as it is; the conversion message ends in a letter, so it is
// shown as "'x' is not a valid integer value.".
std::string errorBoxText(const std::string& message);

// Returns the local date and time now (or at a given time), written in a
// strftime format.
std::string localTimeText(const char* format);
std::string localTimeText(const char* format, std::time_t at);

}  // namespace tavolario
