// Calls, contracts and leads as the table terminals write them (with suit
// symbols) and as the program shows them (Italian letters F, Q, C, P, SA).
#pragma once

#include <array>
#include <string>

namespace tavolario {

// Display texts of the call codes 0 .. 38 ("1F" .. "7SA", "PASS", "X", "XX", "--").
const std::array<std::string, 39>& callTexts();

// Returns the code of a call text, or kCallEnd (-1) when it is not a call.
int decodeCall(const std::string& text);

// Returns the call text of a code as the terminals write it (black suit symbols).
std::string encodeCall(int code);

struct DisplayedContract {
    std::string text;
    int result = -1;  // 1 for a contract with level and strain, -1 otherwise
};

// Returns the display text of a contract.
DisplayedContract contractForDisplay(const std::string& contract);

// Returns the display text of a contract with its tricks result after it when
// it is a contract: "=" for 0, then a signed result ("4C=", "4C+1", "3SA-2").
// The display text of anything else stands alone ("PASS", "---").
std::string contractWithResult(const std::string& contract, int result);

// Returns the display text of a lead, for example "K-P", or " --".
std::string leadForDisplay(const std::string& lead);

// Returns a declarer as the windows show it: "N", "E", "S", "O" (West
// written 'W' by some terminals); empty for none or an unknown one.
std::string declarerForDisplay(char declarer);

// The black suit symbols of clubs, diamonds, hearts and spades, as bytes.
const std::array<std::string, 4>& suitSymbols();

// Returns the suit 0 .. 3 (clubs .. spades) whose symbol, black or white,
// text holds at position, and its length in bytes; -1 when none is there.
int suitSymbolAt(const std::string& text, size_t position, size_t& length);

}  // namespace tavolario
