// "Punteggi-divisi-ponderati.txt": the split and weighted scores of the
// evening, beside the OUT files (which keep the tables' own format), one a
// line: "tavolo 3, board 7, coppie 3-104: N/S 620 E/O -170". Lines end
// with CR LF; a line that cannot be taken is named with its file and line.
#pragma once

#include <string>
#include <vector>

#include "core/files/folder_layout.h"
#include "core/records/board_result.h"

namespace tavolario {

// A line of the file that could not be taken: its number (from 1), why, and
// whether it does not fit the movement (a table, board or pairs it lacks)
// rather than not read.
struct SplitScoresProblem {
    int line = 0;
    std::string text;  // "Punteggi-divisi-ponderati.txt, riga 4: ..."
    bool mismatch = false;
};

struct SplitScoresReading {
    std::vector<SplitScore> scores;
    std::vector<SplitScoresProblem> problems;
};

// Reads the file's bytes against the results of the evening: each score
// must be of a board its table plays with those pairs, not a rest, and one
// a board at a table.
// where names the file in the problems: its path, or its name alone.
SplitScoresReading readSplitScores(const std::string& bytes, const LoadedResults& results,
                                   const std::string& where = kSplitScoresFile);

// The bytes of the file for scores (a heading line alone when none).
std::string splitScoresText(const std::vector<SplitScore>& scores);

// "tavolo 3, board 7, coppie 3-104": where a split score stands.
std::string splitScorePlace(const SplitScore& s);

}  // namespace tavolario
