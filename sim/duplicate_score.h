// The duplicate scoring table of the Laws: the score of a contract from its
// level, strain, doubling, vulnerability and the tricks made.
#pragma once

namespace tavolario::sim {

enum class Doubling { None, Doubled, Redoubled };

struct Contract {
    int level = 1;   // 1 .. 7
    int strain = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades, 4 no trump
    Doubling doubling = Doubling::None;
};

// Returns the declaring side's score; result is tricks over (positive) or
// under (negative) the contract, 0 when made exactly.
int duplicateScore(const Contract& contract, bool vulnerable, int result);

}  // namespace tavolario::sim
