// The hand records on paper: several boards to an A4 page, each with its
// four hands round the table, the double dummy tricks and the par.
#pragma once

#include "core/records/hand_records.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// The suits' symbols, spades first.
inline constexpr const char* kSuitSymbols[kSuits] = {"\xE2\x99\xA0", "\xE2\x99\xA5", "\xE2\x99\xA6",
                                                     "\xE2\x99\xA3"};
inline constexpr const char* kSeatNames[kSeats] = {"Nord", "Est", "Sud", "Ovest"};

// The high-card points of a hand: 4 for an ace down to 1 for a jack.
int highCardPoints(const std::array<std::string, kSuits>& hand);

// A suit's cards as players read them: "AK1065", the ten as "10".
std::string shownRanks(const std::string& ranks);

// The par as the page and the paper write it: "4♠X NS, -100 NS",
// "3SA EO, -600 NS", "tutti passano".
std::string parText(const Par& par);

// The board's vulnerability from its number, in words: "nessuno in zona",
// "NS in zona", "EO in zona", "tutti in zona".
std::string vulnerabilityWords(int board);

// Draws every deal, six to a page, two across and three down.
void drawHands(const HandRecords& hands, PageCanvas& canvas);

}  // namespace tavolario
