// A board's block: its title, the hands (North above, West and East beside,
// South below), then the double dummy table and the par beside South.
#include "core/reports/hand_reports.h"

#include <string>

#include "core/files/pbn_file.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

constexpr int kBlockWidth = 1400;
constexpr int kBlockHeight = 1250;
constexpr int kLeft = 120;
constexpr int kTop = 150;
constexpr int kLine = 52;
constexpr int kBoardsAcross = 2;
constexpr int kBoardsDown = 3;

const char* const kSymbols[kSuits] = {"\xE2\x99\xA0", "\xE2\x99\xA5", "\xE2\x99\xA6", "\xE2\x99\xA3"};
const char* const kSeatNames[kSeats] = {"Nord", "Est", "Sud", "Ovest"};

std::string shownRanks(const std::string& ranks) {
    std::string shown;
    for (const char c : ranks)
        shown += c == 'T' ? std::string("10") : std::string(1, c);
    return shown.empty() ? "-" : shown;
}

int points(const std::array<std::string, kSuits>& hand) {
    int total = 0;
    for (const std::string& suit : hand) {
        for (const char c : suit)
            total += c == 'A' ? 4 : c == 'K' ? 3 : c == 'Q' ? 2 : c == 'J' ? 1 : 0;
    }
    return total;
}

void drawHand(PageCanvas& canvas, int x, int y, const Deal& deal, int seat) {
    canvas.textOut(x, y, std::string(kSeatNames[seat]) + " (" + text(points(deal.hands[seat])) + ")");
    for (int suit = 0; suit < kSuits; ++suit)
        canvas.textOut(x, y + kLine * (suit + 1),
                       std::string(kSymbols[suit]) + " " + shownRanks(deal.hands[seat][suit]));
}

std::string parLine(const Par& par) {
    if (par.contract.empty()) return "Par: tutti passano";
    return "Par: " + par.contract + " " + par.side + ", " + (par.nsScore > 0 ? "+" : "") + text(par.nsScore) +
           " NS";
}

void drawBoard(PageCanvas& canvas, int x, int y, const Deal& deal, const DoubleDummy* dd) {
    canvas.setFontName("Arial");
    canvas.setFontHeight(60);
    canvas.textOut(x, y,
                   "Board " + text(deal.board) + "   Mazziere " + dealerText(deal.board) + ", zona " +
                       vulnerabilityText(deal.board));
    canvas.setFontHeight(48);
    const int handsTop = y + 100;
    drawHand(canvas, x + 420, handsTop, deal, 0);
    drawHand(canvas, x, handsTop + 5 * kLine, deal, 3);
    drawHand(canvas, x + 840, handsTop + 5 * kLine, deal, 1);
    drawHand(canvas, x + 420, handsTop + 10 * kLine, deal, 2);
    if (dd == nullptr) return;
    // The tricks: declarers down, strains across, beside South.
    const int tableX = x + 900, tableY = handsTop + 10 * kLine;
    canvas.setFontName("Courier");
    canvas.setFontHeight(44);
    canvas.textOut(tableX, tableY, "   SA  P  C  Q  F");
    const char* const rows[kSeats] = {"N", "S", "E", "O"};
    const int seats[kSeats] = {0, 2, 1, 3};
    for (int k = 0; k < kSeats; ++k) {
        std::string row = std::string(rows[k]) + " ";
        for (int strain = 0; strain < kDdStrains; ++strain) {
            const std::string tricks = text(dd->tricks[seats[k]][strain]);
            row += std::string(3 - tricks.size(), ' ') + tricks;
        }
        canvas.textOut(tableX, tableY + 46 * (k + 1), row);
    }
    canvas.setFontName("Arial");
    canvas.setFontHeight(44);
    canvas.textOut(tableX, tableY + 46 * 5 + 10, parLine(dd->par));
}

}  // namespace

void drawHands(const HandRecords& hands, PageCanvas& canvas) {
    int index = 0;
    for (const auto& [board, deal] : hands.deals) {
        const int onPage = index % (kBoardsAcross * kBoardsDown);
        if (index > 0 && onPage == 0) canvas.newPage();
        const auto analysed = hands.analysis.find(board);
        drawBoard(canvas, kLeft + (onPage % kBoardsAcross) * kBlockWidth,
                  kTop + (onPage / kBoardsAcross) * kBlockHeight, deal,
                  analysed == hands.analysis.end() ? nullptr : &analysed->second);
        ++index;
    }
}

}  // namespace tavolario
