// The working state of one "Howell std" search: the two stages' candidate
// lists and counters, the lines found, and the grid of board sets by rounds.
#pragma once

#include <array>
#include <cstdint>

#include "core/records/limits.h"

namespace tavolario {

inline constexpr int kMaxLines = kMaxTables;           // one starting line a table
inline constexpr int kMaxCandidates = kSlotsPerTable;  // pairings or offsets a line may try
inline constexpr int kGridSize = kMaxBoards;           // board sets by rounds

struct Pairing {
    int32_t ns = 0;
    int32_t ew = 0;
};

struct GridCell {
    uint8_t ns = 0;  // (0, 0) is an empty cell
    uint8_t ew = 0;
    bool empty() const { return ns == 0 && ew == 0; }
};

// Reset by prepareHowellStd at the start of every search.
struct HowellSearch {
    int32_t T = 0, B = 0, P = 0, R = 0, M = 0, L = 0, S = 0;
    int32_t gridRows = 0;
    std::array<std::array<Pairing, kMaxCandidates>, kMaxLines> horizontalCandidates{};
    std::array<int32_t, kMaxLines> horizontalCounts{};
    std::array<std::array<Pairing, kMaxCandidates>, kMaxLines> verticalCandidates{};
    std::array<int32_t, kMaxLines> verticalCounts{};
    std::array<int32_t, kMaxLines> horizontalCounters{};
    std::array<int32_t, kMaxLines> verticalCounters{};
    std::array<Pairing, kMaxLines> startingLines{};
    std::array<Pairing, kMaxLines> chosen{};
    std::array<int32_t, kMaxLines> offsets{};
    double searchAttempts = 0;
    long double searchScale = 1;
    std::array<std::array<GridCell, kGridSize>, kGridSize> grid{};  // [board set][round]
};

// The size of a "Howell std" movement to search, once the setup was checked.
struct HowellRequest {
    int32_t tables = 0;
    int32_t boardsPerRound = 0;
    int32_t rounds = 0;
};

// How the search is run: the fast search, or the literal one that it must match.
enum class HowellMethod { Fast, Literal };

// What a search found: a movement, or why not.
struct HowellOutcome {
    enum class Result {
        Found,         // the lines, pairings and offsets are in search, and its grid is filled
        NoHorizontal,  // "SOLUZIONE ORIZ. NON TROVATA"
        NoSolution,    // "SOLUZIONE NON TROVATA"
        Interrupted,   // the person stopped it
    };
    Result result = Result::NoHorizontal;
    bool endOfRotation = false;  // "FINE ROTAZ. ORIZZ." comes before "SOLUZIONE ORIZ. NON TROVATA"
    HowellSearch search;
};

}  // namespace tavolario
