/*
 * Pins down toInt, the text to int32_t conversion: the decimal forms it accepts, and that every
 * other input throws ConversionError with the whole field quoted and control bytes escaped. It
 * also checks how errorBoxText finishes such a message for a box.
 */
#include "core/state/conversion.h"

#include <gtest/gtest.h>

namespace tavolario {
namespace {

TEST(Conversion, AcceptsDecimalIntegersWithSignAndLeadingBlanks) {
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+5", 5},
        {"   12", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"007", 7},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(toInt(input), expected) << input;
}

TEST(Conversion, RefusesAnythingElseWithTheRuntimeMessage) {
    // Leading blanks are accepted but trailing or inner blanks are not. Neither is a hex prefix, a
    // lone sign, an empty field or one past INT32_MAX.
    for (const char* input : {"", " ", "-", "12a", "1 2", "2147483648", "x", "12 ", "0x10"}) {
        try {
            toInt(input);
            ADD_FAILURE() << input;
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(input) + "' is not a valid integer value");
        }
    }
}

TEST(Conversion, TheMessageKeepsTheWholeFieldWithControlBytesEscaped) {
    try {
        // The string is built with an explicit length of 4, so the embedded NUL stays in the
        // field. The message shows it and the CR as \x00 and \x0D.
        toInt(
            std::string("1\0"
                        "2\r",
                        4));
        ADD_FAILURE();
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'1\\x002\\x0D' is not a valid integer value");
    }
}

TEST(Conversion, ErrorBoxAddsAFullStopAfterALetter) {
    EXPECT_EQ(errorBoxText("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    // Text already ending in a full stop, and empty text, come back unchanged.
    EXPECT_EQ(errorBoxText("Fine."), "Fine.");
    EXPECT_EQ(errorBoxText(""), "");
}

}  // namespace
}  // namespace tavolario
