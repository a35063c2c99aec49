// Contract points, overtricks, undertricks, game, slam and insult bonuses.
#include "sim/duplicate_score.h"

namespace tavolario::sim {
namespace {

// Undoubled 1, doubled 2, redoubled 4.
int multiplier(Doubling d) {
    return d == Doubling::None ? 1 : d == Doubling::Doubled ? 2 : 4;
}

int contractPoints(const Contract& c) {
    // Minors score 20 a trick, majors 30. No trump scores 40 for the first trick and 30 after it,
    // so 3NT is 100.
    const int perTrick = c.strain <= 1 ? 20 : 30;
    const int base = c.strain == 4 ? 40 + 30 * (c.level - 1) : perTrick * c.level;
    return base * multiplier(c.doubling);
}

int undertricks(const Contract& c, bool vulnerable, int down) {
    // Undoubled: 50 a trick, or 100 vulnerable.
    if (c.doubling == Doubling::None) return down * (vulnerable ? 100 : 50);
    int penalty = 0;
    for (int trick = 1; trick <= down; ++trick) {
        if (vulnerable)
            penalty += trick == 1 ? 200 : 300;
        else
            penalty += trick == 1 ? 100 : trick <= 3 ? 200 : 300;
    }
    return c.doubling == Doubling::Redoubled ? 2 * penalty : penalty;
}

}  // namespace

int duplicateScore(const Contract& c, bool vulnerable, int result) {
    // Negative results score only the undertricks, as a loss.
    if (result < 0) return -undertricks(c, vulnerable, -result);
    const int points = contractPoints(c);
    int score = points;
    // A game bonus when the contract points, after doubling, reach 100; 2 spades doubled makes 120
    // and gets it. Otherwise the partscore bonus is 50.
    score += points >= 100 ? (vulnerable ? 500 : 300) : 50;
    if (c.level == 6) score += vulnerable ? 750 : 500;
    if (c.level == 7) score += vulnerable ? 1500 : 1000;
    if (c.doubling == Doubling::Doubled) score += 50;
    if (c.doubling == Doubling::Redoubled) score += 100;
    const int trickValue = c.strain <= 1 ? 20 : 30;
    // Undoubled overtricks count at trick value; doubled ones count at 100 or 200 each, twice that
    // redoubled.
    if (c.doubling == Doubling::None)
        score += result * trickValue;
    else
        score += result * (vulnerable ? 200 : 100) * (c.doubling == Doubling::Redoubled ? 2 : 1);
    return score;
}

}  // namespace tavolario::sim
