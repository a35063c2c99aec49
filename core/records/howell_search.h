// The working state of one "Howell std" search: the two stages' candidate
// lists and counters, the lines found, and the grid of board sets by rounds.
#pragma once

#include <array>
#include <cstdint>

namespace tavolario {

inline constexpr int kMaxLines = 24;
inline constexpr int kMaxCandidates = 49;
inline constexpr int kGridSize = 49;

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

}  // namespace tavolario
