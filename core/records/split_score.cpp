// The text of split and weighted scores, written and read.
#include "core/records/split_score.h"

#include <cctype>

#include "core/records/score_codes.h"

namespace tavolario {
namespace {

// Writes split and weighted scores as cell text and as words, and reads them back. readSplitScore
// breaks the text into words and passes them to readSplit or readWeighted, chosen by whether the
// first word holds a percent sign. Both readers check each number with wholeNumber and
// couldBeScored. They return either the score or the reason it was refused.
std::string signedPoints(int points) {
    return (points > 0 ? "+" : "") + std::to_string(points);
}

// The words of a text: split at spaces, tabs and commas.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        // Semicolons also separate words, so "N/S 620; E/O -170" gives four words; runs of
        // separators give no empty words.
        if (c == ' ' || c == '\t' || c == ',' || c == ';') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it, so it is pushed here.
    if (!word.empty()) words.push_back(word);
    return words;
}

// A whole number with an optional sign, of at most 5 digits.
std::optional<int> wholeNumber(const std::string& word) {
    // A lone "+" or "-" keeps first at 0, so the digit check refuses it rather than treating it as
    // a sign with no digits.
    size_t first = word.size() > 1 && (word[0] == '+' || word[0] == '-') ? 1 : 0;
    // Five digits at most keeps std::stoi within int range.
    if (word.size() - first == 0 || word.size() - first > 5) return std::nullopt;
    for (size_t i = first; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return std::nullopt;
    }
    return std::stoi(word);
}

std::string upper(std::string word) {
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

const char* const kPointsRefused = "i punti devono essere multipli di 10, fino a 7600";

SplitReading refused(const std::string& why) {
    return {std::nullopt, why};
}

SplitReading readSplit(const std::vector<std::string>& words) {
    const char* const form = "un punteggio diviso si scrive N/S 620 E/O -170";
    // Exactly four words: a line name and its points, twice, in either order. A line named twice
    // leaves the other one empty, and the check after the loop refuses it.
    if (words.size() != 4) return refused(form);
    std::optional<int> ns, ew;
    for (size_t k = 0; k < 4; k += 2) {
        const std::string line = upper(words[k]);
        const std::optional<int> points = wholeNumber(words[k + 1]);
        if (!points) return refused(form);
        // The points are checked before the line name, so "X/Y 625" gets the points message.
        if (!couldBeScored(*points)) return refused(kPointsRefused);
        if (line == "N/S" || line == "NS")
            ns = points;
        else if (line == "E/O" || line == "EO" || line == "E/W" || line == "EW")
            ew = points;
        else
            return refused(form);
    }
    if (!ns || !ew) return refused(form);
    SplitScore s;
    s.kind = SplitKind::Split;
    s.nsScore = *ns;
    s.ewScore = *ew;
    return {s, ""};
}

SplitReading readWeighted(const std::vector<std::string>& words) {
    const char* const form = "un punteggio ponderato si scrive 70% 420 30% 450";
    // An odd count means a share without its points.
    if (words.size() % 2 != 0) return refused(form);
    SplitScore s;
    s.kind = SplitKind::Weighted;
    int total = 0;
    for (size_t k = 0; k < words.size(); k += 2) {
        const std::string& share = words[k];
        // A sign on the share is refused here because wholeNumber would accept it.
        if (share.size() < 2 || share.back() != '%' || share[0] == '+' || share[0] == '-')
            return refused(form);
        // -1 marks an unreadable share so that it gets the form message. "0%" reads as 0 and fails
        // the range check instead.
        const int percent = wholeNumber(share.substr(0, share.size() - 1)).value_or(-1);
        const std::optional<int> points = wholeNumber(words[k + 1]);
        if (percent < 0 || !points) return refused(form);
        if (percent < 1 || percent > 99) return refused("ogni parte va da 1% a 99%");
        if (!couldBeScored(*points)) return refused(kPointsRefused);
        s.parts.push_back({percent, *points});
        total += percent;
    }
    // The count is checked only after every pair has been read, so a bad pair is reported first;
    // "100% 420" is a single part and is refused here.
    if (s.parts.size() < 2 || s.parts.size() > static_cast<size_t>(kMaxWeightedParts))
        return refused("un punteggio ponderato ha da 2 a " + std::to_string(kMaxWeightedParts) + " parti");
    // For example, 70% and 40% give 110, and the message names 110%.
    if (total != 100) return refused("le parti devono fare 100%, non " + std::to_string(total) + "%");
    return {s, ""};
}

}  // namespace

std::vector<ScorePart> lineParts(const SplitScore& s, bool eastWest) {
    // A split gives the line its own score whole. A weighted result keeps North-South points, so
    // East-West gets each sign flipped: 70% 420 becomes 70% -420.
    if (s.kind == SplitKind::Split) return {{100, eastWest ? s.ewScore : s.nsScore}};
    std::vector<ScorePart> parts = s.parts;
    if (eastWest) {
        for (ScorePart& part : parts)
            part.score = -part.score;
    }
    return parts;
}

std::string splitScoreText(const SplitScore& s) {
    // This form, and the weighted one below, is what readSplitScore reads back.
    if (s.kind == SplitKind::Split)
        return "N/S " + std::to_string(s.nsScore) + " E/O " + std::to_string(s.ewScore);
    std::string text;
    for (const ScorePart& part : s.parts)
        text += (text.empty() ? "" : " ") + std::to_string(part.percent) + "% " + std::to_string(part.score);
    return text;
}

std::string splitScoreWords(const SplitScore& s) {
    if (s.kind == SplitKind::Split)
        return "diviso: N/S " + signedPoints(s.nsScore) + ", E/O " + signedPoints(s.ewScore);
    std::string words = "ponderato: ";
    for (size_t k = 0; k < s.parts.size(); ++k)
        words +=
            (k ? ", " : "") + std::to_string(s.parts[k].percent) + "% di " + signedPoints(s.parts[k].score);
    return words;
}

const char* splitScoreMark(const SplitScore& s) {
    return s.kind == SplitKind::Split ? "D" : "P";
}

// The first match is returned; the pointer points into scores.
const SplitScore* splitScoreAt(const std::vector<SplitScore>& scores, int table, int board) {
    for (const SplitScore& s : scores) {
        if (s.table == table && s.board == board) return &s;
    }
    return nullptr;
}

SplitReading readSplitScore(const std::string& text) {
    const std::vector<std::string> words = wordsOf(text);
    // A text made only of separators also has no words.
    if (words.empty()) return refused("manca il punteggio");
    if (words[0].find('%') != std::string::npos) return readWeighted(words);
    return readSplit(words);
}

}  // namespace tavolario
