/*
 * Checks duplicate scoring in three ways. First, the score of a contract given its vulnerability
 * and its result. Second, reading contract text as the result files write it. Third, scanning
 * loaded results for written scores that disagree with the score their contract and result give.
 * The result is 0 for made exactly, positive for overtricks and negative for tricks down. Strain
 * runs 0 for clubs up to 4 for no trump, as "3NT" reading as strain 4 shows.
 */
#include "core/scoring/duplicate_score.h"

#include <gtest/gtest.h>

#include <optional>

namespace tavolario {
namespace {

TEST(DuplicateScore, KnownScoresOfTheLaws) {
    struct Case {
        Contract contract;
        bool vulnerable;
        int result;
        int score;
    };
    const Doubling N = Doubling::None, X = Doubling::Doubled, XX = Doubling::Redoubled;
    // Worked cases: 4 spades vulnerable made gives 4×30 + 500 = 620. 1NT doubled vulnerable three
    // down gives 200 + 300 + 300 = 800 against. 2 spades doubled not vulnerable made gives 120 +
    // 50 + 300 = 470.
    const Case cases[] = {
        {{4, 3, N}, true, 0, 620},    {{3, 4, N}, false, 1, 430},    {{1, 4, X}, true, -3, -800},
        {{7, 4, XX}, true, 0, 2980},  {{2, 2, N}, false, 0, 110},    {{1, 0, N}, false, 2, 110},
        {{5, 1, N}, true, 0, 600},    {{6, 3, N}, false, 0, 980},    {{7, 0, N}, true, 0, 2140},
        {{2, 3, X}, false, 0, 470},   {{2, 3, X}, false, 1, 570},    {{3, 4, N}, true, -2, -200},
        {{4, 3, X}, false, -4, -800}, {{4, 3, XX}, false, -1, -200}, {{1, 4, XX}, true, 0, 760},
        {{1, 0, XX}, true, 0, 230},   {{3, 4, X}, true, 1, 950},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(duplicateScore(c.contract, c.vulnerable, c.result), c.score)
            << c.contract.level << " " << c.contract.strain << " " << c.result;
    }
}

TEST(DuplicateScore, ContractsAreReadAsTheFilesWriteThem) {
    struct Case {
        const char* text;
        bool read;
        Contract contract;
    };
    const Doubling N = Doubling::None, X = Doubling::Doubled, XX = Doubling::Redoubled;
    // A level above 7, three doubling marks, a passed-out board, an empty string and "*" all fail
    // to read.
    const Case cases[] = {
        {"4\xE2\x99\xA0", true, {4, 3, N}},
        {"3NT", true, {3, 4, N}},
        {"2\xE2\x99\xA5X", true, {2, 2, X}},
        {"6\xE2\x99\xA6XX", true, {6, 1, XX}},
        {"1\xE2\x99\xA7", true, {1, 0, N}},
        {"Tutti Pass", false, {}},
        {"", false, {}},
        {"*", false, {}},
        {"8NT", false, {}},
        {"3NTXXX", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<Contract> read = contractOf(c.text);
        ASSERT_EQ(read.has_value(), c.read) << c.text;
        if (!read) continue;
        EXPECT_EQ(read->level, c.contract.level) << c.text;
        EXPECT_EQ(read->strain, c.contract.strain) << c.text;
        EXPECT_EQ(read->doubling, c.contract.doubling) << c.text;
    }
}

TEST(DuplicateScore, EveryPlayedResultIsCheckedAgainstItsContract) {
    LoadedResults loaded;
    loaded.size = {2, 4, 1, 1, 2, 2};
    // `nsVulnerable` and `ewVulnerable` are text, not bools. East-West is vulnerable in every
    // result this lambda builds.
    auto result = [](int board, const char* contract, int result, char declarer, int score, bool nsVul) {
        BoardResult r;
        r.board = static_cast<int16_t>(board);
        r.nsPair = 1;
        r.ewPair = 2;
        r.contract = contract;
        r.result = static_cast<int16_t>(result);
        r.declarer = declarer;
        r.score = static_cast<int16_t>(score);
        r.nsVulnerable = nsVul ? "true" : "false";
        r.ewVulnerable = "true";
        return r;
    };
    // The first index is the table, printed from 1, and the second is the result's slot. 4 spades
    // made not vulnerable is worth 420, so the 450 on board 2 is the only mismatch.
    loaded.boardResults[0][0] = result(1, "4\xE2\x99\xA0", 0, 'S', 420, false);  // right
    loaded.boardResults[0][1] = result(2, "4\xE2\x99\xA0", 0, 'S', 450, false);  // wrong
    // Scores are on the North-South side: West goes two down doubled and vulnerable, so
    // North-South gets 200 + 300 = 500.
    loaded.boardResults[1][0] = result(1, "3NTX", -2, 'W', 500, false);          // right: EW vulnerable
    loaded.boardResults[1][1] = result(2, "Tutti Pass", 0, '?', 0, false);       // nothing to check
    const std::vector<ScoreMismatch> found = scoreMismatches(loaded);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].written, 450);
    EXPECT_EQ(found[0].expected, 420);
    // The contract is written with a letter for the suit, then "=" for made exactly.
    EXPECT_EQ(mismatchText(found[0]), "tavolo 1, board 2, coppie 1-2: 4P= scritto 450, atteso 420");
}

}  // namespace
}  // namespace tavolario
