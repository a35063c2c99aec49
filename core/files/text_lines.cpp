// Line splitting and joining of the exchange files.
#include "core/files/text_lines.h"

namespace tavolario {

SplitText splitLines(const std::string& bytes) {
    SplitText split;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            split.unterminatedTail = true;
            split.tail = bytes.substr(start);
            if (!split.tail.empty() && split.tail.back() == '\r') split.tail.pop_back();
            break;
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        split.lines.push_back(std::move(line));
        start = end + 1;
    }
    return split;
}

std::string joinCrLfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

}  // namespace tavolario
