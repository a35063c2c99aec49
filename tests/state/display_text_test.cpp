// Display decoding of stored bytes: strict UTF-8, else Windows-1252.
#include "core/state/display_text.h"

#include <gtest/gtest.h>

namespace tavolario {
namespace {

TEST(DisplayText, OnlyStrictUtf8IsShownAsItIs) {
    struct Case {
        const char* bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"Rossi", true},
        {"Caff\xC3\xA8", true},       // è
        {"4\xE2\x99\xA0", true},      // ♠
        {"\xF0\x9F\x82\xA1", true},   // a playing card, four bytes
        {"\xEF\xBF\xBD", true},       // U+FFFD
        {"Caff\xE8", false},          // Windows-1252 è
        {"\xC0\x80", false},          // overlong NUL
        {"\xE0\x80\x80", false},      // overlong, three bytes
        {"\xF0\x80\x80\x80", false},  // overlong, four bytes
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xE2\x99", false},          // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(isValidUtf8(c.bytes), c.utf8);
        if (c.utf8) {
            EXPECT_EQ(toDisplayText(c.bytes), c.bytes);
        }
    }
    EXPECT_EQ(toDisplayText("Caff\xE8"), "Caff\xC3\xA8");
    EXPECT_EQ(toDisplayText("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");
    EXPECT_EQ(displayWidth("Caff\xC3\xA8 4\xE2\x99\xA0"), 8u);
}

}  // namespace
}  // namespace tavolario
