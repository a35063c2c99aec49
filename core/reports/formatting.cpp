// String formatting for the reports and the ranking.
#include "core/reports/formatting.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace tavolario {

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list copy;
    // vsnprintf uses up the va_list it is given, so the sizing pass runs on a copy and args is
    // kept for the real write.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    // One byte more than the text, for the null vsnprintf writes at the end; the resize below
    // drops it. A negative size gives an empty string.
    std::string out(size > 0 ? static_cast<size_t>(size) + 1 : 1, '\0');
    if (size > 0) std::vsnprintf(out.data(), out.size(), pattern, args);
    va_end(args);
    out.resize(size > 0 ? static_cast<size_t>(size) : 0);
    return out;
}

std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string shortestDecimal(float value) {
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back as the same float, so 7.0f
    // becomes "7".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string twoDecimals(float value) {
    return format("%5.2f", static_cast<double>(value));
}

}  // namespace tavolario
