// Fuzzes the evening from end to end: a "Howell std" of 5 tables is
// generated and played once (per pair and per table); each input then
// damages the OUT files in one way a stopped terminal, a full disk or a
// careless copy can (a file cut anywhere, a line twice, a line moved to
// another file, two lines swapped, a byte of a line's table, board, pairs,
// dealer or vulnerability changed, a line end put inside a line), and the
// ranking is made again through the steps of a folder's reading (the OUT
// files, the names and hands, the scores), from memory. It must come out
// as before, or say something, or be refused: a ranking changed without a
// word is a crash.
#include <cstdlib>
#include <map>

#include "core/commands/evening.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "played_evening.h"

using namespace tavolario;

namespace {

// Counts the messages shown, and answers Yes.
class CountingDialogs : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override { ++shown; }
    bool ask(const std::string&, const std::string&) override { return true; }
    void progress(int) override {}
    int shown = 0;
};

struct RankedEvening : fuzz::PlayedEvening {
    Evening in;                       // the reading of the IN files and the settings
    std::vector<RankingRow> ranking;  // of the OUT files as written
};

// Reads the OUT files and the names into the evening of the IN files,
// scores it and ranks it by matchpoints, as "Classifica per MP" does.
std::vector<RankingRow> rank(const RankedEvening& e, const std::map<std::string, std::string>& outFiles,
                             CountingDialogs& ui, bool& ranked) {
    MemoryFiles files = fuzz::filesWith(e, outFiles);
    // One evening for every input, assigned over rather than made anew:
    // the stores are large and a fuzzer's allocations are slow.
    static const auto evening = std::make_shared<Evening>();
    *evening = e.in;
    ranked = readOutStep(*evening, files, e.perTable, ui);
    if (!ranked) return {};
    readNamesStep(*evening, files, ui);
    static Tournament t;
    t.setup.perTable = e.perTable;
    t.evening = evening;
    computeMatchpoints(t.scores, t.evening->results, t.setup.neuberg);
    computeVoti(t.scores, t.evening->results);
    return rankingRows(rankedPairs(t, false), false);
}

RankedEvening rankedEvening(bool perTable) {
    RankedEvening e{fuzz::playEvening("sequence", perTable), {}, {}};
    CountingDialogs quiet;
    MemoryFiles files = fuzz::filesWith(e, {});
    std::optional<Evening> in = readInStep(files, quiet);
    if (!in) std::abort();
    e.in = std::move(*in);
    bool ranked = false;
    e.ranking = rank(e, e.outFiles, quiet, ranked);
    if (!ranked || quiet.shown != 0) std::abort();  // the evening itself must rank quietly
    return e;
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end + 2 - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line;
    return bytes;
}

// Applies one damage, described by the input, to the files. False when what
// it left is a folder the tables could have written (a file ending after a
// whole line, or holding its header alone: results not yet written), where
// a ranking with fewer results is right.
bool damage(std::map<std::string, std::string>& files, const uint8_t* data, size_t size) {
    auto at = [&](size_t k) { return k < size ? data[k] : uint8_t{0}; };
    std::vector<std::string> names;
    for (const auto& entry : files)
        names.push_back(entry.first);
    std::string& file = files[names[at(1) % names.size()]];
    std::string& other = files[names[at(2) % names.size()]];
    std::vector<std::string> lines = linesOf(file);
    if (lines.size() < 2) return false;
    const size_t line = 1 + at(3) % (lines.size() - 1);  // a result line, never the header
    const size_t position = (size_t{at(4)} << 8 | at(5));
    switch (at(0) % 7) {
        case 0: {  // a write cut short anywhere
            file.resize(position % (file.size() + 1));
            // Cut after a whole line (its CR, at least, written): the results after it not yet written.
            const bool atLineEnd = !file.empty() && (file.back() == '\n' || file.back() == '\r');
            return !atLineEnd && file.find("\r\n") != std::string::npos;
        }
        case 1:  // a line twice
            lines.insert(lines.begin() + static_cast<long>(line), lines[line]);
            break;
        case 2: {  // a line moved to another file
            const std::string moved = lines[line];
            lines.erase(lines.begin() + static_cast<long>(line));
            if (&other == &file) {
                lines.push_back(moved);
                break;
            }
            file = joined(lines);
            other += moved;
            return true;
        }
        case 3: {  // two lines swapped
            const size_t second = 1 + at(6) % (lines.size() - 1);
            std::swap(lines[line], lines[second]);
            break;
        }
        case 4: {  // a byte of the first seven fields changed
            std::string& text = lines[line];
            size_t fieldsEnd = 0;
            for (int comma = 0; comma < 7 && fieldsEnd != std::string::npos; ++comma)
                fieldsEnd = text.find(',', fieldsEnd + (comma ? 1 : 0));
            if (fieldsEnd == std::string::npos || fieldsEnd == 0) return false;
            text[position % fieldsEnd] = static_cast<char>(at(6));
            break;
        }
        case 5: {  // a line end inside a line
            std::string& text = lines[line];
            text.insert(position % text.size(), at(6) % 2 ? "\r\n" : "\n");
            break;
        }
        default:  // the file empty but for its header
            lines.resize(1);
            file = joined(lines);
            return false;
    }
    file = joined(lines);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static const RankedEvening evenings[2] = {rankedEvening(false), rankedEvening(true)};
    const RankedEvening& e = evenings[data[0] & 1];
    std::map<std::string, std::string> files = e.outFiles;
    const bool checkable = damage(files, data + 1, size - 1);
    CountingDialogs ui;
    bool ranked = false;
    try {
        const std::vector<RankingRow> rows = rank(e, files, ui, ranked);
        if (checkable && ranked && ui.shown == 0 && rows != e.ranking) __builtin_trap();
    } catch (const ConversionError&) {
        // A number out of range is said at the command's boundary: refused.
    }
    return 0;
}
