// The hands of the evening: the deal of each board as the dealing machine's
// file gives it, and what double dummy analysis found for it.
#pragma once

#include <array>
#include <map>
#include <string>

namespace tavolario {

// Seats in the order the files and the analysis use: North, East, South, West.
inline constexpr int kSeats = 4;
inline constexpr char kSeatLetters[kSeats + 1] = "NESW";
// Suits from spades down: spades, hearts, diamonds, clubs.
inline constexpr int kSuits = 4;
// Strains of the analysis: no trump, then the suits from spades down.
inline constexpr int kDdStrains = 5;

// One board's deal: the ranks held in each suit by each seat, highest first
// ("AKT3"), and the dealer and vulnerability its file wrote.
struct Deal {
    int board = 0;
    std::array<std::array<std::string, kSuits>, kSeats> hands;  // [seat][suit]
    std::string dealer;                                         // "N" .. "W", from the board number once read
    std::string vulnerable;  // "None", "NS", "EW", "All", from the board number once read
    bool operator==(const Deal&) const = default;
};

// The par of a board for its dealer and vulnerability: contract as the
// files write contracts in English ("4S", "3NTX"), the side that plays it,
// and the score seen from North-South; passed out when the contract is empty.
struct Par {
    std::string contract;
    std::string side;  // "NS", "EW", or a seat
    int nsScore = 0;
    bool operator==(const Par&) const = default;
};

// Double dummy tricks for every declarer and strain, and the par.
struct DoubleDummy {
    std::array<std::array<int, kDdStrains>, kSeats> tricks{};  // [seat][strain: NT, S, H, D, C]
    Par par;
    bool operator==(const DoubleDummy&) const = default;
};

// The deals of the evening by board, and their analysis where it is done.
struct HandRecords {
    std::map<int, Deal> deals;
    std::map<int, DoubleDummy> analysis;
    bool operator==(const HandRecords&) const = default;
};

}  // namespace tavolario
