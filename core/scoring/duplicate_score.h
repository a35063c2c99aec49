// The duplicate scoring table of the Laws: the score of a contract from its
// level, strain, doubling, vulnerability and the tricks made; and the check
// of every played result's written score against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/tournament.h"

namespace tavolario {

enum class Doubling { None, Doubled, Redoubled };

struct Contract {
    int level = 1;   // 1 .. 7
    int strain = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades, 4 no trump
    Doubling doubling = Doubling::None;
};

// Returns the declaring side's score; result is tricks over (positive) or
// under (negative) the contract, 0 when made exactly.
int duplicateScore(const Contract& contract, bool vulnerable, int result);

// The files' text of a contract: level, "NT" or the black suit symbol, "X" or "XX".
std::string contractText(const Contract& contract);

// Reads a contract as the OUT files write it ("4♠", "3NT", "2♥X", "6♦XX");
// nothing for any other text (passed out, none, typed by hand).
std::optional<Contract> contractOf(const std::string& text);

// A played result whose written score is not the one its contract, result,
// declarer and vulnerability give.
struct ScoreMismatch {
    int table = 0;  // from 1
    int board = 0;
    int nsPair = 0;
    int ewPair = 0;
    std::string contract;
    int result = 0;
    int written = 0;   // North-South points as written
    int expected = 0;  // North-South points the scoring table gives
};

// Returns every played result of the loaded tournament whose score differs
// from its contract's, table by table and line by line.
std::vector<ScoreMismatch> scoreMismatches(const LoadedResults& loaded);

// "tavolo 1, board 3, coppie 2-103: 4♠= scritto 450, atteso 420".
std::string mismatchText(const ScoreMismatch& m);

}  // namespace tavolario
