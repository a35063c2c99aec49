// Decimal conversion of the setup and grid fields, and the error it raises.
#include "core/state/conversion.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace tavolario {

namespace {

// The field as the message shows it: whole, with control bytes (a NUL
// among them, which would end the message) written as \xNN.
std::string shownField(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes 0 to 31 and 127 are escaped. Bytes from 128 up pass through unchanged, so a
        // UTF-8 name is shown as typed.
        if (byte < 32 || byte == 127) {
            static const char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + shownField(text) + "' is not a valid integer value") {}

ConversionError::ConversionError(const ConversionError& error, const std::string& where)
    : std::runtime_error(std::string(error.what()) + ": " + where) {}

bool tryToInt(const std::string& text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text, a text of blanks, or a lone sign has no digits and fails. Trailing blanks
    // fail in the loop below.
    if (i == text.size()) return false;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // One past the largest int32 is allowed so that "-2147483648" converts. The check runs on
        // every digit, so a long run of digits cannot overflow the 64-bit magnitude.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    // Only the positive side can be one too large here: "2147483648" is refused, while
    // "-2147483648" is kept.
    if (signedValue > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

int32_t toInt(const std::string& text) {
    int32_t value = 0;
    if (!tryToInt(text, value)) throw ConversionError(text);
    return value;
}

std::string text(int64_t n) {
    return std::to_string(n);
}

int32_t wrap32(int64_t n) {
    // Going through unsigned keeps the low 32 bits with no undefined signed conversion. For
    // example, 4294967298 gives 2, and 2147483648 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
}

std::string localTimeText(const char* format) {
    return localTimeText(format, std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

std::string localTimeText(const char* format, std::time_t now) {
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[64];
    // strftime returns 0 when the result does not fit in 64 bytes or is empty. Both cases give the
    // empty string.
    return std::strftime(text, sizeof text, format, &local) == 0 ? std::string() : std::string(text);
}

std::string errorBoxText(const std::string& message) {
    // The byte is compared unsigned, so a message ending in a letter, a digit or a UTF-8 byte gets
    // the full stop. One ending in "!", "'" or ")" sorts at or before "." and is left alone.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace tavolario
