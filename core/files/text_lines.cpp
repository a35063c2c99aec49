// Line reading and joining of the exchange files.
#include "core/files/text_lines.h"

namespace tavolario {

// Reads byte by byte from the stream's buffer. cut_ and ended_ are reset on every call, and
// number_ grows only when a line is returned.
bool LineReader::next(std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    cut_ = false;
    ended_ = false;
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr) return false;
    bool any = false;
    for (;;) {
        const std::streambuf::int_type c = buffer->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) break;
        any = true;
        const char ch = Traits::to_char_type(c);
        if (ch == '\n') {
            ended_ = true;
            break;
        }
        if (ch == '\r') {
            // CR LF, or CR alone as old editors end their lines.
            ended_ = true;
            // Peeks with sgetc so that CR LF counts as one line end: "a\r\nb" gives two lines, not
            // three.
            if (Traits::eq_int_type(buffer->sgetc(), Traits::to_int_type('\n'))) buffer->sbumpc();
            break;
        }
        if (line.size() < kMaxLineBytes + 1) {
            line += ch;
        } else {
            cut_ = true;
        }
    }
    // An empty line ("\n" alone) still counts, because any is set. Only a read that reaches the
    // end with nothing returns false.
    if (!any) return false;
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
