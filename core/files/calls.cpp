// Conversions between the terminals' call, contract and lead texts, the call
// codes of the auction store, and the display texts. Suit symbols are UTF-8
// byte sequences, compared as bytes; both the black and the white symbol of a
// suit are accepted.
#include "core/files/calls.h"

#include "core/records/board_result.h"

namespace tavolario {
namespace {

const char* const kBlack[4] = {"\xE2\x99\xA3", "\xE2\x99\xA6", "\xE2\x99\xA5", "\xE2\x99\xA0"};
const char* const kWhite[4] = {"\xE2\x99\xA7", "\xE2\x99\xA2", "\xE2\x99\xA1", "\xE2\x99\xA4"};
const char* const kStrainLetters[5] = {"F", "Q", "C", "P", "SA"};

// Returns the strain 0 .. 3 of a text that is exactly one suit symbol, or -1.
int suitOf(const std::string& text) {
    for (int s = 0; s < 4; ++s) {
        if (text == kBlack[s] || text == kWhite[s]) return s;
    }
    return -1;
}

bool containsSuit(const std::string& text, int s) {
    return text.find(kBlack[s]) != std::string::npos || text.find(kWhite[s]) != std::string::npos;
}

}  // namespace

const std::array<std::string, 39>& callTexts() {
    static const std::array<std::string, 39> texts = [] {
        std::array<std::string, 39> t;
        for (int level = 1; level <= 7; ++level) {
            for (int strain = 0; strain < 5; ++strain)
                t[(level - 1) * 5 + strain] = std::to_string(level) + kStrainLetters[strain];
        }
        t[kCallPass] = "PASS";
        t[kCallDouble] = "X";
        t[kCallRedouble] = "XX";
        t[kCallFiller] = "--";
        return t;
    }();
    return texts;
}

int suitSymbolAt(const std::string& text, size_t position, size_t& length) {
    for (int s = 0; s < 4; ++s) {
        for (const char* symbol : {kBlack[s], kWhite[s]}) {
            const std::string bytes = symbol;
            if (text.compare(position, bytes.size(), bytes) == 0) {
                length = bytes.size();
                return s;
            }
        }
    }
    return -1;
}

const std::array<std::string, 4>& suitSymbols() {
    static const std::array<std::string, 4> symbols = {kBlack[0], kBlack[1], kBlack[2], kBlack[3]};
    return symbols;
}

int decodeCall(const std::string& text) {
    if (text == "Pass") return kCallPass;
    if (text == "X") return kCallDouble;
    if (text == "XX") return kCallRedouble;
    if (text.empty() || text[0] < '1' || text[0] > '7') return kCallEnd;
    const int level = text[0] - '0';
    const std::string rest = text.substr(1);
    const int strain = rest == "NT" ? 4 : suitOf(rest);
    if (strain < 0) return kCallEnd;
    return (level - 1) * kStrains + strain;
}

std::string encodeCall(int code) {
    if (code == kCallPass) return "Pass";
    if (code == kCallDouble) return "X";
    if (code == kCallRedouble) return "XX";
    if (code < 0 || code > kCallLastBid) return "";
    const int strain = code % kStrains;
    return std::to_string(code / kStrains + 1) +
           (strain == 4 ? std::string("NT") : std::string(kBlack[strain]));
}

DisplayedContract contractForDisplay(const std::string& contract) {
    enum class State { Unrecognised, Empty, Suit, NoTrump, AllPass, Undetermined };
    State state = contract.empty() ? State::Empty : State::Unrecognised;
    int suit = -1;
    for (int s = 0; s < 4; ++s) {
        if (containsSuit(contract, s)) {
            state = State::Suit;
            suit = s;
        }
    }
    if (contract.find("NT") != std::string::npos) state = State::NoTrump;
    if (contract.find("Tu") != std::string::npos) state = State::AllPass;
    if (contract.find('?') != std::string::npos) state = State::Undetermined;
    switch (state) {
        case State::Suit: {
            std::string shown = contract.substr(0, 1) + kStrainLetters[suit];
            if (contract.size() > 4) shown += contract.substr(4, 2);
            return {shown, 1};
        }
        case State::NoTrump: {
            // The windows write no trump as the rest of their calls do: 3NTX shows 3SAX.
            const size_t nt = contract.find("NT");
            return {contract.substr(0, nt) + "SA" + contract.substr(nt + 2), 1};
        }
        case State::AllPass:
            return {"PASS", -1};
        case State::Undetermined:
            return {"?", -1};
        case State::Empty:
            return {"---", -1};
        case State::Unrecognised:
            break;
    }
    return {"NA", -1};
}

std::string contractWithResult(const std::string& contract, int result) {
    const DisplayedContract shown = contractForDisplay(contract);
    std::string text = shown.text;
    if (shown.result != 1) return text;
    if (text.front() >= '1' && text.front() <= '9') {
        if (result == 0) text += '=';
        if (result > 0) text += '+';
    }
    if (result != 0) text += std::to_string(result);
    return text;
}

std::string leadForDisplay(const std::string& lead) {
    if (lead.empty()) return " --";
    const int suit = suitOf(lead.substr(1));
    if (suit < 0) return " --";
    return lead.substr(0, 1) + "-" + kStrainLetters[suit];
}

std::string declarerForDisplay(char declarer) {
    switch (declarer) {
        case 'N':
        case 'E':
        case 'S':
        case 'O':
            return std::string(1, declarer);
        case 'W':
            return "O";
        default:
            return "";
    }
}

}  // namespace tavolario
