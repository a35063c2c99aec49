// Contract points, overtricks, undertricks, game, slam and insult bonuses.
#include "core/scoring/duplicate_score.h"

#include "core/files/calls.h"

namespace tavolario {
namespace {

int multiplier(Doubling d) {
    // Doubling multiplies contract points by 2, redoubling by 4.
    return d == Doubling::None ? 1 : d == Doubling::Doubled ? 2 : 4;
}

int contractPoints(const Contract& c) {
    // Strains 0 and 1 score 20 a trick, the rest 30; strain 4 scores 40 for the first trick and 30
    // after, so 3NT is 40 + 60 = 100.
    const int perTrick = c.strain <= 1 ? 20 : 30;
    const int base = c.strain == 4 ? 40 + 30 * (c.level - 1) : perTrick * c.level;
    return base * multiplier(c.doubling);
}

int undertricks(const Contract& c, bool vulnerable, int down) {
    if (c.doubling == Doubling::None) return down * (vulnerable ? 100 : 50);
    int penalty = 0;
    // Doubled non-vulnerable, three down costs 100 + 200 + 200 = 500 and each further trick 300;
    // vulnerable it is 200 then 300 each; redoubling doubles the total.
    for (int trick = 1; trick <= down; ++trick) {
        if (vulnerable)
            penalty += trick == 1 ? 200 : 300;
        else
            penalty += trick == 1 ? 100 : trick <= 3 ? 200 : 300;
    }
    return c.doubling == Doubling::Redoubled ? 2 * penalty : penalty;
}

}  // namespace

// result counts tricks against the contract: negative is down, 0 made exactly, positive
// overtricks; the score is the declarer's.
int duplicateScore(const Contract& c, bool vulnerable, int result) {
    if (result < 0) return -undertricks(c, vulnerable, -result);
    const int points = contractPoints(c);
    int score = points;
    // Contract points of 100 or more after doubling earn the game bonus: a 4-level contract at 30
    // a trick, non-vulnerable, one over scores 120 + 300 + 30 = 450.
    score += points >= 100 ? (vulnerable ? 500 : 300) : 50;
    if (c.level == 6) score += vulnerable ? 750 : 500;
    if (c.level == 7) score += vulnerable ? 1500 : 1000;
    if (c.doubling == Doubling::Doubled) score += 50;
    if (c.doubling == Doubling::Redoubled) score += 100;
    const int trickValue = c.strain <= 1 ? 20 : 30;
    if (c.doubling == Doubling::None)
        score += result * trickValue;
    else
        score += result * (vulnerable ? 200 : 100) * (c.doubling == Doubling::Redoubled ? 2 : 1);
    return score;
}

std::string contractText(const Contract& c) {
    std::string text =
        std::to_string(c.level) + (c.strain == 4 ? std::string("NT") : suitSymbols()[c.strain]);
    if (c.doubling == Doubling::Doubled) text += "X";
    if (c.doubling == Doubling::Redoubled) text += "XX";
    return text;
}

std::optional<Contract> contractOf(const std::string& text) {
    if (text.empty() || text[0] < '1' || text[0] > '7') return std::nullopt;
    Contract c;
    c.level = text[0] - '0';
    std::string rest = text.substr(1);
    if (rest.rfind("NT", 0) == 0) {
        c.strain = 4;
        rest.erase(0, 2);
    } else {
        size_t length = 0;
        // suitSymbolAt reports how many characters the symbol takes, so the erase below removes
        // exactly it.
        c.strain = suitSymbolAt(rest, 0, length);
        if (c.strain < 0) return std::nullopt;
        rest.erase(0, length);
    }
    // Only nothing, "X" or "XX" may follow the strain; anything else rejects the whole text.
    if (rest == "X") {
        c.doubling = Doubling::Doubled;
    } else if (rest == "XX") {
        c.doubling = Doubling::Redoubled;
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return c;
}

std::vector<ScoreMismatch> scoreMismatches(const LoadedResults& loaded) {
    std::vector<ScoreMismatch> found;
    for (int table = 0; table < loadedTables(loaded); ++table) {
        for (int line = 0; line < loadedLines(loaded); ++line) {
            const BoardResult& r = loaded.boardResults[table][line];
            const std::optional<Contract> contract = contractOf(r.contract);
            if (r.board == 0 || !contract) continue;
            const bool nsDeclare = r.declarer == 'N' || r.declarer == 'S';
            const bool ewDeclare = r.declarer == 'E' || r.declarer == 'W' || r.declarer == 'O';
            if (!nsDeclare && !ewDeclare) continue;  // no declarer: nothing to score from
            // Results that 13 tricks cannot give, below -(6 + level) or above 7 - level, are not
            // checked.
            if (r.result < -(6 + contract->level) || r.result > 7 - contract->level) continue;
            const bool vulnerable = (nsDeclare ? r.nsVulnerable : r.ewVulnerable) == "true";
            const int declarerScore = duplicateScore(*contract, vulnerable, r.result);
            // Written scores are North-South's, so an East-West declarer's score is negated before
            // comparing.
            const int expected = nsDeclare ? declarerScore : -declarerScore;
            if (expected == r.score) continue;
            found.push_back(
                {table + 1, r.board, r.nsPair, r.ewPair, r.contract, r.result, r.score, expected});
        }
    }
    return found;
}

std::string mismatchText(const ScoreMismatch& m) {
    return "tavolo " + std::to_string(m.table) + ", board " + std::to_string(m.board) + ", coppie " +
           std::to_string(m.nsPair) + "-" + std::to_string(m.ewPair) + ": " +
           contractWithResult(m.contract, m.result) + " scritto " + std::to_string(m.written) + ", atteso " +
           std::to_string(m.expected);
}

}  // namespace tavolario
