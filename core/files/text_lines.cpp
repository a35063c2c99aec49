// Line reading and joining of the exchange files.
#include "core/files/text_lines.h"

namespace tavolario {

bool LineReader::next(std::string& line) {
    line.clear();
    cut_ = false;
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr) return false;
    bool any = false;
    for (;;) {
        const std::streambuf::int_type c = buffer->sbumpc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) break;
        any = true;
        const char ch = std::streambuf::traits_type::to_char_type(c);
        if (ch == '\n') break;
        if (line.size() < kMaxLineBytes + 1) {
            line += ch;
        } else {
            cut_ = true;
        }
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r' && !cut_) line.pop_back();
    if (line.size() > kMaxLineBytes) {
        line.resize(kMaxLineBytes);
        cut_ = true;
    }
    ++number_;
    return true;
}

std::string joinCrLfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

}  // namespace tavolario
