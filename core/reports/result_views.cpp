// The detail grid and the bidding view, built from the result store and the
// score tables; the windows only show them.
#include "core/reports/result_views.h"

#include <algorithm>
#include <charconv>

#include "core/files/calls.h"
#include "core/records/pair_numbers.h"
#include "core/records/score_codes.h"
#include "core/reports/formatting.h"
#include "core/scoring/auction_contract.h"

namespace tavolario {
namespace {

// The text of a value cell that has no value; detailGrid adds no mark to it, and resultBackground
// gives it white outside the "%" and "Voti" views.
const std::string kNone = "   -";
constexpr size_t kMaxAuctionCalls = 35;  // the most calls an auction holds

// North-south and east-west backgrounds for the cells of a pair's line on a board; kNorthSouth is
// also the starting background of every auction row under the seats.
const Rgb kNorthSouth{200, 200, 255};
const Rgb kEastWest{255, 200, 200};
const Rgb kWhite{255, 255, 255};
const Rgb kSilver{192, 192, 192};

// "%5.2f" with the decimal comma.
std::string withComma(float value) {
    // Only the first point becomes a comma, so 52.5 gives "52,50".
    std::string text = twoDecimals(value);
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
    return text;
}

bool isNone(float value) {
    // Missing values are stored as exactly -1, so an exact comparison is enough.
    return value == -1.0f;
}

// The values of a pair that are not none, over the boards.
std::vector<float> valuesOf(const BoardPairTable<float>& table, int pair, int boards) {
    // Boards with no value are left out, so the averages in totalText count only the boards that
    // have one.
    std::vector<float> values;
    for (int b = 0; b < boards; ++b) {
        if (!isNone(table[b][pair])) values.push_back(table[b][pair]);
    }
    return values;
}

float sumOf(const std::vector<float>& values) {
    float sum = 0;
    for (const float v : values)
        sum += v;
    return sum;
}

// The cell texts of the contract view: the contract with its result in the
// declaring pair's cell, and " vs." with the declaring pair's column in the
// other pair's cell.
void fillContracts(const Tournament& t, DetailGrid& grid, int boards, int pairs) {
    // Board b and pair p sit one row and one column in, because row 0 and column 0 hold the
    // headings.
    const auto cell = [&](int b, int p) -> std::string& { return grid.at(b + 1, p + 1).text; };
    for (int table = 0; table < loadedTables(t); ++table) {
        for (int line = 0; line < loadedLines(t); ++line) {
            const BoardResult& r = t.evening->results.boardResults[table][line];
            const int b = r.board - 1;
            const int ns = pairIndexOf(r.nsPair, t.evening->results.size.tables);
            const int ew = pairIndexOf(r.ewPair, t.evening->results.size.tables);
            // A record whose board or pairs fall outside the grid gets no cell.
            if (b < 0 || b >= boards || ns < 0 || ns >= pairs || ew < 0 || ew >= pairs) continue;
            const std::string text = contractWithResult(r.contract, r.result);
            switch (r.declarer) {
                case 'N':
                case 'S':
                    cell(b, ns) = text;
                    // The other pair's cell names the declaring pair's column, so " vs.3" points
                    // to column 3; detailGrid later styles any text whose second character is 'v'
                    // as Against.
                    cell(b, ew) = " vs." + std::to_string(ns + 1);
                    break;
                case 'E':
                case 'O':
                case 'W':
                    cell(b, ew) = text;
                    cell(b, ns) = " vs." + std::to_string(ew + 1);
                    break;
                // With no known declarer, both pairs' cells show the contract.
                default:
                    cell(b, ns) = text;
                    cell(b, ew) = text;
                    break;
            }
        }
    }
}

// The text of a value cell of board b and pair p in the view.
std::string valueText(const ScoreTables& s, DetailView view, int b, int p) {
    switch (view) {
        case DetailView::Percent:
            // Percent and Voti are written with a decimal comma, Matchpoints with a point, and
            // Points as a whole number with -1 as none.
            return isNone(s.boardPercent[b][p]) ? kNone : withComma(s.boardPercent[b][p]);
        case DetailView::Matchpoints:
            return isNone(s.boardMP[b][p]) ? kNone : twoDecimals(s.boardMP[b][p]);
        case DetailView::Points:
            return s.boardScore[b][p] == -1 ? kNone : std::to_string(s.boardScore[b][p]);
        case DetailView::Voti:
            return isNone(s.boardVoti[b][p]) ? kNone : withComma(s.boardVoti[b][p]);
        case DetailView::Contract:
            break;
    }
    return "";
}

// The text of the total cell of pair p in the view.
std::string totalText(const ScoreTables& s, DetailView view, int p, int boards) {
    switch (view) {
        case DetailView::Percent: {
            const std::vector<float> values = valuesOf(s.boardPercent, p, boards);
            // The percent total is the average over the boards that have a value: 60 and 40 give
            // "50.00". A pair with none shows "0.00", while the Voti total shows kNone.
            if (values.empty()) return twoDecimals(0);
            return twoDecimals(sumOf(values) / static_cast<float>(values.size()));
        }
        case DetailView::Matchpoints:
            // The matchpoint total is a plain sum, not an average.
            return shortestDecimal(sumOf(valuesOf(s.boardMP, p, boards)));
        case DetailView::Points:
            return kNone;
        case DetailView::Voti: {
            const std::vector<float> values = valuesOf(s.boardVoti, p, boards);
            if (values.empty()) return kNone;
            return twoDecimals(sumOf(values) / static_cast<float>(values.size()));
        }
        case DetailView::Contract:
            break;
    }
    return "";
}

// The background of a result cell: read from the text in the "%" and "Voti"
// views, from the pair's line on the board in the others.
Rgb resultBackground(const Tournament& t, DetailView view, const std::string& text, int b, int p) {
    // The "%" and "Voti" colours are read back from the cell text, which may already carry a " D"
    // or " P" mark; the parse stops at the space.
    if (view == DetailView::Percent || view == DetailView::Voti) return percentBackground(text);
    if (text == kNone) return kWhite;
    switch (t.scores.boardLine[b][p]) {
        case 0:
            return kNorthSouth;
        case 1:
            return kEastWest;
        default:
            return kWhite;
    }
}

}  // namespace

Rgb percentBackground(const std::string& text) {
    // Commas become points and leading spaces are skipped before parsing. Text that does not parse
    // is read as -1, so kNone and empty cells get white.
    std::string number = text;
    std::replace(number.begin(), number.end(), ',', '.');
    const size_t start = number.find_first_not_of(' ');
    double value = -1;
    if (start != std::string::npos) {
        const char* first = number.data() + start;
        const char* last = number.data() + number.size();
        if (std::from_chars(first, last, value).ec != std::errc()) value = -1;
    }
    // Values of 101 or more also get white.
    if (value <= -1 || value >= 101) return kWhite;
    // Truncation puts 49.9 in the 25–49 band (light red) and 50.4 at 50 (yellow); only 100 up to
    // just under 101 is full green.
    const int v = static_cast<int>(value);  // toward zero
    if (v < 0) return kWhite;
    if (v == 0) return {255, 0, 0};
    if (v <= 24) return {255, 100, 100};
    if (v <= 49) return {255, 200, 200};
    if (v == 50) return {255, 255, 0};
    if (v <= 75) return {200, 255, 200};
    if (v <= 99) return {150, 255, 150};
    return {0, 255, 0};
}

DetailGrid detailGrid(const Tournament& t, DetailView view) {
    const int pairs = loadedPairs(t);
    const int boards = loadedBoards(t);
    DetailGrid grid;
    grid.view = view;
    // The rows are one per board, plus a heading row and a total row; the columns are one per
    // pair, plus the heading column.
    grid.rows = boards + 2;
    grid.columns = pairs + 1;
    grid.cells.resize(static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns));
    for (int row = 0; row < grid.rows; ++row) {
        // Column 0 shows "  #" in the heading row, "Tot." in the last row, and the board number on
        // each board row.
        grid.at(row, 0) = {row == 0               ? "  #"
                           : row == grid.rows - 1 ? "Tot."
                                                  : std::to_string(row),
                           DetailCellStyle::Heading, kSilver};
    }
    for (int p = 0; p < pairs; ++p) {
        // Each pair's column is headed by the pair number stored in standings[p].
        grid.at(0, p + 1) = {shortestDecimal(t.scores.standings[p].pairNumber), DetailCellStyle::Heading,
                             kSilver};
        grid.at(grid.rows - 1, p + 1) = {totalText(t.scores, view, p, boards), DetailCellStyle::Total,
                                         kWhite};
        for (int b = 0; b < boards; ++b)
            grid.at(b + 1, p + 1).text = valueText(t.scores, view, b, p);
    }
    // In the Contract view, valueText left every cell empty; only cells that match a record are
    // filled here.
    if (view == DetailView::Contract) fillContracts(t, grid, boards, pairs);
    for (int b = 0; b < boards; ++b) {
        for (int p = 0; p < pairs; ++p) {
            DetailCell& c = grid.at(b + 1, p + 1);
            // A split ("D") or weighted ("P") score is marked in every view.
            if (t.scores.boardMark[b][p] != 0 && c.text != kNone)
                c.text += std::string(" ") + t.scores.boardMark[b][p];
            c.style =
                c.text.size() > 1 && c.text[1] == 'v' ? DetailCellStyle::Against : DetailCellStyle::Result;
            c.background = resultBackground(t, view, c.text, b, p);
        }
    }
    return grid;
}

// Each entry is a (table, line) pair, ordered line by line and then table by table; biddingView's
// entry is an index into this list.
std::vector<std::pair<int, int>> boardResultList(const LoadedResults& results, int board) {
    std::vector<std::pair<int, int>> list;
    for (int line = 0; line < loadedLines(results); ++line) {
        for (int table = 0; table < loadedTables(results); ++table) {
            if (results.boardResults[table][line].board == board) list.emplace_back(table, line);
        }
    }
    return list;
}

namespace {

// The result the director left, as the window writes it: "3SA-1 E", the
// two percentages of an assigned score, or the points typed alone.
std::string correctedResultText(const BoardResult& r) {
    switch (scoreCodeOf(r.contract, r.score)) {
        case ScoreCode::PassedOut:
            return "PASS";
        case ScoreCode::NotPlayed:
            return "non giocato";
        case ScoreCode::Assigned:
            return std::to_string(assignedNsPercent(r.score)) + "% - " +
                   std::to_string(assignedEwPercent(r.score)) + "%";
        case ScoreCode::Played:
            break;
    }
    if (!contractOf(r.contract)) return "punti NS " + std::to_string(r.score) + " inseriti a mano";
    const std::string declarer = declarerForDisplay(r.declarer);
    return contractWithResult(r.contract, r.result) + (declarer.empty() ? "" : " " + declarer);
}

}  // namespace

BiddingView biddingView(const Tournament& t) {
    BiddingView view;
    const int board = t.bidding.board;
    view.board = std::to_string(board);
    // When several records hold the board, the last one scanned sets the vulnerability. Any text
    // other than "false", including empty text, counts as vulnerable.
    for (int table = 0; table < loadedTables(t); ++table) {
        for (int line = 0; line < loadedLines(t); ++line) {
            const BoardResult& r = t.evening->results.boardResults[table][line];
            if (r.board != board) continue;
            view.nsVulnerable = r.nsVulnerable != "false";
            view.ewVulnerable = r.ewVulnerable != "false";
        }
    }
    const char* const seats[4] = {"  N", "  E", "  S", "  O"};
    // Columns 0 and 2 are North and South. A vulnerable seat is headed in red, a non-vulnerable
    // one in green.
    for (int column = 0; column < 4; ++column) {
        const bool vulnerable = column % 2 == 0 ? view.nsVulnerable : view.ewVulnerable;
        view.auction[0][column] = {seats[column], "", vulnerable ? Rgb{255, 100, 100} : Rgb{100, 255, 100}};
    }
    for (int row = 1; row < kAuctionRows; ++row) {
        for (BiddingCell& c : view.auction[row])
            c.background = kNorthSouth;
    }

    const std::vector<std::pair<int, int>> list = boardResultList(t.evening->results, board);
    view.entries = static_cast<int>(list.size());
    // With no record of the board, only the seat headings are filled and hasResult stays false.
    if (list.empty()) return view;
    view.hasResult = true;
    // A stored entry beyond the board's records is pulled into range: entry 5 with three records
    // shows entry 2.
    view.entry = std::clamp(t.bidding.entry, 0, view.entries - 1);
    const auto [table, line] = list[static_cast<size_t>(view.entry)];
    const BoardResult& r = t.evening->results.boardResults[table][line];
    view.table = std::to_string(table + 1);
    view.hand = std::to_string(line + 1);
    view.nsPair = std::to_string(r.nsPair);
    view.ewPair = std::to_string(r.ewPair);
    view.lead = leadForDisplay(r.lead);
    view.contract = contractWithResult(r.contract, r.result);
    view.declarer = declarerForDisplay(r.declarer);
    if (const SplitScore* split = splitScoreAt(t.evening->results.splitScores, table + 1, board))
        view.ruling = "Punteggio " + splitScoreWords(*split);

    // The calls from North's column; a seat before the dealer shows "--" on
    // a dark cell and no time, a call taken in under a second no time either.
    // A score the director assigned has no auction; a contract corrected
    // since play keeps the one bid at the table, said as such.
    const Auction& auction = t.evening->results.auctions.at(r.nsPair, board);
    // With no auction, the view returns here with the call cells empty.
    switch (auctionStanding(r, auction)) {
        case AuctionStanding::None:
            if (scoreCodeOf(r.contract, r.score) == ScoreCode::Assigned)
                view.auctionNote = "Punteggio assegnato dall'arbitro: nessuna licita.";
            return view;
        case AuctionStanding::Corrected:
            view.auctionNote =
                "Licita giocata al tavolo; contratto corretto dall'arbitro: " + correctedResultText(r) + ".";
            break;
        case AuctionStanding::AsBid:
            break;
    }
    // Reading stops at kMaxAuctionCalls or at the first kCallEnd, whichever comes first.
    const size_t calls = std::min<size_t>(auction.calls.size(), kMaxAuctionCalls);
    for (size_t k = 0; k < calls && auction.calls[k] != kCallEnd; ++k) {
        const int code = auction.calls[k];
        // Call k goes on row k/4+1 under seat k%4, so k=5 lands on row 2 under East.
        BiddingCell& c = view.auction[k / 4 + 1][k % 4];
        // A code outside the call table leaves its cell empty, but its seat is still used.
        if (code < 0 || code > kCallFiller) continue;
        c.call = callTexts()[static_cast<size_t>(code)];
        // The time is taken from the seconds at the same index; when that index is past the stored
        // seconds, -1 is used instead.
        const int seconds = k < auction.seconds.size() ? auction.seconds[k] : -1;
        if (code != kCallFiller && seconds != 0) c.time = std::to_string(seconds);
        if (code == kCallFiller) c.background = {100, 100, 150};
    }
    return view;
}

}  // namespace tavolario
