// One board played at one table, the store of all of them, and the decoded
// auctions beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/movement/movement_table.h"

namespace tavolario {

inline constexpr int kMaxBoards = 49;       // board numbers 1 .. 49
inline constexpr int kMaxPairIndexes = 50;  // pair indexes 0 .. 49

struct BoardResult {
    int16_t table = 0;
    int16_t board = 0;
    int16_t nsPair = 0;
    int16_t ewPair = 0;
    int16_t result = 0;
    int16_t score = 0;
    char dealer = '\0';  // '\0' while never set
    std::string nsVulnerable;
    std::string ewVulnerable;
    std::string contract;  // "Tutti Pass", "" (none), "*" (grid), "?" (card) or a contract
    char declarer = '\0';
    std::string lead;
    std::string bidding;  // the auction part of the OUT line, without its line end
};

using BoardResults = std::array<std::array<BoardResult, kSlotsPerTable>, kTableRows>;

// Call codes 0 .. 34 are bids, then pass, double, redouble, the filler before
// the dealer and the end mark.
inline constexpr int kCallPass = 35;
inline constexpr int kCallDouble = 36;
inline constexpr int kCallRedouble = 37;
inline constexpr int kCallFiller = 38;
inline constexpr int kCallEnd = -1;

// One decoded auction: call codes and the seconds taken over each (-1 = none).
struct Auction {
    std::vector<int32_t> calls{kCallEnd};
    std::vector<int32_t> seconds{-1};
};

// Auctions by North-South pair number (1 .. 50) and board number (1 .. 49).
struct AuctionStore {
    std::array<std::array<Auction, kMaxBoards + 1>, kMaxPairIndexes + 1> auctions{};
    Auction& at(int nsPair, int board) { return auctions[nsPair][board]; }
    const Auction& at(int nsPair, int board) const { return auctions[nsPair][board]; }
    static bool holds(int nsPair, int board) {
        return nsPair >= 1 && nsPair <= kMaxPairIndexes && board >= 1 && board <= kMaxBoards;
    }
};

}  // namespace tavolario
