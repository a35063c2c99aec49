// The table-terminal simulator. Each board gets one plausible layout shared
// by every table (which side declares, in which strain, how many tricks are
// there), so that the tables' results on a board are comparable; each table
// then picks its own contract, doubling, declarer, tricks, lead and auction.
#include "sim/table_terminals.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "core/files/calls.h"
#include "core/files/evening_settings_file.h"
#include "core/files/file_source.h"
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/files/pbn_file.h"
#include "core/files/safe_file.h"
#include "core/files/text_lines.h"
#include "core/files/whole_file.h"
#include "core/records/board_result.h"
#include "core/records/score_codes.h"
#include "core/scoring/duplicate_score.h"
#include "core/scoring/evening_status.h"
#include "core/state/conversion.h"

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

// What every table holds on one board.
struct BoardLayout {
    bool nsDeclare = true;
    int strain = 4;
    int tricks = 9;  // tricks the declaring side can take
    int passOutPercent = 3;
    int declarerSeat = -1;                  // from the hands: the seat that takes the most tricks; -1 either
    std::array<std::string, kSeats> leads;  // from the hands: each seat's opening lead; empty: any card
};

// Each seat's opening lead: the fourth best of its longest suit (the top
// card of a suit of fewer than four), as the files write a card.
std::array<std::string, kSeats> leadsOf(const Deal& deal) {
    std::array<std::string, kSeats> leads;
    const std::array<std::string, 4>& symbols = suitSymbols();  // clubs .. spades
    for (int seat = 0; seat < kSeats; ++seat) {
        int longest = 0;
        for (int suit = 1; suit < kSuits; ++suit) {
            if (deal.hands[seat][suit].size() > deal.hands[seat][longest].size()) longest = suit;
        }
        const std::string& ranks = deal.hands[seat][longest];
        if (ranks.empty()) continue;
        const char card = ranks.size() >= 4 ? ranks[3] : ranks[0];
        leads[seat] = std::string(1, card) + symbols[static_cast<size_t>(3 - longest)];
    }
    return leads;
}

// Deals the 52 cards of a board at random, the same for a seed and board.
Deal dealOf(uint32_t seed, int board) {
    Random random(seedFor(seed, board, 0xDEA1));
    std::vector<int> cards(52);
    for (int k = 0; k < 52; ++k)
        cards[static_cast<size_t>(k)] = k;
    for (int k = 51; k > 0; --k)
        std::swap(cards[static_cast<size_t>(k)], cards[static_cast<size_t>(random.below(k + 1))]);
    Deal deal;
    deal.board = board;
    static const std::string ranks = "AKQJT98765432";
    std::vector<int> held[kSeats];
    for (int k = 0; k < 52; ++k)
        held[k / 13].push_back(cards[static_cast<size_t>(k)]);
    for (int seat = 0; seat < kSeats; ++seat) {
        std::sort(held[seat].begin(), held[seat].end());
        for (const int card : held[seat])
            deal.hands[seat][card / 13] += ranks[static_cast<size_t>(card % 13)];
    }
    return deal;
}

// The layout the hands give: the par's strain by its side's better
// declarer, with the tricks he takes double dummy; a board whose par is
// passed out is passed out at most tables.
BoardLayout layoutOfHands(const DoubleDummy& dd) {
    BoardLayout layout;
    const Par& par = dd.par;
    if (par.contract.size() < 2) {
        layout.passOutPercent = 70;
        layout.tricks = 6;
        return layout;
    }
    const std::string strains = "NSHDC";  // the analysis's order
    const int ddStrain = static_cast<int>(strains.find(par.contract[1]));
    layout.strain = ddStrain <= 0 ? 4 : 4 - ddStrain;
    layout.nsDeclare = par.side.find_first_of("NS") != std::string::npos && par.side != "EW" &&
                       par.side != "E" && par.side != "W";
    const int first = layout.nsDeclare ? 0 : 1;
    const int better = dd.tricks[first][std::max(ddStrain, 0)] >= dd.tricks[first + 2][std::max(ddStrain, 0)]
                           ? first
                           : first + 2;
    layout.declarerSeat = better;
    layout.tricks = dd.tricks[better][std::max(ddStrain, 0)];
    layout.passOutPercent = 0;
    return layout;
}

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

// Plays one board at one table: the outcome the terminal records in r.
void play(BoardResult& r, int table, const BoardLayout& layout, uint32_t seed) {
    Random random(seedFor(seed, r.board, table + 1));
    r.result = 0;
    r.lead.clear();
    r.recorded = true;
    if (random.below(100) < layout.passOutPercent) {
        r.contract = kPassedOutContract;
        r.declarer = '?';
        r.score = 0;
        r.bidding = auctionText({kCallPass, kCallPass, kCallPass, kCallPass}, random);
        return;
    }
    Contract contract{suggestedLevel(layout), layout.strain, Doubling::None};
    if (random.below(4) == 0) contract.level = std::clamp(contract.level - 1 + random.below(3), 1, 7);
    const int doubling = random.below(100);
    if (doubling < 8) contract.doubling = Doubling::Doubled;
    if (doubling == 8) contract.doubling = Doubling::Redoubled;
    const int deltas[20] = {-2, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2};
    const int tricks = std::clamp(layout.tricks + deltas[random.below(20)], 0, 13);
    const int result = tricks - (6 + contract.level);
    const int declarerSeat =
        layout.declarerSeat >= 0 ? layout.declarerSeat : (layout.nsDeclare ? 0 : 1) + 2 * random.below(2);
    const bool vulnerable = (layout.nsDeclare ? r.nsVulnerable : r.ewVulnerable) == "true";
    const int declarerScore = duplicateScore(contract, vulnerable, result);
    const std::string& fromHand = layout.leads[static_cast<size_t>((declarerSeat + 1) % kSeats)];
    const std::string lead = !fromHand.empty() ? fromHand
                                               : std::string(1, "AKQJT98765432"[random.below(13)]) +
                                                     suitSymbols()[random.below(4)];
    const std::vector<int> calls = auctionFor(contract, seatOf(r.dealer), declarerSeat, random);
    r.contract = contractText(contract);
    r.result = static_cast<int16_t>(result);
    r.declarer = "NESW"[declarerSeat];
    r.lead = lead;
    r.score = static_cast<int16_t>(layout.nsDeclare ? declarerScore : -declarerScore);
    r.bidding = auctionText(calls, random);
}

// The results as they stand when each table has ended the rounds given
// (rounds[table] of them): the later lines are still to be played. The
// stores are large, so the caller's one is filled (on the heap, since a
// Windows thread's stack holds only a few of them).
void playedUpTo(const LoadedResults& played, const LoadedResults& movement, const std::vector<int>& rounds,
                LoadedResults& shown) {
    shown = played;
    for (int table = 0; table < loadedTables(shown); ++table) {
        for (int line = 0; line < loadedLines(shown); ++line) {
            if (roundOfLine(shown, line) >= rounds[static_cast<size_t>(table)])
                shown.boardResults[table][line] = movement.boardResults[table][line];
        }
    }
}

// Sends the results round by round: each table plays at its own speed,
// between 75% and 125% of the pace, each round a little longer or shorter
// than the last, so that the tables drift apart as the evening goes on.
bool playAtPace(const PlayOptions& options, const LoadedResults& played, const LoadedResults& movement,
                int rounds, Dialogs& ui) {
    const int tables = loadedTables(played);
    struct Sent {
        double at;
        int table, round;
    };
    std::vector<Sent> events;
    auto share = [](Random& random) { return random.below(1001) / 1000.0; };
    for (int table = 0; table < tables; ++table) {
        Random random(seedFor(options.seed, 0, 0x5EED + table));
        const double speed = 0.75 + 0.5 * share(random);
        double at = 0;
        for (int round = 1; round <= rounds; ++round) {
            at += options.pace * speed * (0.9 + 0.2 * share(random));
            events.push_back({at, table, round});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Sent& a, const Sent& b) { return a.at < b.at; });
    std::vector<int> ended(static_cast<size_t>(tables), 0);
    const auto shown = std::make_unique<LoadedResults>();
    playedUpTo(played, movement, ended, *shown);
    if (!writeOutFiles(*shown, options.folder, options.perTable, ui)) return false;
    const auto start = std::chrono::steady_clock::now();
    for (const Sent& event : events) {
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(event.at));
        while (true) {
            if (options.stopped && options.stopped()) return true;
            if (std::chrono::steady_clock::now() >= due) break;
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                due - std::chrono::steady_clock::now(), std::chrono::milliseconds(100)));
        }
        ended[static_cast<size_t>(event.table)] = event.round;
        playedUpTo(played, movement, ended, *shown);
        if (!writeOutFiles(*shown, options.folder, options.perTable, ui)) return false;
        if (options.sent) options.sent(event.table + 1, event.round);
    }
    return true;
}

}  // namespace

bool playTournament(const PlayOptions& options, Dialogs& ui, const Dealing* dealing) {
    // The terminals read the IN files and write the OUT files the program
    // reads: the same reader and writer stand in for them here.
    FolderFiles folder(options.folder, &ui);
    std::optional<LoadedResults> played;
    try {
        played = readInFiles(folder, ui);
    } catch (const ConversionError& error) {
        ui.message(errorBoxText(error.what()), kApplicationTitle);
        return false;
    }
    if (!played) return false;
    HandRecords hands;
    if (dealing != nullptr) {
        // The dealing machine: a hand for every board, its analysis, both
        // kept in the folder. The deals the folder's analysis already holds
        // (the same seed played again) are not analysed again.
        std::map<int, Deal> dealt;
        for (int board = 1; board <= loadedBoards(*played); ++board) {
            Deal deal = dealOf(dealing->seed, board);
            hands.deals[board] = deal;
            deal.dealer = dealerText(board);
            deal.vulnerable = vulnerabilityText(board);
            dealt[board] = deal;
        }
        std::string cached;
        if (readWholeFile(options.folder + kAnalysisFile, cached) == FileRead::Read)
            hands.analysis = readAnalysis(cached, dealt);
        std::vector<Deal> deals;
        for (const auto& board : dealt) {
            if (!hands.analysis.count(board.first)) deals.push_back(board.second);
        }
        if (!deals.empty()) {
            QuietWatch quiet;
            const std::optional<std::vector<DoubleDummy>> solved = dealing->solver.solve(deals, quiet);
            if (!solved) {
                ui.message("Analisi a carte viste non eseguita", "ERRORE");
                return false;
            }
            for (size_t k = 0; k < deals.size(); ++k)
                hands.analysis[deals[k].board] = (*solved)[k];
        }
        if (!replaceFileSafely(options.folder + kDealsFile, pbnText(hands.deals, nullptr)) ||
            !replaceFileSafely(options.folder + kAnalysisFile, pbnText(hands.deals, &hands.analysis))) {
            ui.message(std::string("Non scritto il file ") + kDealsFile, "ERRORE");
            return false;
        }
    }
    // An odd evening names its absent pair in its settings: its lines are a sit-out.
    if (const std::unique_ptr<std::istream> in = folder.open(kSettingsFile)) {
        const SettingsReading settings = readEveningSettings(
            std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>()));
        played->absentPair = static_cast<int16_t>(settings.settings.absentPair);
    }
    const auto movement = std::make_unique<const LoadedResults>(*played);
    std::map<int, BoardLayout> layouts;
    for (int table = 0; table < loadedTables(*played); ++table) {
        for (int line = 0; line < loadedLines(*played); ++line) {
            BoardResult& r = played->boardResults[table][line];
            if (r.board == 0 || isSitOut(*played, r)) continue;  // nobody sits there this round
            if (!layouts.count(r.board)) {
                const auto dealt = hands.analysis.find(r.board);
                layouts[r.board] = dealt != hands.analysis.end() ? layoutOfHands(dealt->second)
                                                                 : layoutOf(options.seed, r.board);
                if (dealt != hands.analysis.end()) layouts[r.board].leads = leadsOf(hands.deals[r.board]);
            }
            play(r, table, layouts[r.board], options.seed);
        }
    }
    // The names first, so that a program following the evening shows them
    // from the first result on.
    if (options.names && !writeSampleNames(options.folder, played->size.pairs, ui)) return false;
    const int allRounds = roundOfLine(*played, std::max(loadedLines(*played) - 1, 0)) + 1;
    const int rounds = options.rounds > 0 ? std::min(options.rounds, allRounds) : allRounds;
    if (options.pace > 0) return playAtPace(options, *played, *movement, rounds, ui);
    const std::vector<int> ended(static_cast<size_t>(loadedTables(*played)), rounds);
    const auto shown = std::make_unique<LoadedResults>();
    playedUpTo(*played, *movement, ended, *shown);
    return writeOutFiles(*shown, options.folder, options.perTable, ui);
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
    SaveFailure failure;
    if (replaceFileSafely(folder + "Coppie.txt", joinCrLfLines(lines), failure)) return true;
    ui.message(fileNotWrittenMessage(failure), "ERRORE");
    return false;
}

}  // namespace tavolario::sim
