// Display decoding of the bytes the files hold: UTF-8 when valid, else
// Windows-1252, and widths counted in characters.
#include "core/state/display_text.h"

namespace tavolario {
namespace {

// Unicode code points of Windows-1252 bytes 0x80 .. 0x9F (0 = undefined).
constexpr unsigned kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, unsigned code) {
    // Only up to three bytes are written. The callers pass at most U+FFFD: a table entry, a byte
    // from 0xA0 to 0xFF, or the replacement character.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

bool isValidUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        if (c < 0x80) {
            extra = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            // The bytes 80 to BF cannot start a character. C0, C1 and F5 to FF are refused as
            // well, since they would start an overlong form or a code point past U+10FFFF.
            return false;
        }
        // A character whose continuation bytes run past the end is invalid. For example, a text
        // ending in a lone C3 fails here.
        if (i + extra >= bytes.size()) return false;
        // The second byte's range rules out overlong forms (E0, F0), the
        // surrogates (ED) and code points past U+10FFFF (F4).
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90) ||
            (c == 0xF4 && second > 0x8F))
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            // Every continuation byte must have the form 10xxxxxx. Once all are checked, i jumps
            // to the next lead byte.
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string toDisplayText(const std::string& bytes) {
    // The whole text is decided at once. A single invalid sequence makes every byte from 0x80 up
    // be read as Windows-1252, including any that formed valid UTF-8 characters.
    if (isValidUtf8(bytes)) return bytes;
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c < 0xA0) {
            // The bytes 0x80 to 0x9F follow the Windows-1252 table. The five undefined ones become
            // U+FFFD.
            appendUtf8(out, kCp1252High[c - 0x80] != 0 ? kCp1252High[c - 0x80] : 0xFFFD);
        } else {
            // The bytes 0xA0 to 0xFF are the same code points in Windows-1252 and Latin-1. For
            // example, E8 becomes U+00E8 and is written as C3 A8.
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // Only spaces are trimmed, not tabs. A text of spaces alone gives the empty string.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string countOf(size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string characterField(const std::string& text, size_t width) {
    const bool utf8 = isValidUtf8(text);
    size_t characters = 0, end = 0;
    while (end < text.size() && characters < width) {
        ++end;
        if (utf8) {
            // In UTF-8, a character's continuation bytes are skipped, so end lands on the next
            // lead byte. For example, "Perù" at width 6 counts 4 characters in 5 bytes and gets 2
            // spaces of padding.
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
        }
        ++characters;
    }
    // characters never exceeds width, because the loop stops at width. The padding count therefore
    // cannot wrap.
    return std::string(width - characters, ' ') + text.substr(0, end);
}

std::string fitToWidth(const std::string& text, size_t width) {
    std::string fitted = text;
    if (fitted.size() > width) {
        size_t cut = width;
        if (isValidUtf8(text)) {
            // text[cut] is the first byte that would be dropped. While it is a continuation byte,
            // the cut moves back to its lead byte. For example, "Niccolò" at width 7 keeps
            // "Niccol" and is padded to 7.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
        }
        fitted = text.substr(0, cut);
    }
    // The result is always width bytes long: it is padded after a cut that stepped back, or after
    // a short text.
    fitted.resize(width, ' ');
    return fitted;
}

size_t displayWidth(const std::string& text) {
    size_t width = 0;
    for (const char c : text) {
        // Only lead bytes are counted. This is correct for UTF-8, but it undercounts a
        // Windows-1252 text that has not been passed through toDisplayText.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    }
    return width;
}

}  // namespace tavolario
