// What the director types for a result: contract, tricks over or under,
// declarer and lead, read in the forms a director uses and turned into the
// texts the OUT files write; and the North-South score they give.
#pragma once

#include <optional>
#include <string>

namespace tavolario {

// A contract typed by hand: the files' own form ("4♠X", "3NT") or letters,
// Italian (F, Q, C, P, SA) or English (D, H, S, NT); upper or lower case.
// Returns the files' form, or nothing when the text is no contract.
std::optional<std::string> typedContract(const std::string& text);

// Returns true for the texts that say the board was passed out: "p",
// "pass", "Tutti Pass" in any case.
bool typedPassedOut(const std::string& text);

// Tricks over or under: "0", "=", "1", "+1", "-2". Nothing for any other
// text or one outside what the contract can make (from -(6 + level) to
// 7 - level) when the contract is known.
std::optional<int> typedTricks(const std::string& text, const std::string& contract);

// The declarer's seat: N, E, S, O or W, upper or lower case; as typed, in capitals.
std::optional<char> typedDeclarer(const std::string& text);

// A lead: rank (A K Q J T 10 9 .. 2) and suit, symbol or letter, in either
// order; returns the files' form, rank then black suit symbol ("K♥").
std::optional<std::string> typedLead(const std::string& text);

// The North-South score of a contract in the files' form made with tricks
// over or under by declarer on board, the board number deciding the
// vulnerability; nothing when the contract, declarer or tricks cannot be scored.
std::optional<int> nsScoreOf(const std::string& contract, int tricks, char declarer, int board);

}  // namespace tavolario
