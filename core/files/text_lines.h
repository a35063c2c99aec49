// Reading a text file one line at a time, whatever its size, and joining
// lines into the bytes of a file.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace tavolario {

// The longest line a reader keeps; the lines of the exchange files are far
// shorter, and a longer one is kept cut to this length.
inline constexpr size_t kMaxLineBytes = 4096;

// Reads lines ended by LF, CR LF or CR alone; the last line is read also
// when it has no line end (ended() then says so). Memory stays bounded by
// the longest line kept.
class LineReader {
  public:
    explicit LineReader(std::istream& in) : in_(in) {}
    // Reads the next line into line, without its line end; false at the end.
    bool next(std::string& line);
    // Returns true when the line just read was longer than kMaxLineBytes.
    bool cut() const { return cut_; }
    // Returns the number (from 1) of the line just read.
    int number() const { return number_; }
    // Returns true when the line just read had its line end; false for a
    // last line cut short by the end of the file.
    bool ended() const { return ended_; }

  private:
    std::istream& in_;
    bool cut_ = false;
    bool ended_ = false;
    int number_ = 0;
};

// Joins lines into file bytes, each ended by CR LF on every platform.
std::string joinCrLfLines(const std::vector<std::string>& lines);

}  // namespace tavolario
