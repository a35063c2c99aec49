// A score the director gives one table's board in place of the score played
// there: split (North-South and East-West each scored on a score of their
// own) or weighted (a share of each of a few scores), as the Laws allow;
// and its text, the same in the grid's cell, the file and the log.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavolario {

// One score of a weighted result and its share.
struct ScorePart {
    int percent = 100;  // the share, in percent
    int score = 0;      // North-South points
    bool operator==(const ScorePart&) const = default;
};

enum class SplitKind { Split, Weighted };

struct SplitScore {
    int table = 0;  // from 1
    int board = 0;
    int nsPair = 0;
    int ewPair = 0;
    SplitKind kind = SplitKind::Split;
    int nsScore = 0;               // split: North-South's points as North-South scored them (620)
    int ewScore = 0;               // split: East-West's points as East-West scored them (-170)
    std::vector<ScorePart> parts;  // weighted: shares adding up to 100, of North-South points
    bool operator==(const SplitScore&) const = default;
};

// The most scores a weighted result shares.
inline constexpr int kMaxWeightedParts = 4;

// The scores of one line, each as that line scored it, with their shares:
// one score for a split, every share of a weighted result.
std::vector<ScorePart> lineParts(const SplitScore& s, bool eastWest);

// The text of the grid's cell and of the file: "N/S 620 E/O -170",
// "70% 420 30% 450" (North-South points).
std::string splitScoreText(const SplitScore& s);

// In words, for the views and the log: "diviso: N/S +620, E/O -170",
// "ponderato: 70% di +420, 30% di +450".
std::string splitScoreWords(const SplitScore& s);

// The mark of the views: "D" for a split score, "P" for a weighted one.
const char* splitScoreMark(const SplitScore& s);

// The split or weighted score of a board at a table (from 1) among scores;
// nullptr when it has none.
const SplitScore* splitScoreAt(const std::vector<SplitScore>& scores, int table, int board);

// Reads a split or weighted score written as splitScoreText writes it
// (also "NS"/"EO"/"EW" for the lines, commas between the parts): the score
// with its kind and points (table, board and pairs left 0), or why not.
struct SplitReading {
    std::optional<SplitScore> score;
    std::string refusal;
};
SplitReading readSplitScore(const std::string& text);

}  // namespace tavolario
