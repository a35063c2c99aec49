// PBN reading: a tag is a line "[Name "Value"]"; a board begins at its
// [Board] tag and takes the tags after it. A deal is checked whole before
// anything of the file is taken: 13 cards a hand, 52 different cards.
#include "core/files/pbn_file.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/files/in_files.h"
#include "core/files/text_lines.h"

namespace tavolario {
namespace {

// Ranks from ace down: a card's rank is its index here, which sets its slot in a deal's seen table
// and the order cards are sorted in within a suit.
const std::string kRanks = "AKQJT98765432";
// Suit names in the order the dots of a PBN hand separate the suits (spades, hearts, diamonds,
// clubs), so a suit index from readDeal picks its name here.
const char* const kSuitNames[kSuits] = {"picche", "cuori", "quadri", "fiori"};
const char* const kSeatNames[kSeats] = {"Nord", "Est", "Sud", "Ovest"};

// One tag line taken apart: the name after '[' and the unescaped text between the quotes.
struct Tag {
    std::string name, value;
};

// Reads a string value that starts at text[at] with its quote: \" is a
// quote and \\ a backslash; any other backslash stays as written (the
// column formats of a table, "Rank\2R"). at moves past the closing quote;
// false when there is none.
bool readQuoted(const std::string& text, size_t& at, std::string& value) {
    value.clear();
    for (size_t k = at + 1; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '"') {
            at = k + 1;
            return true;
        }
        if (c == '\\' && k + 1 < text.size() && (text[k + 1] == '"' || text[k + 1] == '\\')) ++k;
        value += text[k];
    }
    // With no closing quote, at is left where it was and value holds everything after the opening
    // quote.
    return false;
}

// Reads a tag line; false for any other line.
bool readTag(const std::string& line, Tag& tag) {
    // The tag may be indented. The name runs from just after '[' to the first space, and the value
    // starts at the first quote after that space, so [Board "7"] gives Board and 7. Whatever
    // follows the closing quote, the ']' included, is not checked.
    const size_t open = line.find_first_not_of(" \t");
    if (open == std::string::npos || line[open] != '[') return false;
    const size_t space = line.find(' ', open);
    if (space == std::string::npos) return false;
    size_t quote = line.find('"', space);
    if (quote == std::string::npos) return false;
    tag.name = line.substr(open + 1, space - open - 1);
    return readQuoted(line, quote, tag.value);
}

// The values of a table's row: separated by white space, a quoted value
// read as a string; a ';' outside a string begins a comment.
std::vector<std::string> rowValues(const std::string& line) {
    // Example: 1 "Rossi, Bianchi" 57.3 ; nota gives three values: 1, Rossi, Bianchi and 57.3. The
    // comma and space stay inside the quoted value.
    std::vector<std::string> values;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos || line[at] == ';') break;
        std::string value;
        if (line[at] == '"') {
            if (!readQuoted(line, at, value)) {  // a string left open runs to the line's end
                value = line.substr(at + 1);
                at = line.size();
            }
        } else {
            // When the value runs to the end of the line, find_first_of gives npos, and min turns
            // it into the line length.
            const size_t end = std::min(line.find_first_of(" \t", at), line.size());
            value = line.substr(at, end - at);
            at = end;
        }
        values.push_back(value);
    }
    return values;
}

// The columns of a table's tag value: "Rank\2R;PairId\2R" gives Rank and
// PairId (a sort mark '+' or '-' before a name is not part of it).
std::vector<std::string> tableColumns(const std::string& value) {
    std::vector<std::string> columns;
    std::istringstream in(value);
    for (std::string column; std::getline(in, column, ';');) {
        column = column.substr(0, column.find('\\'));
        if (!column.empty() && (column[0] == '+' || column[0] == '-')) column.erase(0, 1);
        columns.push_back(column);
    }
    return columns;
}

// The letter is matched without regard to case, so 'n' and 'N' give the same seat. Any other
// letter gives -1.
int seatIndex(char letter) {
    const size_t at =
        std::string(kSeatLetters).find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Reads a [Deal] value into deal; the problem in Italian, or empty.
std::string readDeal(const std::string& value, Deal& deal) {
    if (value.size() < 2 || value[1] != ':' || seatIndex(value[0]) < 0)
        return "la smazzata non comincia con il posto del primo giocatore (N:, E:, S:, W:)";
    // Hands follow in seat index order from the first seat and wrap past the last, so "E:" fills
    // seats 1, 2, 3, 0.
    const int first = seatIndex(value[0]);
    std::istringstream in(value.substr(2));
    std::string hand;
    // One flag per card across all four hands, so a card repeated in another hand is caught too.
    // Four hands of 13 cards with no repeats are then 52 different cards.
    std::array<bool, 52> seen{};
    for (int k = 0; k < kSeats; ++k) {
        const int seat = (first + k) % kSeats;
        if (!(in >> hand)) return "la smazzata non ha quattro mani";
        std::array<std::string, kSuits> suits;
        size_t suit = 0, cards = 0;
        // Each '.' moves to the next suit, so a hand must contain exactly three dots. The check on
        // the next lines keeps suit below kSuits before it indexes seen.
        for (const char c : hand) {
            if (c == '.') {
                if (++suit >= kSuits)
                    return std::string("la mano di ") + kSeatNames[seat] + " ha più di quattro semi";
                continue;
            }
            const size_t rank = kRanks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            if (rank == std::string::npos) return std::string("la carta '") + c + "' non esiste";
            bool& card = seen[suit * 13 + rank];
            if (card)
                return std::string("la carta ") + kRanks[rank] + " di " + kSuitNames[suit] +
                       " compare due volte";
            card = true;
            suits[suit] += kRanks[rank];
            ++cards;
        }
        // Fewer than three dots leaves suit below kSuits - 1, as in AKQ.JT9.
        if (suit != kSuits - 1) return std::string("la mano di ") + kSeatNames[seat] + " non ha quattro semi";
        if (cards != 13)
            return std::string("la mano di ") + kSeatNames[seat] + " ha " + std::to_string(cards) + " carte";
        for (std::string& s : suits)
            std::sort(s.begin(), s.end(), [](char a, char b) { return kRanks.find(a) < kRanks.find(b); });
        // A hand is stored only after it passes every check. If a later hand fails, deal already
        // holds the hands stored before it.
        deal.hands[seat] = suits;
    }
    if (in >> hand) return "la smazzata ha più di quattro mani";
    return "";
}

// The vulnerability as the board number gives it, in the words of the files.
std::string vulnerabilityOf(const std::string& text) {
    // Matching ignores case, so Both becomes All and love becomes None. Unknown text comes back as
    // written, so it then differs from vulnerabilityText and gets noted as a difference.
    std::string v = text;
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (v == "none" || v == "love" || v == "-") return "None";
    if (v == "all" || v == "both") return "All";
    if (v == "ns") return "NS";
    if (v == "ew") return "EW";
    return text;
}

// Values outside 0..15 are clamped, so a trick count writes as exactly one hex digit.
std::string hex(int value) {
    return std::string(1, "0123456789abcdef"[std::clamp(value, 0, 15)]);
}

}  // namespace

std::string dealerText(int board) {
    return std::string(1, dealerOf(board));
}

std::string vulnerabilityText(int board) {
    // The vulnerability helpers give their answer as text, and only the exact text "true" counts
    // as vulnerable.
    const bool ns = nsVulnerableOf(board) == "true", ew = ewVulnerableOf(board) == "true";
    return ns && ew ? "All" : ns ? "NS" : ew ? "EW" : "None";
}

PbnReading readPbn(const std::string& bytes, const std::string& file, int boards) {
    PbnReading reading;
    std::istringstream in(bytes);
    LineReader reader(in);
    std::string line;
    int board = 0, boardLine = 0;
    Deal deal;
    bool hasDeal = false;
    // A refusal clears every deal already taken, so a refused reading never carries part of a
    // file.
    auto refuse = [&](int at, const std::string& why) {
        reading.deals.clear();
        reading.refusal = file + ", riga " + std::to_string(at) +
                          (board > 0 ? ", board " + std::to_string(board) : "") + ": " + why;
    };
    auto finish = [&]() {
        // Nothing is stored before the first [Board], or for a board whose tags include no [Deal];
        // such a board is skipped without a message.
        if (board == 0 || !hasDeal) return true;
        // A repeated board is refused at the line of its second [Board] tag.
        if (reading.deals.count(board)) {
            refuse(boardLine, "il board compare due volte");
            return false;
        }
        deal.board = board;
        // Differences in dealer or vulnerability are only noted and do not refuse the file.
        if (!deal.dealer.empty() && deal.dealer != dealerText(board))
            reading.differences.push_back("board " + std::to_string(board) + ": mazziere " + deal.dealer +
                                          " nel file, " + dealerText(board) + " dal numero del board");
        if (!deal.vulnerable.empty() && vulnerabilityOf(deal.vulnerable) != vulnerabilityText(board))
            reading.differences.push_back("board " + std::to_string(board) + ": zona " + deal.vulnerable +
                                          " nel file, " + vulnerabilityText(board) + " dal numero del board");
        // The board number decides: the deal keeps its dealer and vulnerability.
        deal.dealer = dealerText(board);
        deal.vulnerable = vulnerabilityText(board);
        reading.deals[board] = deal;
        return true;
    };
    while (reader.next(line)) {
        Tag tag;
        if (!readTag(line, tag)) continue;
        if (tag.name == "Board") {
            // The previous board is stored before the new one starts. Dealer and Vulnerable tags
            // that come before a [Board] are dropped when deal is reset.
            if (!finish()) return reading;
            deal = Deal{};
            hasDeal = false;
            boardLine = reader.number();
            board = 0;
            const std::string& v = tag.value;
            // At most four digits keeps stoi within range. "0", "" and "12a" are refused.
            if (v.empty() || v.size() > 4 || v.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(v) < 1) {
                refuse(reader.number(), "numero di board non valido: \"" + v + "\"");
                return reading;
            }
            board = std::stoi(v);
            // boards of 0 or less sets no upper limit.
            if (boards > 0 && board > boards) {
                refuse(reader.number(),
                       "il torneo non gioca questo board (i boards sono " + std::to_string(boards) + ")");
                return reading;
            }
        } else if (tag.name == "Dealer") {
            deal.dealer = tag.value;
        } else if (tag.name == "Vulnerable") {
            deal.vulnerable = tag.value;
        } else if (tag.name == "Deal") {
            if (board == 0) {
                refuse(reader.number(), "smazzata senza [Board]");
                return reading;
            }
            const std::string problem = readDeal(tag.value, deal);
            if (!problem.empty()) {
                refuse(reader.number(), problem);
                return reading;
            }
            hasDeal = true;
        }
    }
    // The last board has no [Board] tag after it to store it, so it is stored here.
    if (!finish()) return reading;
    // A file with no complete deal is refused as well.
    if (reading.deals.empty()) reading.refusal = file + ": nessuna smazzata trovata";
    return reading;
}

std::string pbnDeal(const Deal& deal) {
    // The deal is always written starting from North, seat 0. An empty suit gives two dots in a
    // row, as in AKQ..JT9.8.
    std::string text = "N:";
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat > 0) text += ' ';
        for (int suit = 0; suit < kSuits; ++suit)
            text += (suit > 0 ? "." : "") + deal.hands[seat][suit];
    }
    return text;
}

std::vector<std::string> pbnAnalysisLines(const DoubleDummy& dd) {
    // Declarers N, S, E, W; strains NT, S, H, D, C; one hex digit each.
    std::string tricks;
    // Seat order 0, 2, 1, 3 is N, S, E, W. With five strains that gives 20 hex digits, the length
    // readAnalysis requires.
    for (const int seat : {0, 2, 1, 3}) {
        for (int strain = 0; strain < kDdStrains; ++strain)
            tricks += hex(dd.tricks[seat][strain]);
    }
    // The score is always given from NS's side, negative when EW gains. A par contract left empty
    // is written as Pass.
    return {"[DoubleDummyTricks \"" + tricks + "\"]",
            "[OptimumScore \"NS " + std::to_string(dd.par.nsScore) + "\"]",
            "[ParContract \"" +
                (dd.par.contract.empty() ? std::string("Pass") : dd.par.side + " " + dd.par.contract) +
                "\"]"};
}

std::string pbnText(const std::map<int, Deal>& deals, const std::map<int, DoubleDummy>* analysis) {
    std::vector<std::string> lines = {"% PBN 2.1", "% Smazzate del torneo"};
    for (const auto& [board, deal] : deals) {
        lines.push_back("");
        lines.push_back("[Board \"" + std::to_string(board) + "\"]");
        lines.push_back("[Dealer \"" + dealerText(board) + "\"]");
        lines.push_back("[Vulnerable \"" + vulnerabilityText(board) + "\"]");
        lines.push_back("[Deal \"" + pbnDeal(deal) + "\"]");
        // Without analysis, or for a board missing from it, a board gets just its four tags.
        if (analysis == nullptr) continue;
        const auto found = analysis->find(board);
        if (found == analysis->end()) continue;
        for (std::string& line : pbnAnalysisLines(found->second))
            lines.push_back(std::move(line));
    }
    return joinCrLfLines(lines);
}

int PbnTable::column(const std::string& name) const {
    // Returns the index of the first column with that name, or -1 when the table has none.
    const auto found = std::find(columns.begin(), columns.end(), name);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

std::vector<PbnGame> readPbnGames(const std::string& bytes) {
    // Games are separated by blank lines. A game is kept only if it has at least one tag, so runs
    // of blank lines or comment lines add nothing.
    std::vector<PbnGame> games;
    std::istringstream in(bytes);
    LineReader reader(in);
    PbnGame game;
    // Points into game.tables, a map whose elements stay in place as others are added. finish
    // resets it because game is then replaced.
    PbnTable* table = nullptr;  // the table whose rows the lines are
    bool commentary = false;    // inside a "{ ... }" spanning lines
    auto finish = [&] {
        if (!game.tags.empty()) games.push_back(std::move(game));
        game = PbnGame{};
        table = nullptr;
    };
    for (std::string line; reader.next(line);) {
        // A multi-line comment ends on the first line that contains '}'. The rest of that line is
        // skipped too.
        if (commentary) {
            commentary = line.find('}') == std::string::npos;
            continue;
        }
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            finish();
            continue;
        }
        const char c = line[first];
        // Lines starting with % or ; are comments and do not end a game or a table.
        if (c == '%' || c == ';') continue;
        if (c == '{') {
            commentary = line.find('}', first) == std::string::npos;
            continue;
        }
        Tag tag;
        if (readTag(line, tag)) {
            // game.line records the line of the game's first tag.
            if (game.tags.empty()) game.line = reader.number();
            game.tags[tag.name] = tag.value;
            // Any tag ends the rows of the table before it.
            table = nullptr;
            const std::string suffix = "Table";
            // Any tag whose name ends in Table and is longer than that word opens a table.
            // Repeating the same tag within a game replaces the earlier table.
            if (tag.name.size() > suffix.size() &&
                tag.name.compare(tag.name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                table = &game.tables[tag.name];
                *table = PbnTable{tableColumns(tag.value), {}};
            }
            continue;
        }
        // Lines that are neither tags nor table rows, such as auction or play lines, are ignored.
        if (table != nullptr) table->rows.push_back(rowValues(line));
    }
    finish();
    return games;
}

std::string pbnQuoted(const std::string& text) {
    // The reverse of readQuoted: a"b is written as "a\"b".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::map<int, DoubleDummy> readAnalysis(const std::string& bytes, const std::map<int, Deal>& deals) {
    // Reads back the analysis tags pbnAnalysisLines writes. A board keeps its analysis only when
    // all four parts were read and its hands match the deal of the same board in deals.
    std::map<int, DoubleDummy> analysis;
    std::istringstream in(bytes);
    LineReader reader(in);
    std::string line;
    int board = 0;
    Deal deal;
    DoubleDummy dd;
    int parts = 0;  // deal, tricks, score, contract: a board counts with all four
    auto finish = [&] {
        const auto found = deals.find(board);
        // Comparing the hands ties the analysis to the cards actually in play. A board not in
        // deals, or one whose cards differ, is dropped.
        if (parts == 4 && found != deals.end() && found->second.hands == deal.hands) analysis[board] = dd;
    };
    while (reader.next(line)) {
        Tag tag;
        if (!readTag(line, tag)) continue;
        if (tag.name == "Board") {
            finish();
            // A number that is not 1 to 4 digits gives board 0.
            board = tag.value.find_first_not_of("0123456789") == std::string::npos && !tag.value.empty() &&
                            tag.value.size() <= 4
                        ? std::stoi(tag.value)
                        : 0;
            deal = Deal{};
            dd = DoubleDummy{};
            parts = 0;
        } else if (tag.name == "Deal") {
            if (readDeal(tag.value, deal).empty()) ++parts;
        } else if (tag.name == "DoubleDummyTricks" && tag.value.size() == 20) {
            bool sound = true;
            // Same seat order as pbnAnalysisLines writes: five strains for each of N, S, E, W.
            const int seats[4] = {0, 2, 1, 3};
            for (int k = 0; k < 20; ++k) {
                const char c = tag.value[static_cast<size_t>(k)];
                const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : c >= 'a' && c <= 'd'                      ? c - 'a' + 10
                                                                          : -1;
                if (v < 0) sound = false;
                dd.tricks[seats[k / 5]][k % 5] = v;
            }
            if (sound) ++parts;
        } else if (tag.name == "OptimumScore") {
            // "NS 420" gives 420 and "EW 420" gives -420. A value with no space is read whole.
            const size_t space = tag.value.find(' ');
            try {
                dd.par.nsScore =
                    std::stoi(space == std::string::npos ? tag.value : tag.value.substr(space + 1));
                if (tag.value.rfind("EW", 0) == 0) dd.par.nsScore = -dd.par.nsScore;
                ++parts;
            } catch (const std::exception&) {
            }
        } else if (tag.name == "ParContract") {
            const size_t space = tag.value.find(' ');
            // "NS 4S" gives side NS and contract 4S. Pass, or a value with no space, leaves both
            // empty, and the part counts either way.
            if (tag.value == "Pass") {
                dd.par.contract.clear();
                dd.par.side.clear();
            } else if (space != std::string::npos) {
                dd.par.side = tag.value.substr(0, space);
                dd.par.contract = tag.value.substr(space + 1);
            }
            ++parts;
        }
    }
    // Stores the analysis of the last board, which has no [Board] tag after it.
    finish();
    return analysis;
}

}  // namespace tavolario
