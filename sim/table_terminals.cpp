// The table-terminal simulator. Each board gets one plausible layout shared
// by every table (which side declares, in which strain, how many tricks are
// there), so that the tables' results on a board are comparable; each table
// then picks its own contract, doubling, declarer, tricks, lead and auction.
#include "sim/table_terminals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "core/files/calls.h"
#include "core/files/in_files.h"
#include "core/files/safe_file.h"
#include "core/files/text_lines.h"
#include "core/records/board_result.h"
#include "core/records/limits.h"
#include "core/records/score_codes.h"
#include "core/state/conversion.h"
#include "sim/duplicate_score.h"

namespace tavolario::sim {
namespace {

// A small deterministic generator (splitmix64), the same on every platform.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Returns a number from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t state_;
};

uint64_t seedFor(uint32_t seed, int board, int table) {
    return (uint64_t{seed} << 32) ^ (uint64_t(board) << 16) ^ uint64_t(table) ^ 0xC0FFEEULL;
}

struct InLine {
    int table = 0, board = 0, ns = 0, ew = 0;
    char dealer = 'N';
    std::string nsVulnerable, ewVulnerable;
};

// What every table holds on one board.
struct BoardLayout {
    bool nsDeclare = true;
    int strain = 4;
    int tricks = 9;  // tricks the declaring side can take
    int passOutPercent = 3;
};

BoardLayout layoutOf(uint32_t seed, int board) {
    Random random(seedFor(seed, board, 0));
    BoardLayout layout;
    layout.nsDeclare = random.below(2) == 0;
    const int kind = random.below(10);
    const int strains[10] = {4, 4, 4, 3, 3, 2, 2, 1, 0, 3};
    layout.strain = strains[kind];
    layout.tricks = 7 + random.below(5) + (random.below(8) == 0 ? 2 : 0);
    layout.passOutPercent = kind == 9 ? 40 : 3;
    if (kind == 9) layout.tricks = 7;
    return layout;
}

// The contract the layout suggests: game or slam when the tricks are there,
// otherwise the partscore they allow.
int suggestedLevel(const BoardLayout& b) {
    if (b.tricks >= 13) return 7;
    if (b.tricks >= 12) return 6;
    const int game = b.strain == 4 ? 3 : b.strain >= 2 ? 4 : 5;
    if (b.tricks >= 6 + game) return game;
    return std::max(1, b.tricks - 7);
}

std::string contractText(const Contract& c) {
    std::string text =
        std::to_string(c.level) + (c.strain == 4 ? std::string("NT") : suitSymbols()[c.strain]);
    if (c.doubling == Doubling::Doubled) text += "X";
    if (c.doubling == Doubling::Redoubled) text += "XX";
    return text;
}

int seatOf(char letter) {
    const std::string seats = "NESW";
    const size_t seat = seats.find(letter);
    return seat == std::string::npos ? 0 : static_cast<int>(seat);
}

// An auction from the dealer that ends in the contract bid by declarer.
std::vector<int> auctionFor(const Contract& c, int dealer, int declarer, Random& random) {
    std::vector<int> calls;
    const int finalCode = (c.level - 1) * 5 + c.strain;
    const int partner = (declarer + 2) % 4;
    int seat = dealer;
    while (seat != declarer) {
        if (seat == partner && finalCode > 0 && random.below(2) == 0) {
            calls.push_back(random.below(finalCode));
        } else {
            calls.push_back(kCallPass);
        }
        seat = (seat + 1) % 4;
    }
    calls.push_back(finalCode);
    if (c.doubling != Doubling::None) calls.push_back(kCallDouble);
    if (c.doubling == Doubling::Redoubled) calls.push_back(kCallRedouble);
    for (int i = 0; i < 3; ++i)
        calls.push_back(kCallPass);
    return calls;
}

std::string auctionText(const std::vector<int>& calls, Random& random) {
    std::string text;
    for (const int code : calls) {
        if (!text.empty()) text += ",";
        text += encodeCall(code) + "," + std::to_string(300 + random.below(7700));
    }
    return text;
}

std::string playedLine(const InLine& in, const BoardLayout& layout, uint32_t seed) {
    Random random(seedFor(seed, in.board, in.table));
    const std::string prefix = std::to_string(in.table) + "," + std::to_string(in.board) + "," +
                               std::to_string(in.ns) + "," + std::to_string(in.ew) + "," + in.dealer + "," +
                               in.nsVulnerable + "," + in.ewVulnerable + ",";
    if (random.below(100) < layout.passOutPercent) {
        return prefix + kPassedOutContract + ",0,?,,0," +
               auctionText({kCallPass, kCallPass, kCallPass, kCallPass}, random);
    }
    Contract contract{suggestedLevel(layout), layout.strain, Doubling::None};
    if (random.below(4) == 0) contract.level = std::clamp(contract.level - 1 + random.below(3), 1, 7);
    const int doubling = random.below(100);
    if (doubling < 8) contract.doubling = Doubling::Doubled;
    if (doubling == 8) contract.doubling = Doubling::Redoubled;
    const int deltas[20] = {-2, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2};
    const int tricks = std::clamp(layout.tricks + deltas[random.below(20)], 0, 13);
    const int result = tricks - (6 + contract.level);
    const int declarerSeat = (layout.nsDeclare ? 0 : 1) + 2 * random.below(2);
    const bool vulnerable = (layout.nsDeclare ? in.nsVulnerable : in.ewVulnerable) == "true";
    const int declarerScore = duplicateScore(contract, vulnerable, result);
    const int nsScore = layout.nsDeclare ? declarerScore : -declarerScore;
    const std::string lead =
        std::string(1, "AKQJT98765432"[random.below(13)]) + suitSymbols()[random.below(4)];
    const std::vector<int> calls = auctionFor(contract, seatOf(in.dealer), declarerSeat, random);
    return prefix + contractText(contract) + "," + std::to_string(result) + "," + "NESW"[declarerSeat] + "," +
           lead + "," + std::to_string(nsScore) + "," + auctionText(calls, random);
}

// Reads one IN line: table, board, pairs, dealer and vulnerability, with
// numbers in the 32-bit range; false when it is not such a line.
bool parseInLine(const std::string& text, InLine& in) {
    std::array<std::string, 7> fields;
    size_t cursor = 0;
    for (std::string& field : fields) {
        if (cursor > text.size()) return false;
        cursor = nextField(text, cursor, field);
    }
    int32_t numbers[4] = {};
    for (int k = 0; k < 4; ++k) {
        if (!tryToInt(fields[k], numbers[k])) return false;
    }
    if (fields[4].size() != 1) return false;
    in = {numbers[0], numbers[1], numbers[2], numbers[3], fields[4][0], fields[5], fields[6]};
    return true;
}

// Reads IN_T1.txt, IN_T2.txt, ... until the first missing file, as many
// tables and lines as the program holds.
bool readInLines(const std::string& folder, std::vector<std::vector<InLine>>& tables, Dialogs& ui) {
    for (int n = 1;; ++n) {
        const std::string file = "IN_T" + std::to_string(n) + ".txt";
        std::ifstream stream;
        if (!openForReading(folder + file, stream)) break;
        if (n > kTableRows) {
            ui.message(tooManyTableFilesMessage(file), "ERRORE");
            return false;
        }
        std::vector<InLine> lines;
        LineReader reader(stream);
        for (std::string text; reader.next(text) && !text.empty();) {
            InLine in;
            if (reader.cut() || reader.number() > kSlotsPerTable || !parseInLine(text, in)) {
                ui.message("Riga non valida: " + file + ", riga " + std::to_string(reader.number()),
                           "ERRORE");
                return false;
            }
            lines.push_back(in);
        }
        tables.push_back(lines);
    }
    if (!tables.empty()) return true;
    ui.message("Apertura file IN", "ERRORE");
    return false;
}

bool writeFile(const std::string& path, const std::string& header, const std::vector<std::string>& lines,
               Dialogs& ui) {
    if (replaceFileSafely(path, joinCrLfLines({header}) + joinCrLfLines(lines))) return true;
    ui.message("Apertura file", "ERRORE");
    return false;
}

}  // namespace

bool playTournament(const PlayOptions& options, Dialogs& ui) {
    std::vector<std::vector<InLine>> tables;
    if (!readInLines(options.folder, tables, ui)) return false;
    std::map<int, BoardLayout> layouts;
    std::vector<std::vector<std::string>> played(tables.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        for (const InLine& in : tables[t]) {
            if (!layouts.count(in.board)) layouts[in.board] = layoutOf(options.seed, in.board);
            played[t].push_back(playedLine(in, layouts[in.board], options.seed));
        }
    }
    if (options.perTable) {
        for (size_t t = 0; t < tables.size(); ++t) {
            if (!writeFile(options.folder + "OUT_T" + std::to_string(t + 1) + ".txt",
                           "prefisso dei files OUT_T*", played[t], ui)) {
                return false;
            }
        }
    } else {
        const int pairs = 2 * static_cast<int>(tables.size());
        for (int pair = 1; pair <= pairs; ++pair) {
            std::vector<std::string> lines;
            for (size_t line = 0;; ++line) {
                bool any = false;
                for (size_t t = 0; t < tables.size(); ++t) {
                    if (line >= tables[t].size()) continue;
                    any = true;
                    if (tables[t][line].ns == pair) lines.push_back(played[t][line]);
                }
                if (!any) break;
            }
            if (!writeFile(options.folder + "OUT_" + std::to_string(pair) + ".txt",
                           "prefisso dei files OUT_*", lines, ui)) {
                return false;
            }
        }
    }
    if (options.names) return writeSampleNames(options.folder, 2 * static_cast<int>(tables.size()), ui);
    return true;
}

bool writeSampleNames(const std::string& folder, int pairs, Dialogs& ui) {
    static const char* const kSurnames[] = {
        "Rossi",   "Bianchi",   "Ferrari",    "Esposito",   "Romano",     "Colombo",  "Ricci",
        "Marino",  "Greco",     "Bruno",      "Gallo",      "Conti",      "De Luca",  "Mancini",
        "Costa",   "Giordano",  "Rizzo",      "Lombardi",   "Moretti",    "Barbieri", "Fontana",
        "Santoro", "Mariani",   "Rinaldi",    "Caruso",     "Ferrara",    "Galli",    "Martini",
        "Leone",   "Longo",     "Gentile",    "Martinelli", "Vitale",     "Lombardo", "Serra",
        "Coppola", "De Santis", "D'Angelo",   "Marchetti",  "Parisi",     "Villa",    "Conte",
        "Ferraro", "Ferri",     "Fabbri",     "Bianco",     "Marini",     "Grasso",   "Valentini",
        "Messina", "Sala",      "De Angelis", "Gatti",      "Pellegrini", "Palumbo",  "Sanna",
        "Farina",  "Rizzi",     "Monti",      "Cattaneo",   "Morelli",    "Amato",    "Silvestri",
        "Mazza",   "Testa",     "Grassi",     "Pellegrino", "Carbone",    "Giuliani", "Benedetti",
        "Barone",  "Rossetti",  "Caputo",     "Montanari",  "Guerra",     "Palmieri", "Bernardi",
        "Martino", "Fiore",     "De Rosa",    "Ferretti",   "Bellini",    "Basile",   "Riva",
        "Donati",  "Piras",     "Vitali",     "Battaglia",  "Sartori",    "Neri",     "Costantini",
        "Milani",  "Pagano",    "Ruggiero",   "Sorrentino", "D'Amico",    "Orlando",  "Damico",
        "Negri",
    };
    constexpr int kCount = sizeof kSurnames / sizeof kSurnames[0];
    std::vector<std::string> lines;
    for (int p = 0; p < pairs; ++p) {
        lines.push_back(std::string(" ") + kSurnames[(2 * p) % kCount] + " - " +
                        kSurnames[(2 * p + 1) % kCount]);
    }
    if (replaceFileSafely(folder + "Coppie.txt", joinCrLfLines(lines))) return true;
    ui.message("Apertura file", "ERRORE");
    return false;
}

}  // namespace tavolario::sim
