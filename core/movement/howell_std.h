// "Howell std" movements: the cyclic two-stage search over starting lines
// (horizontal) and board-set offsets (vertical), the summary grid of board
// sets by rounds, the three-table added round, and the movement it fills.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavolario {

struct Tournament;
class Dialogs;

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

// The working state of one generation, reset by prepareHowellStd.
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

// How a horizontal or vertical step ended.
enum class StepOutcome { Found, TryAgain, Exhausted };

// The odometer of both stages: returns false when every counter from low to
// position wrapped back to 0.
bool advanceCounters(std::array<int32_t, kMaxLines>& counters, const std::array<int32_t, kMaxLines>& counts,
                     int32_t low, int32_t position, int32_t lines);

// Reads tables, boards per round and rounds from the setup fields, writes the
// pairs field and the movement size, and resets the search state.
void prepareHowellStd(Tournament& t);

// Runs the search; on success fills the summary grid and the movement table
// and returns 0, otherwise shows why and returns 2.
int generateHowellStd(Tournament& t, Dialogs& ui);

// The texts of the summary grid as the boards-by-round window shows them:
// the first row holds the round numbers, the first column the board sets.
std::vector<std::vector<std::string>> summaryGridTexts(const HowellSearch& search);

}  // namespace tavolario
