// A board's block: its title, the hands (North above, West and East beside,
// South below), then the double dummy table and the par beside South.
#include "core/reports/hand_reports.h"

#include <algorithm>
#include <string>

#include "core/files/pbn_file.h"
#include "core/state/conversion.h"

namespace tavolario {

int highCardPoints(const std::array<std::string, kSuits>& hand) {
    int total = 0;
    for (const std::string& suit : hand) {
        for (const char c : suit)
            total += c == 'A' ? 4 : c == 'K' ? 3 : c == 'Q' ? 2 : c == 'J' ? 1 : 0;
    }
    return total;
}

std::string shownRanks(const std::string& ranks) {
    std::string shown;
    for (const char c : ranks)
        shown += c == 'T' ? std::string("10") : std::string(1, c);
    return shown;
}

std::string parText(const Par& par) {
    // An empty contract means the board is passed out.
    if (par.contract.empty()) return "tutti passano";
    std::string contract = par.contract;
    const size_t nt = contract.find("NT");
    // "NT" becomes "SA"; otherwise the second character is taken as the suit letter, and its place
    // in "SHDC" picks the symbol, so "4SX" becomes "4♠X".
    if (nt != std::string::npos) {
        contract.replace(nt, 2, "SA");
    } else if (contract.size() >= 2) {
        const size_t suit = std::string("SHDC").find(contract[1]);
        if (suit != std::string::npos)
            contract = contract.substr(0, 1) + kSuitSymbols[suit] + contract.substr(2);
    }
    std::string side = par.side;
    // West is written O, so "EW" prints as "EO".
    std::replace(side.begin(), side.end(), 'W', 'O');
    // Only a positive score gets a "+"; zero and negative scores print as text() gives them.
    return contract + " " + side + ", " + (par.nsScore > 0 ? "+" : "") + text(par.nsScore) + " NS";
}

std::string vulnerabilityWords(int board) {
    const std::string vulnerable = vulnerabilityText(board);
    if (vulnerable == "NS") return "NS in zona";
    if (vulnerable == "EW") return "EO in zona";
    if (vulnerable == "All") return "tutti in zona";
    // Any text other than "NS", "EW" or "All" reads as no one vulnerable.
    return "nessuno in zona";
}

namespace {

constexpr int kBlockWidth = 1400;
constexpr int kBlockHeight = 1250;
constexpr int kLeft = 120;
constexpr int kTop = 150;
constexpr int kLine = 52;
// Two blocks across and three down make six boards a page.
constexpr int kBoardsAcross = 2;
constexpr int kBoardsDown = 3;

void drawHand(PageCanvas& canvas, int x, int y, const Deal& deal, int seat) {
    canvas.textOut(x, y, std::string(kSeatNames[seat]) + " (" + text(highCardPoints(deal.hands[seat])) + ")");
    for (int suit = 0; suit < kSuits; ++suit) {
        const std::string ranks = shownRanks(deal.hands[seat][suit]);
        canvas.textOut(x, y + kLine * (suit + 1),
                       std::string(kSuitSymbols[suit]) + " " + (ranks.empty() ? "-" : ranks));
    }
}

// Writes text centred on x.
void centred(PageCanvas& canvas, int x, int y, const std::string& text) {
    canvas.textOut(x - canvas.textWidth(text) / 2, y, text);
}

void drawBoard(PageCanvas& canvas, int x, int y, const Deal& deal, const DoubleDummy* dd) {
    canvas.setFontName("Arial");
    canvas.setFontHeight(60);
    // The dealer letter's place in "NESW" indexes kSeatNames; npos, or any letter not found, fails
    // the check and prints "?".
    const size_t dealer = std::string("NESW").find(dealerText(deal.board));
    canvas.textOut(x, y,
                   "Board " + text(deal.board) + "   Mazziere " +
                       (dealer < kSeats ? kSeatNames[dealer] : "?") + ", " + vulnerabilityWords(deal.board));
    canvas.setFontHeight(48);
    const int handsTop = y + 100;
    // Each hand takes five lines (title and four suits): North on top, West and East five lines
    // lower, South ten lines lower.
    drawHand(canvas, x + 420, handsTop, deal, 0);
    drawHand(canvas, x, handsTop + 5 * kLine, deal, 3);
    drawHand(canvas, x + 840, handsTop + 5 * kLine, deal, 1);
    drawHand(canvas, x + 420, handsTop + 10 * kLine, deal, 2);
    // A board without analysis shows only its hands.
    if (dd == nullptr) return;
    // The tricks beside South: declarers down, strains across, each number
    // centred in its column.
    constexpr int kColumn = 90, kRow = 50;
    const int tableX = x + 850, tableY = handsTop + 10 * kLine + 20;
    canvas.setFontHeight(44);
    // Strain k is drawn in column k + 1, so its numbers fall under the heading at the same x.
    centred(canvas, tableX + kColumn, tableY, "SA");
    for (int suit = 0; suit < kSuits; ++suit)
        centred(canvas, tableX + kColumn * (suit + 2), tableY, kSuitSymbols[suit]);
    const char* const rows[kSeats] = {"N", "S", "E", "O"};
    // Rows read N, S, E, O, while the trick table is indexed by seat, so row k reads seat
    // seats[k].
    const int seats[kSeats] = {0, 2, 1, 3};
    for (int k = 0; k < kSeats; ++k) {
        centred(canvas, tableX + kColumn / 4, tableY + kRow * (k + 1), rows[k]);
        for (int strain = 0; strain < kDdStrains; ++strain)
            centred(canvas, tableX + kColumn * (strain + 1), tableY + kRow * (k + 1),
                    text(dd->tricks[seats[k]][strain]));
    }
    canvas.textOut(tableX, tableY + kRow * 5 + 10, "Par: " + parText(dd->par));
}

}  // namespace

void drawHands(const HandRecords& hands, PageCanvas& canvas) {
    int index = 0;
    for (const auto& [board, deal] : hands.deals) {
        // onPage cycles 0 to 5: index 7 gives onPage 1, the right block of the first row on the
        // second page.
        const int onPage = index % (kBoardsAcross * kBoardsDown);
        // A new page before the seventh, thirteenth and later deals, never before the first.
        if (index > 0 && onPage == 0) canvas.newPage();
        const auto analysed = hands.analysis.find(board);
        drawBoard(canvas, kLeft + (onPage % kBoardsAcross) * kBlockWidth,
                  kTop + (onPage / kBoardsAcross) * kBlockHeight, deal,
                  analysed == hands.analysis.end() ? nullptr : &analysed->second);
        ++index;
    }
}

}  // namespace tavolario
