// What the windows and the reports show, built once by the core: the rows of
// the grid entry, the card entry's fields, the pair-names editor, the
// ranking, the detail and bidding views, the scorecards and the table centre
// cards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavolario {

// The columns of a grid entry row: board, table, NS, EW, NS points, EW
// points, then the contract, tricks over or under, declarer and lead, and
// the split or weighted score the director gave.
enum GridColumn : int {
    kGridBoard,
    kGridTable,
    kGridNs,
    kGridEw,
    kGridNsPoints,
    kGridEwPoints,
    kGridContract,
    kGridTricks,
    kGridDeclarer,
    kGridLead,
    kGridSplit,
    kGridColumns
};
using GridRow = std::array<std::string, kGridColumns>;

// What saving the grid entry did.
struct GridSaveResult {
    bool stored = false;
    int failedRow = 0;     // the grid row refused, or whose score was not confirmed
    bool written = false;  // the OUT files were written
};

// The fields of the card entry window.
struct CardFields {
    std::string board;
    std::string nsPair;
    std::string ewPair;
    std::string points;
    bool allPass = false;       // "Tutti passano"
    bool directorFlag = false;  // "Intervento arbitro"
};

// Where the card entry stands in the result store.
struct CardCursorRecord {
    int32_t table = 0;
    int32_t line = 0;
    int32_t board = 0;
    int32_t nsPair = 0;
};

// One row of the pair-names editor: pair number and name.
using PairEditorRow = std::array<std::string, 2>;

// The lists of a ranking: one, or with two winners the North-South and the
// East-West pairs apart.
enum class RankingList { All, NorthSouth, EastWest };

// One pair of a ranking, in ranking order.
struct RankedPair {
    int position = 0;      // from 1, within its list
    int pairIndex = 0;     // from 0
    float pairNumber = 0;  // as the standings hold it
    std::string name;      // as stored, 40 bytes
    float mpTotal = 0;
    float percent = 0;
    float votiAverage = 0;
    RankingList list = RankingList::All;
    bool shared = false;  // another pair of the list has the same figure, and the same place
    float penalty = 0;    // taken off by the director: matchpoints, or Voti in the Voti ranking
    std::string note;     // its assigned, split and weighted boards ("arb. 3; div. 7")
};

// "Linea Nord-Sud", "Linea Est-Ovest"; empty for the one list.
inline const char* rankingListTitle(RankingList list) {
    switch (list) {
        case RankingList::NorthSouth:
            return "Linea Nord-Sud";
        case RankingList::EastWest:
            return "Linea Est-Ovest";
        case RankingList::All:
            break;
    }
    return "";
}

// One row of the ranking window: position, pair, name, matchpoints,
// percentage or Voti, the penalty and the note; the last two columns are
// there only when a pair has one (their heading empty otherwise).
using RankingRow = std::array<std::string, 7>;
inline constexpr size_t kRankingPenalty = 5;
inline constexpr size_t kRankingNote = 6;

// The columns of the ranking rows that are shown: the first five, then
// the penalty and the note when their heading is there.
inline std::vector<size_t> shownRankingColumns(const std::vector<RankingRow>& rows) {
    std::vector<size_t> columns{0, 1, 2, 3, 4};
    for (const size_t c : {kRankingPenalty, kRankingNote}) {
        if (!rows.empty() && !rows[0][c].empty()) columns.push_back(c);
    }
    return columns;
}

// One round of a pair's scorecard: where it sits, which boards, against whom.
struct ScorecardLine {
    int round = 0;       // from 1
    int table = 0;       // from 1
    std::string side;    // "NS" or "EW"
    std::string boards;  // "1-2", or "(9-10-11)" in the added round
    int opponent = 0;
    bool addedRound = false;
    bool sitOut = false;  // the opponent is the absent pair: the pair rests ("Riposo")
};

// One pair's scorecard: its seats round by round (one per regular round in
// a sound movement), and its seat in the added round of the three-table Howell.
struct Scorecard {
    int pairIndex = 0;
    int pairNumber = 0;
    std::string name;
    std::vector<std::vector<ScorecardLine>> rounds;
    bool hasAddedRound = false;  // the movement has the added round
    std::optional<ScorecardLine> addedRound;
};

// One round of a table's centre card: who sits there, which boards, and the
// tables the two pairs go to next (0 when they do not play the next round).
struct CentreCardLine {
    int round = 0;  // from 1
    int nsPair = 0;
    int ewPair = 0;
    std::string boards;
    int nextTableNs = 0;
    int nextTableEw = 0;
    bool sitOut = false;  // one of the two is the absent pair: nobody plays here ("Riposo")
};

struct CentreCard {
    int table = 0;  // from 1
    std::vector<CentreCardLine> lines;
};

// A colour of a view's cell.
struct Rgb {
    int red = 255;
    int green = 255;
    int blue = 255;
    bool operator==(const Rgb&) const = default;
};

// The colours the windows draw in, named once.
namespace colours {
inline constexpr Rgb kSetupPanel{192, 220, 192};      // the main window's panel, money green
inline constexpr Rgb kNsColumn{200, 200, 255};        // the grid entry's North-South pairs
inline constexpr Rgb kEwColumn{255, 200, 200};        // the grid entry's East-West pairs
inline constexpr Rgb kGridHeading{255, 255, 128};     // the grid entry's heading row
inline constexpr Rgb kNsPoints{228, 228, 255};        // the grid entry's North-South points
inline constexpr Rgb kEwPoints{255, 228, 228};        // the grid entry's East-West points
inline constexpr Rgb kScoreDiffers{255, 191, 0};      // points that are not the contract's score, amber
inline constexpr Rgb kRoundComplete{144, 238, 144};   // the evening's status: a round with every result
inline constexpr Rgb kRoundPartial{255, 191, 0};      // some results
inline constexpr Rgb kRoundMissing{255, 99, 71};      // none, while the table played later
inline constexpr Rgb kRoundNotDue{220, 220, 220};     // none, not yet due
inline constexpr Rgb kEditorFixed{224, 224, 224};     // the pair-names editor's heading and numbers
inline constexpr Rgb kRankingFixed{255, 128, 0};      // the ranking's heading and positions
inline constexpr Rgb kRankingBody{255, 230, 204};     // the ranking's other cells
inline constexpr Rgb kSeasonUnranked{236, 236, 236};  // the season ranking: too few evenings to be ranked
inline constexpr Rgb kBiddingGround{0, 128, 0};       // the bidding window's ground
inline constexpr Rgb kCallTime{255, 0, 0};            // the seconds under each call
inline constexpr Rgb kAgainst{255, 0, 0};             // " vs." and the declaring pair in the detail
inline constexpr Rgb kResultText{0, 0, 0};            // the other cells of the detail
}  // namespace colours

// The five views of the detail window, in the order of its buttons.
enum class DetailView { Percent, Matchpoints, Points, Contract, Voti };

// How a cell of the detail grid is drawn.
enum class DetailCellStyle {
    Heading,  // the board numbers and the pair numbers, on silver
    Total,    // the total row, in the grid's plain style
    Result,   // a pair's result on a board: bold black on its background
    Against,  // " vs." and the declaring pair: small bold red
};

struct DetailCell {
    std::string text;
    DetailCellStyle style = DetailCellStyle::Result;
    Rgb background;
};

// The detail window's grid, one row per board and one column per pair:
// row 0 holds the headings, rows 1 .. B the boards and row B + 1 the totals;
// column 0 the board numbers and column p + 1 pair index p.
struct DetailGrid {
    DetailView view = DetailView::Percent;
    int rows = 0;
    int columns = 0;
    std::vector<DetailCell> cells;  // row after row
    DetailCell& at(int row, int column) {
        return cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    }
    const DetailCell& at(int row, int column) const { return const_cast<DetailGrid*>(this)->at(row, column); }
};

// Where the bidding window stands: the board shown and the entry of the
// board's list of results (the tables that played it, by line then table).
struct BiddingPosition {
    int32_t board = 1;
    int32_t entry = 0;
};

// One cell of the auction grid: the call, the seconds taken over it (empty
// when none is shown) and its background.
struct BiddingCell {
    std::string call;
    std::string time;
    Rgb background;
};

inline constexpr int kAuctionRows = 10;  // the seat headings and nine rows of calls

// The bidding window's fields and auction grid for the result under its cursor.
struct BiddingView {
    std::string board;
    bool hasResult = false;  // false: the board has no result ("Nessun risultato")
    int entry = 0;           // the entry shown, from 0
    int entries = 0;         // the results of the board
    std::string nsPair;
    std::string ewPair;
    std::string hand;  // the line of the table's results, from 1
    std::string table;
    std::string contract;  // with the result: "4C=", "3NT+1"
    std::string declarer;
    std::string lead;
    bool nsVulnerable = false;
    bool ewVulnerable = false;
    // Row 0 the seat headings "  N", "  E", "  S", "  W"; then the calls from
    // North's column, the seats before the dealer filled with "--".
    std::array<std::array<BiddingCell, 4>, kAuctionRows> auction{};
    // The director's split or weighted score at this table, in words; empty when none.
    std::string ruling;
    // Said beside the grid: the auction is the one bid at the table and the
    // contract was corrected since, or a score assigned has no auction.
    std::string auctionNote;
};

}  // namespace tavolario
