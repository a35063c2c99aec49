// "Howell std" movements: the cyclic two-stage search over starting lines
// (horizontal) and board-set offsets (vertical), the summary grid of board
// sets by rounds, the three-table added round, and the movement it fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/howell_search.h"

namespace tavolario {

struct Setup;
class Dialogs;
class SearchWatch;

// How a horizontal or vertical step ended.
enum class StepOutcome { Found, TryAgain, Exhausted };

// The odometer of both stages: returns false when every counter from low to
// position wrapped back to 0.
bool advanceCounters(std::array<int32_t, kMaxLines>& counters, const std::array<int32_t, kMaxLines>& counts,
                     int32_t low, int32_t position, int32_t lines);

// Searches the "Howell std" movement of a size; a pure function of the size,
// which only reports progress and asks whether to stop.
HowellOutcome searchHowellStd(int32_t tables, int32_t boardsPerRound, int32_t rounds, SearchWatch& watch,
                              HowellMethod method = HowellMethod::Fast);

// Searches and, on success, fills the summary grid and the generated
// movement; otherwise shows why. True when the movement was built.
bool generateHowellStd(Setup& setup, int32_t tables, int32_t boardsPerRound, int32_t rounds, Dialogs& ui,
                       HowellMethod method = HowellMethod::Fast);

// Fills the summary grid and the generated movement from what a search
// found; otherwise shows why. True when the movement was built.
bool applyHowellOutcome(Setup& setup, HowellOutcome& outcome, Dialogs& ui);

// The texts of the summary grid as the boards-by-round window shows them:
// the first row holds the round numbers, the first column the board sets.
std::vector<std::vector<std::string>> summaryGridTexts(const HowellSearch& search);

}  // namespace tavolario
