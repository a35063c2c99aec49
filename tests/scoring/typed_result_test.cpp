/*
 * Checks the parsers that turn what a director types into the forms the files keep: contracts with
 * their doubles, passed-out hands, over- and undertricks, seats and opening leads. It then checks
 * the North-South score that a contract, its tricks, the declarer and the board number give. Each
 * check sets typed text against either the stored form or nullopt for a refusal.
 */
#include "core/scoring/typed_result.h"

#include <gtest/gtest.h>

namespace tavolario {
namespace {

TEST(TypedResult, ContractsInTheFormsDirectorsType) {
    const std::pair<const char*, const char*> read[] = {
        {"4♠", "4♠"},   {"4s", "4♠"},    {"4P", "4♠"},     {"3nt", "3NT"}, {"3SA", "3NT"}, {"3N", "3NT"},
        {"2cx", "2♥X"}, {"2H X", "2♥X"}, {"6dxx", "6♦XX"}, {"5Q", "5♦"},   {"1f", "1♣"},   {"7♣XX", "7♣XX"},
    };
    // Spellings with symbols, English letters or Italian letters (P, Q, F, and C for hearts) must
    // all come back in one stored form. The typed text is streamed so that a failure names its
    // entry.
    for (const auto& [typed, files] : read)
        EXPECT_EQ(typedContract(typed), std::optional<std::string>(files)) << typed;
    // These are refused as contracts: a level with no strain, levels 0 and 8, an unknown strain, a
    // third double, suit before level, trailing junk and the passed-out phrase.
    for (const char* refused : {"", "4", "8S", "0NT", "4Z", "4SXXX", "S4", "4♠Y", "Tutti Pass"})
        EXPECT_EQ(typedContract(refused), std::nullopt) << refused;
    // A pass is recognised whatever its case, from the single letter up to the whole phrase.
    for (const char* passed : {"p", "PASS", "Tutti Pass", "tutti pass"})
        EXPECT_TRUE(typedPassedOut(passed));
    EXPECT_FALSE(typedPassedOut("4P"));
}

TEST(TypedResult, TricksDeclarersAndLeads) {
    EXPECT_EQ(typedTricks("=", "4♠"), 0);
    EXPECT_EQ(typedTricks("+3", "4♠"), 3);
    // Four spades needs 10 tricks, so -10 leaves exactly none, the lowest result accepted.
    EXPECT_EQ(typedTricks("-10", "4♠"), -10);
    EXPECT_EQ(typedTricks("4", "4♠"), std::nullopt);    // 17 tricks
    EXPECT_EQ(typedTricks("-11", "4♠"), std::nullopt);  // fewer than none
    // Seven no-trumps plus one would be 14 tricks, more than a deal holds.
    EXPECT_EQ(typedTricks("+1", "7NT"), std::nullopt);
    EXPECT_EQ(typedTricks("x", "4♠"), std::nullopt);
    // Seats come back upper-case, and O is accepted as a seat letter. A side such as NS is
    // refused.
    EXPECT_EQ(typedDeclarer("o"), 'O');
    EXPECT_EQ(typedDeclarer("W"), 'W');
    EXPECT_EQ(typedDeclarer("NS"), std::nullopt);
    // A lead is stored as rank then suit symbol, with 10 written T. The suit may be typed first,
    // and c means hearts here.
    const std::pair<const char*, const char*> leads[] = {
        {"K♥", "K♥"}, {"kc", "K♥"}, {"10P", "T♠"}, {"♦A", "A♦"}, {"2f", "2♣"}, {"QH", "Q♥"},
    };
    for (const auto& [typed, files] : leads)
        EXPECT_EQ(typedLead(typed), std::optional<std::string>(files)) << typed;
    for (const char* refused : {"K", "♥", "1♥", "KK♥", "Z♥"})
        EXPECT_EQ(typedLead(refused), std::nullopt) << refused;
}

TEST(TypedResult, TheBoardNumberDecidesTheVulnerability) {
    EXPECT_EQ(nsScoreOf("4♠", 0, 'N', 1), 420);     // nobody vulnerable
    EXPECT_EQ(nsScoreOf("4♠", 0, 'S', 2), 620);     // North-South vulnerable
    EXPECT_EQ(nsScoreOf("4♠", 0, 'E', 2), -420);    // East-West not
    // Three no-trumps doubled, two down, by O on board 3 gives North-South +500 as the defending
    // side.
    EXPECT_EQ(nsScoreOf("3NTX", -2, 'O', 3), 500);  // East-West vulnerable
    // An unknown seat, a text that is no contract, and tricks beyond reach each give no score.
    EXPECT_EQ(nsScoreOf("4♠", 0, 'X', 1), std::nullopt);
    EXPECT_EQ(nsScoreOf("*", 0, 'N', 1), std::nullopt);
    EXPECT_EQ(nsScoreOf("4♠", 4, 'N', 1), std::nullopt);
}

}  // namespace
}  // namespace tavolario
