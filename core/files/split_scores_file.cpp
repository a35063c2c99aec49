// Reading and writing the split and weighted scores.
#include "core/files/split_scores_file.h"

#include <algorithm>
#include <sstream>

#include "core/files/folder_layout.h"
#include "core/files/text_lines.h"

namespace tavolario {
namespace {

// The heading line that splitScoresText writes first; readSplitScores passes over it because it
// starts with '#'.
constexpr const char* kHeader =
    "# Punteggi divisi (N/S 620 E/O -170) e ponderati (70% 420 30% 450), uno per riga";

// Strips spaces and tabs at both ends, so "  tavolo 3 \t" becomes "tavolo 3". A line of blanks
// alone becomes empty, and the reader then skips it.
std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Reads "tavolo T, board B, coppie N-E" into s; false when it is not that.
bool readPlace(const std::string& place, SplitScore& s) {
    // Each >> skips blanks and stops at the first character that does not fit. In "3-104", ns
    // takes 3, dash takes '-' and ew takes 104, so "coppie 3 - 104" is taken as well.
    std::istringstream in(place);
    std::string tavolo, board, coppie;
    int table = 0, number = 0, ns = 0, ew = 0;
    char comma1 = 0, comma2 = 0, dash = 0;
    if (!(in >> tavolo >> table >> comma1 >> board >> number >> comma2 >> coppie >> ns >> dash >> ew))
        return false;
    std::string rest;
    // Any word left after the pairs refuses the place, for example "tavolo 3, board 7, coppie
    // 3-104 x".
    if (in >> rest) return false;
    if (tavolo != "tavolo" || board != "board" || coppie != "coppie" || comma1 != ',' || comma2 != ',' ||
        dash != '-')
        return false;
    // s is written only once every check has passed, so on false it stays as it was.
    s.table = table;
    s.board = number;
    s.nsPair = ns;
    s.ewPair = ew;
    return true;
}

// The record of the movement the score stands for: its table plays its
// board with its pairs; nullptr otherwise.
const BoardResult* recordOf(const LoadedResults& results, const SplitScore& s) {
    // Tables are counted from 1. The clamp keeps the index inside the rows of boardResults
    // whatever size.tables says. A slot whose board is 0 never matches, so a score for board 0 is
    // a mismatch.
    if (s.table < 1 || s.table > std::clamp(results.size.tables, 0, kTableRows)) return nullptr;
    for (int line = 0; line < std::clamp(results.size.boardsPerTable, 0, kSlotsPerTable); ++line) {
        const BoardResult& r = results.boardResults[s.table - 1][line];
        if (r.board != 0 && r.board == s.board && r.nsPair == s.nsPair && r.ewPair == s.ewPair) return &r;
    }
    return nullptr;
}

}  // namespace

SplitScoresReading readSplitScores(const std::string& bytes, const LoadedResults& results,
                                   const std::string& where) {
    SplitScoresReading reading;
    std::istringstream in(bytes);
    LineReader reader(in);
    // Takes the number of the line just read, so it must be called before the next call to
    // reader.next.
    const auto problem = [&](const std::string& why, bool mismatch) {
        reading.problems.push_back(
            {reader.number(), where + ", riga " + std::to_string(reader.number()) + ": " + why, mismatch});
    };
    for (std::string line; reader.next(line);) {
        // A UTF-8 byte order mark is removed only from the first line.
        if (reader.number() == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string whole = trimmed(line);
        if (whole.empty() || whole[0] == '#') continue;
        // The first colon splits the place from the score. readSplitScore reads everything after
        // that colon.
        const size_t colon = whole.find(':');
        SplitScore place;
        if (colon == std::string::npos || !readPlace(whole.substr(0, colon), place)) {
            problem("non è 'tavolo 3, board 7, coppie 3-104: punteggio'", false);
            continue;
        }
        const SplitReading score = readSplitScore(whole.substr(colon + 1));
        if (!score.score) {
            problem(score.refusal, false);
            continue;
        }
        // The place read before the colon sets the table, board and pairs of the score.
        SplitScore s = *score.score;
        s.table = place.table;
        s.board = place.board;
        s.nsPair = place.nsPair;
        s.ewPair = place.ewPair;
        const BoardResult* record = recordOf(results, s);
        if (record == nullptr) {
            problem("il tavolo " + std::to_string(s.table) + " non gioca il board " +
                        std::to_string(s.board) + " con le coppie " + std::to_string(s.nsPair) + "-" +
                        std::to_string(s.ewPair),
                    true);
            continue;
        }
        if (isSitOut(results, *record)) {
            problem("al tavolo " + std::to_string(s.table) + " il board " + std::to_string(s.board) +
                        " non si gioca (riposo)",
                    true);
            continue;
        }
        // Only table and board are compared, so the first line for a board at a table wins. A
        // later line for the same board and table is refused, even when it names other pairs.
        if (splitScoreAt(reading.scores, s.table, s.board) != nullptr) {
            problem("il board " + std::to_string(s.board) + " al tavolo " + std::to_string(s.table) +
                        " ha già un punteggio",
                    true);
            continue;
        }
        reading.scores.push_back(s);
    }
    return reading;
}

std::string splitScorePlace(const SplitScore& s) {
    return "tavolo " + std::to_string(s.table) + ", board " + std::to_string(s.board) + ", coppie " +
           std::to_string(s.nsPair) + "-" + std::to_string(s.ewPair);
}

std::string splitScoresText(const std::vector<SplitScore>& scores) {
    std::vector<std::string> lines{kHeader};
    for (const SplitScore& s : scores)
        lines.push_back(splitScorePlace(s) + ": " + splitScoreText(s));
    // Every line gets CR LF, the last one too. With no scores, the bytes are the heading line
    // alone.
    return joinCrLfLines(lines);
}

}  // namespace tavolario
