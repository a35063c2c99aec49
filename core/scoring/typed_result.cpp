// Typed contracts, tricks, declarers and leads. The suits are read as the
// program shows them (F, Q, C, P, SA) and, where no letter clashes, as
// English players write them (D, H, S, NT): "C" stays cuori.
#include "core/scoring/typed_result.h"

#include <cctype>

#include "core/files/calls.h"
#include "core/files/in_files.h"
#include "core/scoring/duplicate_score.h"

namespace tavolario {
namespace {

// Builds the form every reader below matches against: spaces dropped and letters in capitals, so
// "tutti pass" becomes "TUTTIPASS" and "3 nt" becomes "3NT".
std::string upper(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// The strain (0 clubs .. 3 spades, 4 no trump) at the front of text, and its
// length in bytes; -1 when none is there.
int strainAt(const std::string& text, size_t& length) {
    // "NT" and "SA" are tried before the single letters, so "3NT" takes two bytes for no trump. A
    // lone "N" still reads as no trump below, so "3N" is also accepted.
    if (text.rfind("NT", 0) == 0 || text.rfind("SA", 0) == 0) {
        length = 2;
        return 4;
    }
    const int symbol = suitSymbolAt(text, 0, length);
    // A suit symbol wins over the letters. The length it reports is whatever suitSymbolAt sets,
    // since a symbol may take more than one byte.
    if (symbol >= 0) return symbol;
    length = 1;
    switch (text.empty() ? '\0' : text[0]) {
        case 'F':
            return 0;
        case 'Q':
        case 'D':
            return 1;
        case 'C':
        case 'H':
            return 2;
        case 'P':
        case 'S':
            return 3;
        case 'N':
            return 4;
        default:
            return -1;
    }
}

}  // namespace

bool typedPassedOut(const std::string& text) {
    const std::string u = upper(text);
    return u == "P" || u == "PASS" || u == "TUTTIPASS";
}

std::optional<std::string> typedContract(const std::string& text) {
    const std::string u = upper(text);
    // The level must be a single digit from 1 to 7 followed by at least a strain, so "8S", "S" and
    // "4" are all refused.
    if (u.size() < 2 || u[0] < '1' || u[0] > '7') return std::nullopt;
    size_t length = 0;
    const std::string rest = u.substr(1);
    const int strain = strainAt(rest, length);
    if (strain < 0) return std::nullopt;
    // Whatever follows the strain must be exactly "X", "XX" or nothing. "4SXXX" and "4S!" give
    // nothing.
    const std::string doubling = rest.substr(length);
    Contract c{u[0] - '0', strain, Doubling::None};
    if (doubling == "X") {
        c.doubling = Doubling::Doubled;
    } else if (doubling == "XX") {
        c.doubling = Doubling::Redoubled;
    } else if (!doubling.empty()) {
        return std::nullopt;
    }
    return contractText(c);
}

std::optional<int> typedTricks(const std::string& text, const std::string& contract) {
    std::string u = upper(text);
    // "=" is the same as zero over. A leading "+" is dropped, so "+1" and "1" read alike.
    if (u == "=") u = "0";
    if (!u.empty() && u[0] == '+') u.erase(0, 1);
    const bool negative = !u.empty() && u[0] == '-';
    if (negative) u.erase(0, 1);
    // At most two digits are allowed, with no other characters. This keeps std::stoi away from
    // texts it would throw on or overflow.
    if (u.empty() || u.size() > 2 || u.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int tricks = negative ? -std::stoi(u) : std::stoi(u);
    const std::optional<Contract> c = contractOf(contract);
    const int level = c ? c->level : 1;
    // With "4S" the range is -10 (no tricks at all) to 3 (all thirteen). When the contract is not
    // known, level 1 is assumed, giving -7 to 6.
    if (tricks < -(6 + level) || tricks > 7 - level) return std::nullopt;
    return tricks;
}

std::optional<char> typedDeclarer(const std::string& text) {
    const std::string u = upper(text);
    // Both O and W are accepted for west, as typed. Nothing here turns one into the other.
    if (u.size() != 1 || std::string("NESOW").find(u[0]) == std::string::npos) return std::nullopt;
    return u[0];
}

std::optional<std::string> typedLead(const std::string& text) {
    const std::string u = upper(text);
    static const std::string ranks = "AKQJT98765432";
    // The rank first, or the suit first: "KC", "K♥", "♥K", "10P".
    for (const bool rankFirst : {true, false}) {
        std::string rest = u;
        char rank = '\0';
        int suit = -1;
        size_t length = 0;
        auto takeRank = [&] {
            // "10" is taken before the single ranks, so that "10P" becomes rank T. Otherwise the
            // "1" would be rejected.
            if (rest.rfind("10", 0) == 0) {
                rank = 'T';
                rest.erase(0, 2);
            } else if (!rest.empty() && ranks.find(rest[0]) != std::string::npos) {
                rank = rest[0];
                rest.erase(0, 1);
            }
        };
        auto takeSuit = [&] {
            suit = strainAt(rest, length);
            // Only the four suits are consumed. A no-trump strain leaves rest as it was, and the
            // check below then fails.
            if (suit >= 0 && suit < 4) rest.erase(0, length);
        };
        if (rankFirst) {
            takeRank();
            takeSuit();
        } else {
            takeSuit();
            takeRank();
        }
        if (rank != '\0' && suit >= 0 && suit < 4 && rest.empty())
            return std::string(1, rank) + suitSymbols()[suit];
    }
    return std::nullopt;
}

std::optional<int> nsScoreOf(const std::string& contract, int tricks, char declarer, int board) {
    const std::optional<Contract> c = contractOf(contract);
    // The same range as typedTricks, but here the contract must be known.
    if (!c || tricks < -(6 + c->level) || tricks > 7 - c->level) return std::nullopt;
    const bool ns = declarer == 'N' || declarer == 'S';
    const bool ew = declarer == 'E' || declarer == 'O' || declarer == 'W';
    if (!ns && !ew) return std::nullopt;
    // The vulnerability is the declaring side's own, read from the board number and compared as
    // text with "true".
    const bool vulnerable = (ns ? nsVulnerableOf(board) : ewVulnerableOf(board)) == "true";
    const int score = duplicateScore(*c, vulnerable, tricks);
    // duplicateScore gives the declarer's score. For an east-west declarer it is negated, so the
    // result is always from North-South's side.
    return ns ? score : -score;
}

}  // namespace tavolario
