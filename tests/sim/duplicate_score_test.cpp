/*
 * Checks duplicateScore against scores fixed by the laws of duplicate bridge. Each case gives a
 * contract, its vulnerability and the result as tricks over (positive) or under (negative) the
 * contract, with the score the declaring side earns.
 */
#include "sim/duplicate_score.h"

#include <gtest/gtest.h>

namespace tavolario::sim {
namespace {

TEST(DuplicateScore, KnownScoresOfTheLaws) {
    struct Case {
        Contract contract;
        bool vulnerable;
        int result;
        int score;
    };
    const Doubling N = Doubling::None, X = Doubling::Doubled, XX = Doubling::Redoubled;
    // A doubled case traced: two of a strain worth 30 a trick, doubled, not vulnerable, made
    // exactly gives 2 × 30 × 2 = 120 trick points, a 300 game bonus and 50 for the double, 470.
    // One overtrick adds 100 doubled, giving 570.
    const Case cases[] = {
        {{4, 3, N}, true, 0, 620},    {{3, 4, N}, false, 1, 430},    {{1, 4, X}, true, -3, -800},
        {{7, 4, XX}, true, 0, 2980},  {{2, 2, N}, false, 0, 110},    {{1, 0, N}, false, 2, 110},
        {{5, 1, N}, true, 0, 600},    {{6, 3, N}, false, 0, 980},    {{7, 0, N}, true, 0, 2140},
        {{2, 3, X}, false, 0, 470},   {{2, 3, X}, false, 1, 570},    {{3, 4, N}, true, -2, -200},
        {{4, 3, X}, false, -4, -800}, {{4, 3, XX}, false, -1, -200}, {{1, 4, XX}, true, 0, 760},
        {{1, 0, XX}, true, 0, 230},   {{3, 4, X}, true, 1, 950},
    };
    for (const Case& c : cases) {
        // The case array has no names, so the streamed level, strain and result are what identify
        // a failing case.
        EXPECT_EQ(duplicateScore(c.contract, c.vulnerable, c.result), c.score)
            << c.contract.level << " " << c.contract.strain << " " << c.result;
    }
}

}  // namespace
}  // namespace tavolario::sim
