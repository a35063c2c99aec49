// Call codes, contract and lead display texts.
#include "core/files/calls.h"

#include <gtest/gtest.h>

namespace tavolario {
namespace {

TEST(DecodeCall, TakesTerminalTextsAndRefusesTheRest) {
    // Codes run level by level, five strains each from clubs up to no-trump: "4♠" is 3*5+3 = 18
    // and "7NT" is 6*5+4 = 34. Pass, X and XX follow as 35, 36 and 37. Filled and outline suit
    // symbols both decode. Lower-case or upper-case pass, letter suits, level 0 or 8, a call
    // followed by a double, and "XXX" all give -1.
    const std::pair<const char*, int> cases[] = {
        {"1♣", 0},   {"1♧", 0},  {"1NT", 4},   {"2♣", 5},    {"4♠", 18},  {"4♤", 18},
        {"3♦", 11},  {"3♢", 11}, {"6♥", 27},   {"6♡", 27},   {"7NT", 34}, {"Pass", 35},
        {"X", 36},   {"XX", 37}, {"pass", -1}, {"PASS", -1}, {"1♣X", -1}, {"8♠", -1},
        {"0NT", -1}, {"NT", -1}, {"", -1},     {"1", -1},    {"1S", -1},  {"XXX", -1},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(decodeCall(text), code) << text;
    // Every code from 0 to 37 comes back unchanged through encodeCall then decodeCall.
    for (int code = 0; code <= 37; ++code)
        EXPECT_EQ(decodeCall(encodeCall(code)), code);
}

TEST(CallTexts, UseTheItalianLetters) {
    EXPECT_EQ(callTexts()[0], "1F");
    EXPECT_EQ(callTexts()[4], "1SA");
    EXPECT_EQ(callTexts()[18], "4P");
    EXPECT_EQ(callTexts()[34], "7SA");
    EXPECT_EQ(callTexts()[35], "PASS");
    // Index 38 lies just past the 38 call codes and holds "--".
    EXPECT_EQ(callTexts()[38], "--");
}

TEST(ContractForDisplay, ShowsLevelLetterAndDoubling) {
    struct Case {
        const char* contract;
        const char* shown;
        int result;
    };
    // Result 1 marks a contract whose level and suit become Italian letters, with any X or XX
    // kept. Result -1 marks every other text: all-pass shows "PASS", empty "---", "*" "NA", and
    // anything else as it is.
    const Case cases[] = {
        {"4♠X", "4PX", 1},   {"2♥", "2C", 1},     {"6♣XX", "6FXX", 1},        {"4♤", "4P", 1},
        {"3NTX", "3SAX", 1}, {"3♦NT", "3♦SA", 1}, {"Tutti Pass", "PASS", -1}, {"", "---", -1},
        {"*", "NA", -1},     {"?", "?", -1},
    };
    for (const Case& c : cases) {
        const DisplayedContract shown = contractForDisplay(c.contract);
        EXPECT_EQ(shown.text, c.shown) << c.contract;
        EXPECT_EQ(shown.result, c.result) << c.contract;
    }
}

TEST(ContractWithResult, AddsTheTricksOnlyToAContract) {
    struct Case {
        const char* contract;
        int result;
        const char* shown;
    };
    // Tricks show after any doubling: "=" for 0, otherwise the signed number. Texts that are no
    // contract ignore the tricks.
    const Case cases[] = {
        {"4♥", 0, "4C="},
        {"4♣", 1, "4F+1"},
        {"4♣", -2, "4F-2"},
        {"3NT", 1, "3SA+1"},
        {"6♠XX", 0, "6PXX="},
        {"Tutti Pass", 0, "PASS"},
        {"", 3, "---"},
        {"?", -1, "?"},
        // A no-trump text that begins with its letters takes no "=" or "+".
        {"NT", 0, "SA"},
        {"NT", 2, "SA2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contractWithResult(c.contract, c.result), c.shown) << c.contract;
}

TEST(DeclarerForDisplay, WestIsOvest) {
    EXPECT_EQ(declarerForDisplay('N'), "N");
    EXPECT_EQ(declarerForDisplay('O'), "O");
    // 'W' and 'O' both display as "O", while an unknown letter or NUL displays as empty.
    EXPECT_EQ(declarerForDisplay('W'), "O");
    EXPECT_EQ(declarerForDisplay('?'), "");
    EXPECT_EQ(declarerForDisplay('\0'), "");
}

TEST(LeadForDisplay, ShowsRankAndSuitLetter) {
    EXPECT_EQ(leadForDisplay("K♠"), "K-P");
    EXPECT_EQ(leadForDisplay("7♢"), "7-Q");
    EXPECT_EQ(leadForDisplay("T♣"), "T-F");
    // An empty lead, or one with a letter for its suit, shows " --" with a leading space.
    EXPECT_EQ(leadForDisplay(""), " --");
    EXPECT_EQ(leadForDisplay("KS"), " --");
}

}  // namespace
}  // namespace tavolario
