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

struct Tournament;
class Dialogs;

// How a horizontal or vertical step ended.
enum class StepOutcome { Found, TryAgain, Exhausted };

// The odometer of both stages: returns false when every counter from low to
// position wrapped back to 0.
bool advanceCounters(std::array<int32_t, kMaxLines>& counters, const std::array<int32_t, kMaxLines>& counts,
                     int32_t low, int32_t position, int32_t lines);

// Reads tables, boards per round and rounds from the setup fields, writes the
// pairs field, and resets the search state.
void prepareHowellStd(Tournament& t);

// How the search is run: the fast search, or the literal one that it must match.
enum class HowellMethod { Fast, Literal };

// Runs the search; on success fills the summary grid and the generated
// movement and returns 0, otherwise shows why and returns 2.
int generateHowellStd(Tournament& t, Dialogs& ui, HowellMethod method = HowellMethod::Fast);

// The texts of the summary grid as the boards-by-round window shows them:
// the first row holds the round numbers, the first column the board sets.
std::vector<std::vector<std::string>> summaryGridTexts(const HowellSearch& search);

}  // namespace tavolario
