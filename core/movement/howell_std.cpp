// The "Howell std" search. Apart from the anchor pair P, which meets pair
// c + 1 in round c, and the stationary pairs, every pair number and board set
// advance by one each round. The horizontal stage picks the starting pairing
// of every line; the vertical stage picks the board-set offset of each line.
#include "core/movement/howell_std.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/records/movement_rules.h"
#include "core/records/tournament.h"
#include "core/state/conversion.h"
#include "core/state/dialogs.h"

namespace tavolario {
namespace {

int32_t decrementPair(int32_t z, int32_t R) {
    return ((z + R - 2) % R) + 1;
}

// The value in 1 .. R congruent to z - v modulo R.
int32_t shiftDown(int32_t z, int32_t v, int32_t R) {
    return (((z - v) % R) + R - 1) % R + 1;
}

void buildHorizontalCandidates(HowellSearch& s) {
    for (int a = s.S; a < s.L; ++a) {
        auto& list = s.horizontalCandidates[a];
        list[0] = {1, s.T - a};
        for (int i = 1; i < s.R; ++i)
            list[i] = {decrementPair(list[i - 1].ns, s.R), decrementPair(list[i - 1].ew, s.R)};
        s.horizontalCounts[a] = s.R;
    }
    if (s.S >= s.L) return;
    const Pairing first{1, s.T - s.S};
    for (int j = s.S + 1; j < s.L; ++j) {
        auto& list = s.horizontalCandidates[j];
        int kept = 0;
        for (int i = 1; i < s.R; ++i) {
            const Pairing c = list[i];
            if (c.ns != first.ns && c.ns != first.ew && c.ew != first.ns && c.ew != first.ew)
                list[kept++] = c;
        }
        s.horizontalCounts[j] = kept;
    }
}

// Gives the stationary lines the numbers no moving line took, and shifts
// every line so that the (S + 1)-th free number becomes R.
void placeStartingLines(HowellSearch& s, const std::array<bool, kGridSize + 1>& taken) {
    std::array<int32_t, kGridSize + 1> freeNumbers{};
    int freeCount = 0;
    for (int z = 1; z <= s.R; ++z) {
        if (!taken[z]) freeNumbers[freeCount++] = z;
    }
    const int32_t v = freeNumbers[s.S];
    for (int i = 0; i < s.S; ++i)
        s.startingLines[i] = {s.P - 1 - i, shiftDown(freeNumbers[i], v, s.R)};
    for (int i = s.S; i < s.L; ++i)
        s.startingLines[i] = {shiftDown(s.startingLines[i].ns, v, s.R),
                              shiftDown(s.startingLines[i].ew, v, s.R)};
}

StepOutcome horizontalStep(HowellSearch& s, bool& endOfRotation) {
    std::array<bool, kGridSize + 1> taken{};
    int n = 0;
    int p = s.L;
    if (s.S < s.L) {
        const Pairing first{1, s.T - s.S};
        s.startingLines[s.S] = first;
        taken[first.ns] = taken[first.ew] = true;
        n = 2;
        for (p = s.S + 1; p < s.L; ++p) {
            if (s.horizontalCounts[p] == 0) break;
            const Pairing c = s.horizontalCandidates[p][s.horizontalCounters[p]];
            s.startingLines[p] = c;
            if (taken[c.ns] || taken[c.ew]) break;
            taken[c.ns] = taken[c.ew] = true;
            n += 2;
        }
    }
    if (n != s.R - s.S - 1) {
        const bool advanced = advanceCounters(s.horizontalCounters, s.horizontalCounts, s.S, p, s.L);
        return advanced ? StepOutcome::TryAgain : StepOutcome::Exhausted;
    }
    placeStartingLines(s, taken);
    if (s.S == s.L) return StepOutcome::Found;
    if (advanceCounters(s.horizontalCounters, s.horizontalCounts, s.S, s.L - 1, s.L))
        return StepOutcome::Found;
    endOfRotation = true;
    return StepOutcome::Exhausted;
}

void buildVerticalCandidates(HowellSearch& s) {
    for (int i = 0; i < s.L; ++i) {
        auto& list = s.verticalCandidates[i];
        list[0] = s.startingLines[i];
        for (int j = 1; j < s.R; ++j) {
            list[j].ew = decrementPair(list[j - 1].ew, s.R);
            list[j].ns = i < s.S ? list[j - 1].ns : decrementPair(list[j - 1].ns, s.R);
        }
        s.verticalCounts[i] = s.R;
        if (s.T == s.R) continue;
        int kept = 0;
        for (int j = 1; j < s.R; ++j) {
            if (list[j].ns != 1 && list[j].ew != 1) list[kept++] = list[j];
        }
        s.verticalCounts[i] = kept;
    }
}

StepOutcome verticalStep(HowellSearch& s, SearchWatch& watch, int32_t& shownBar) {
    std::array<bool, 2 * kMaxLines + 2> pairTaken{};
    std::array<bool, kGridSize + 1> offsetTaken{};
    pairTaken[1] = true;
    offsetTaken[s.R - 1] = true;
    int i = 0;
    for (; i < s.L; ++i) {
        if (s.verticalCounts[i] == 0) break;
        const Pairing c = s.verticalCandidates[i][s.verticalCounters[i]];
        s.chosen[i] = c;
        const int32_t k = (s.startingLines[i].ew - c.ew + s.R) % s.R;
        s.offsets[i] = k;
        if (pairTaken[c.ns] || pairTaken[c.ew] || offsetTaken[k]) break;
        pairTaken[c.ns] = pairTaken[c.ew] = offsetTaken[k] = true;
    }
    if (i == s.L) return StepOutcome::Found;
    if (!advanceCounters(s.verticalCounters, s.verticalCounts, 0, i, s.L)) return StepOutcome::Exhausted;
    s.searchAttempts += 1;
    // The bar measures failed vertical attempts against searchScale =
    // (R / 4) ^ L, a rough guess of the attempts a search of this size needs:
    // it fills after 16 x searchScale attempts and then stays full while the
    // search goes on.
    const long double position = static_cast<long double>(s.searchAttempts) / s.searchScale * 0.0625L * 100;
    const int32_t bar = position >= 100 ? 100 : static_cast<int32_t>(position);
    if (bar != shownBar) {
        shownBar = bar;
        watch.progress(bar);
    }
    return StepOutcome::TryAgain;
}

// The fast search finds exactly the assignment the literal one finds: the
// first valid one in the same order (lines in order, candidates in list
// order), and decides failures the same way. It only skips subtrees that
// hold no solution: numbers and offsets as bit masks, the candidates of
// every later line narrowed as each line chooses (none left refutes the
// choice), every free number still coverable, the count of even numbers
// still reachable, and the sum of the numbers modulo R: a line with offset k
// covers its starting numbers less k each, so the distinct offsets left must
// make up the difference between what the lines start with and the free
// numbers.

using Mask = uint64_t;

// The even numbers 2, 4, ... as a mask.
constexpr Mask kEvenNumbers = 0x5555555555555554ULL;

Mask bit(int32_t n) {
    return Mask{1} << n;
}

// One candidate of a vertical line: the numbers it uses and its offset.
struct VerticalChoice {
    Mask numbers = 0;
    int32_t offset = 0;
    int32_t evens = 0;  // how many of its numbers are even
};

class VerticalSearch {
  public:
    VerticalSearch(const HowellSearch& s, SearchWatch& watch, long long& nodes)
        : watch_(watch), nodes_(nodes), L_(s.L), R_(s.R) {
        for (int i = 0; i < s.L; ++i) {
            for (int j = 0; j < s.verticalCounts[i]; ++j) {
                const Pairing c = s.verticalCandidates[i][j];
                VerticalChoice& v = choices_[i][j];
                // A stationary pair's number lies beyond R and never meets another line's.
                v.numbers = bit(c.ew) | (i < s.S ? 0 : bit(c.ns));
                v.offset = (s.startingLines[i].ew - c.ew + s.R) % s.R;
                v.evens = (c.ew % 2 == 0) + (i >= s.S && c.ns % 2 == 0);
            }
            const Pairing start = s.startingLines[i];
            base_[i] = i < s.S ? start.ew % s.R : (start.ns + start.ew) % s.R;
            moving_[i] = i >= s.S;
            // Number 1 and offset R - 1 belong to the anchor pair's line.
            Domain& d = domains_[0][i];
            d.count = 0;
            for (int j = 0; j < s.verticalCounts[i]; ++j) {
                const VerticalChoice& v = choices_[i][j];
                if ((v.numbers & bit(1)) == 0 && v.offset != s.R - 1)
                    d.index[d.count++] = static_cast<uint8_t>(j);
            }
        }
        for (int32_t n = 2; n <= s.R; ++n)
            allNumbers_ |= bit(n);
        parity_ = s.R % 2 == 0;
    }

    // Returns true when an assignment was found (chosen holds its indexes);
    // cancelled is set when the person interrupted.
    bool solve(std::array<int32_t, kMaxLines>& chosen, bool& cancelled) {
        chosen_ = &chosen;
        for (int k = 0; k < L_; ++k) {
            if (domains_[0][k].count == 0) return false;
        }
        if (!stillPossible(0, bit(1))) return false;
        return extend(0, bit(1), cancelled);
    }

  private:
    // The candidates of a line still compatible with the choices above, in list order.
    struct Domain {
        int count = 0;
        std::array<uint8_t, kMaxCandidates> index{};
    };

    // The domains hold what the offsets chosen so far still allow.
    bool extend(int i, Mask numbers, bool& cancelled) {
        if (i == L_) return true;
        if ((++nodes_ & 0xFFF) == 0 && watch_.cancelRequested()) {
            cancelled = true;
            return false;
        }
        const Domain& own = domains_[i][i];
        for (int n = 0; n < own.count; ++n) {
            const int j = own.index[n];
            const VerticalChoice& c = choices_[i][j];
            if (!narrow(i, c, numbers | c.numbers)) continue;
            (*chosen_)[i] = j;
            if (extend(i + 1, numbers | c.numbers, cancelled)) return true;
            if (cancelled) return false;
        }
        return false;
    }

    // Narrows the domains of the lines after i once line i takes c, leaving
    // numbers used; false when the lines after i can certainly not be completed.
    bool narrow(int i, const VerticalChoice& c, Mask numbers) {
        const Mask offset = bit(c.offset);
        Lookahead ahead;
        for (int k = i + 1; k < L_; ++k) {
            const Domain& from = domains_[i][k];
            Domain& to = domains_[i + 1][k];
            to.count = 0;
            Mask lineCover = 0;
            uint64_t lineEvens = 0;
            for (int n = 0; n < from.count; ++n) {
                const VerticalChoice& v = choices_[k][from.index[n]];
                if ((v.numbers & c.numbers) != 0 || bit(v.offset) == offset) continue;
                to.index[to.count++] = from.index[n];
                lineCover |= v.numbers;
                lineEvens |= uint64_t{1} << v.evens;
                ahead.offsets |= bit(v.offset);
            }
            if (to.count == 0) return false;
            ahead.add(lineCover, lineEvens);
        }
        return possible(i + 1, numbers, ahead);
    }

    // What the remaining lines can still reach: numbers, offsets, and the
    // counts of even numbers (bit e: e even numbers).
    struct Lookahead {
        Mask coverable = 0, offsets = 0;
        uint64_t evens = 1;
        void add(Mask lineCover, uint64_t lineEvens) {
            coverable |= lineCover;
            uint64_t next = 0;
            for (int e = 0; e <= 2; ++e) {
                if ((lineEvens >> e) & 1) next |= evens << e;
            }
            evens = next;
        }
    };

    // The lookahead of the lines from i on, from their domains.
    bool stillPossible(int i, Mask numbers) const {
        Lookahead ahead;
        for (int k = i; k < L_; ++k) {
            const Domain& d = domains_[i][k];
            Mask lineCover = 0;
            uint64_t lineEvens = 0;
            for (int n = 0; n < d.count; ++n) {
                const VerticalChoice& c = choices_[k][d.index[n]];
                lineCover |= c.numbers;
                lineEvens |= uint64_t{1} << c.evens;
                ahead.offsets |= bit(c.offset);
            }
            ahead.add(lineCover, lineEvens);
        }
        return possible(i, numbers, ahead);
    }

    // False when the lines from i on can certainly not cover the free numbers.
    bool possible(int i, Mask numbers, const Lookahead& ahead) const {
        if (i == L_) return true;
        const Mask free = allNumbers_ & ~numbers;
        if ((free & ~ahead.coverable) != 0) return false;
        if (parity_) {
            const int evens = __builtin_popcountll(free & kEvenNumbers);
            if (((ahead.evens >> evens) & 1) == 0) return false;
        }
        // The sum settles whole sizes at the top of the search and cuts the
        // last few lines; in between it costs more time than it saves.
        const bool worthSumming = i <= 1 || L_ - i <= 4;
        return !worthSumming || sumPossible(i, free, ahead.offsets);
    }

    // Rotates a set of residues modulo R by k.
    Mask rotate(Mask residues, int k) const {
        if (k == 0) return residues;
        const Mask all = (Mask{1} << R_) - 1;
        return ((residues << k) | (residues >> (R_ - k))) & all;
    }

    // The sum condition: the remaining lines, w = 1 for a stationary and 2
    // for a moving one, need distinct offsets from offsetsLeft with
    // sum of w x k = sum of their starting numbers - sum of the free numbers (mod R).
    bool sumPossible(int i, Mask free, Mask offsetsLeft) const {
        int stationary = 0, moving = 0;
        int64_t target = 0;
        for (int k = i; k < L_; ++k) {
            (moving_[k] ? moving : stationary) += 1;
            target += base_[k];
        }
        for (int32_t n = 2; n <= R_; ++n) {
            if ((free >> n) & 1) target -= n;
        }
        target = ((target % R_) + R_) % R_;
        // reach[a][b]: the sums of a weight-one and b weight-two offsets chosen so far.
        std::array<Mask, (kMaxLines + 1) * (kMaxLines + 1)> reach;
        const auto at = [moving](int a, int b) { return a * (moving + 1) + b; };
        std::fill(reach.begin(), reach.begin() + (stationary + 1) * (moving + 1), 0);
        reach[at(0, 0)] = 1;
        for (int k = 0; k < R_; ++k) {
            if (((offsetsLeft >> k) & 1) == 0) continue;
            for (int a = stationary; a >= 0; --a) {
                for (int b = moving; b >= 0; --b) {
                    const Mask from = reach[at(a, b)];
                    if (from == 0) continue;
                    if (a < stationary) reach[at(a + 1, b)] |= rotate(from, k);
                    if (b < moving) reach[at(a, b + 1)] |= rotate(from, (2 * k) % R_);
                }
            }
        }
        return ((reach[at(stationary, moving)] >> target) & 1) != 0;
    }

    SearchWatch& watch_;
    long long& nodes_;
    int L_, R_;
    std::array<std::array<VerticalChoice, kMaxCandidates>, kMaxLines> choices_{};
    std::array<std::array<Domain, kMaxLines>, kMaxLines + 1> domains_{};
    std::array<int32_t, kMaxLines> base_{};  // per line: its starting numbers' sum modulo R
    std::array<bool, kMaxLines> moving_{};
    Mask allNumbers_ = 0;
    bool parity_ = false;
    std::array<int32_t, kMaxLines>* chosen_ = nullptr;
};

// Sets the starting lines of the horizontal combination held in the
// counters of lines S + 1 .. L - 1 (line S always starts {1, T - S}), as the
// literal horizontal step does for a valid combination.
void startingLinesOf(HowellSearch& s, const std::array<int32_t, kMaxLines>& counters) {
    std::array<bool, kGridSize + 1> taken{};
    if (s.S < s.L) {
        s.startingLines[s.S] = {1, s.T - s.S};
        taken[1] = taken[s.T - s.S] = true;
        for (int p = s.S + 1; p < s.L; ++p) {
            s.startingLines[p] = s.horizontalCandidates[p][counters[p]];
            taken[s.startingLines[p].ns] = taken[s.startingLines[p].ew] = true;
        }
    }
    placeStartingLines(s, taken);
}

// Runs the vertical stage for the starting lines in s; true when found.
bool verticalStage(HowellSearch& s, SearchWatch& watch, long long& nodes, bool& cancelled) {
    buildVerticalCandidates(s);
    VerticalSearch search(s, watch, nodes);
    std::array<int32_t, kMaxLines> chosen{};
    if (!search.solve(chosen, cancelled)) return false;
    for (int i = 0; i < s.L; ++i) {
        s.verticalCounters[i] = chosen[i];
        s.chosen[i] = s.verticalCandidates[i][chosen[i]];
        s.offsets[i] = (s.startingLines[i].ew - s.chosen[i].ew + s.R) % s.R;
    }
    return true;
}

// Returns true when the horizontal combination with every line after S at
// its last candidate is valid: the literal search ends on it with "FINE
// ROTAZ. ORIZZ." when nothing was found before.
bool lastCombinationValid(const HowellSearch& s) {
    std::array<bool, kGridSize + 1> taken{};
    taken[1] = taken[s.T - s.S] = true;
    for (int p = s.S + 1; p < s.L; ++p) {
        if (s.horizontalCounts[p] == 0) return false;
        const Pairing c = s.horizontalCandidates[p][s.horizontalCounts[p] - 1];
        if (taken[c.ns] || taken[c.ew]) return false;
        taken[c.ns] = taken[c.ew] = true;
    }
    return true;
}

// Walks the horizontal combinations of lines S + 1 .. L - 1 in the literal
// order; for each valid one, runs the vertical stage. Returns 1 when found,
// 0 when every combination was tried, -1 when the walk must stop (no
// solution for T = R after the first combination, or interrupted).
class HorizontalWalk {
  public:
    HorizontalWalk(HowellSearch& s, SearchWatch& watch) : s_(s), watch_(watch) {}

    int run(bool& cancelled, bool& triedOne) {
        cancelled_ = &cancelled;
        triedOne_ = &triedOne;
        std::array<bool, kGridSize + 1> taken{};
        taken[1] = taken[s_.T - s_.S] = true;
        return walk(s_.S + 1, taken);
    }

  private:
    int walk(int p, std::array<bool, kGridSize + 1>& taken) {
        if (p >= s_.L) {
            startingLinesOf(s_, counters_);
            *triedOne_ = true;
            reportProgress();
            if (verticalStage(s_, watch_, nodes_, *cancelled_)) return 1;
            if (*cancelled_ || s_.T == s_.R) return -1;
            return 0;
        }
        for (int j = 0; j < s_.horizontalCounts[p]; ++j) {
            const Pairing c = s_.horizontalCandidates[p][j];
            if (taken[c.ns] || taken[c.ew]) continue;
            taken[c.ns] = taken[c.ew] = true;
            counters_[p] = j;
            const int outcome = walk(p + 1, taken);
            taken[c.ns] = taken[c.ew] = false;
            if (outcome != 0) return outcome;
        }
        return 0;
    }

    // The bar moves with the combinations tried, slowing as it fills.
    void reportProgress() {
        ++combinations_;
        const int bar = static_cast<int>(100 - 100 / (1 + combinations_ / 64.0));
        if (bar != lastBar_) {
            lastBar_ = bar;
            watch_.progress(bar);
        }
    }

    HowellSearch& s_;
    SearchWatch& watch_;
    std::array<int32_t, kMaxLines> counters_{};
    long long nodes_ = 0;
    long long combinations_ = 0;
    int lastBar_ = 0;
    bool* cancelled_ = nullptr;
    bool* triedOne_ = nullptr;
};

HowellOutcome::Result fastSearch(HowellSearch& s, SearchWatch& watch, bool& endOfRotation) {
    bool cancelled = false, triedOne = false;
    int outcome = 0;
    if (s.S == s.L) {
        // No moving line: the one combination, as the literal step finds it.
        startingLinesOf(s, {});
        long long nodes = 0;
        outcome = verticalStage(s, watch, nodes, cancelled) ? 1 : -1;
        triedOne = true;
    } else {
        outcome = HorizontalWalk(s, watch).run(cancelled, triedOne);
    }
    if (outcome == 1) return HowellOutcome::Result::Found;
    if (cancelled) return HowellOutcome::Result::Interrupted;
    if (outcome == -1) return HowellOutcome::Result::NoSolution;
    // Every combination failed: the literal search goes round R times and
    // ends on the last combination, with its message when that one is valid.
    endOfRotation = s.S < s.L && lastCombinationValid(s);
    return HowellOutcome::Result::NoHorizontal;
}

void placeLinesInGrid(HowellSearch& s) {
    for (int d = 0; d < s.R; ++d)
        s.grid[d][d] = {static_cast<uint8_t>(d + 1), static_cast<uint8_t>(s.P)};
    for (int i = 0; i < s.L; ++i) {
        int32_t x = s.startingLines[i].ns;
        int32_t y = s.startingLines[i].ew;
        const int32_t k = s.offsets[i];
        for (int n = 0; n < s.R; ++n) {
            const int column = (((k - n) % s.R) + s.R) % s.R;
            s.grid[s.R - 1 - n][column] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
            y = decrementPair(y, s.R);
            if (i >= s.S) x = decrementPair(x, s.R);
        }
    }
}

void addExtensionRound(HowellSearch& s) {
    s.gridRows = 7;
    s.R = 7;
    const GridCell c56{5, 6}, c24{2, 4}, c13{1, 3};
    const GridCell added[3][3] = {{c56, c24, c13}, {c13, c56, c24}, {c24, c13, c56}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            s.grid[4 + row][4 + col] = added[row][col];
    }
    for (int row = 0; row < 4; ++row) {
        for (int col = 4; col < 7; ++col)
            s.grid[row][col] = {};
    }
    for (int row = 4; row < 7; ++row) {
        for (int col = 0; col < 4; ++col)
            s.grid[row][col] = {};
    }
}

void writeEntry(Setup& setup, int table, int slot, int board, int ns, int ew) {
    setup.movement.table[table][slot] = {static_cast<int16_t>(board), static_cast<int16_t>(ns),
                                         static_cast<int16_t>(ew)};
}

void fillRound(Setup& setup, const HowellSearch& s, int c, int rows) {
    int table = 0;
    for (int row = 0; row < rows; ++row) {
        const GridCell cell = s.grid[row][c];
        if (cell.empty() || row == c) continue;
        for (int b = 0; b < s.B; ++b)
            writeEntry(setup, table, c * s.B + b, row * s.B + b + 1, cell.ns, cell.ew);
        ++table;
    }
    for (int b = 0; b < s.B; ++b)
        writeEntry(setup, table, c * s.B + b, c * s.B + b + 1, c + 1, s.P);
}

void fillMovementTable(Setup& setup, const HowellSearch& s, bool extended) {
    if (!extended) {
        for (int c = 0; c < s.R; ++c)
            fillRound(setup, s, c, s.gridRows);
        return;
    }
    for (int c = 0; c < 4; ++c)
        fillRound(setup, s, c, 4);
    for (int c = 4; c <= 6; ++c) {
        for (int row = 4; row <= 6; ++row) {
            const GridCell cell = s.grid[row][c];
            const int table = cell.ns == 5 ? 2 : cell.ns == 1 ? 0 : 1;
            writeEntry(setup, table, c + 4, row + 5, cell.ns, cell.ew);
        }
    }
}

}  // namespace

bool advanceCounters(std::array<int32_t, kMaxLines>& counters, const std::array<int32_t, kMaxLines>& counts,
                     int32_t low, int32_t position, int32_t lines) {
    for (int q = position; q >= low; --q) {
        counters[q] = counts[q] > 0 ? (counters[q] + 1) % counts[q] : 0;
        if (counters[q] != 0) {
            for (int r = q + 1; r < lines; ++r)
                counters[r] = 0;
            return true;
        }
    }
    return false;
}

namespace {

// Resets the search state for a size.
void prepareSearch(HowellSearch& s, int32_t T, int32_t B, int32_t R) {
    s = HowellSearch{};
    s.T = T;
    s.B = B;
    s.P = wrap32(2LL * T);
    s.R = R;
    s.gridRows = R;
    s.M = wrap32(int64_t{s.P} - 1);
    s.L = wrap32(int64_t{T} - 1);
    s.S = wrap32(int64_t{s.M} - R);
    s.searchScale = s.L > 0 ? std::pow(static_cast<long double>(R) * 0.25L, s.L) : 1.0L;
}

// The literal two-stage search: the odometers of both stages, one step at a
// time. Kept as the reference that the fast search must match.
HowellOutcome::Result literalSearch(HowellSearch& s, SearchWatch& watch, bool& endOfRotation) {
    long long steps = 0;
    int32_t shownBar = 0;
    for (;;) {
        StepOutcome h;
        do {
            if ((++steps & 0xFFFF) == 0 && watch.cancelRequested()) return HowellOutcome::Result::Interrupted;
            h = horizontalStep(s, endOfRotation);
        } while (h == StepOutcome::TryAgain);
        if (h == StepOutcome::Exhausted) return HowellOutcome::Result::NoHorizontal;
        s.verticalCounters.fill(0);
        buildVerticalCandidates(s);
        StepOutcome v;
        do {
            if ((++steps & 0xFFFF) == 0 && watch.cancelRequested()) return HowellOutcome::Result::Interrupted;
            v = verticalStep(s, watch, shownBar);
        } while (v == StepOutcome::TryAgain);
        if (v == StepOutcome::Found) return HowellOutcome::Result::Found;
        if (s.T == s.R) return HowellOutcome::Result::NoSolution;
    }
}

// Moves the setup's progress bar and asks the person whether to stop.
class SetupWatch : public SearchWatch {
  public:
    SetupWatch(Setup& setup, Dialogs& ui) : setup_(setup), ui_(ui) {}
    void progress(int position) override {
        setup_.progressPosition = position;
        ui_.progress(position);
    }
    bool cancelRequested() override { return ui_.cancelRequested(); }

  private:
    Setup& setup_;
    Dialogs& ui_;
};

}  // namespace

HowellOutcome searchHowellStd(int32_t tables, int32_t boardsPerRound, int32_t rounds, SearchWatch& watch,
                              HowellMethod method) {
    HowellOutcome outcome;
    HowellSearch& s = outcome.search;
    prepareSearch(s, tables, boardsPerRound, rounds);
    buildHorizontalCandidates(s);
    outcome.result = method == HowellMethod::Literal ? literalSearch(s, watch, outcome.endOfRotation)
                                                     : fastSearch(s, watch, outcome.endOfRotation);
    if (outcome.result == HowellOutcome::Result::Found) placeLinesInGrid(s);
    return outcome;
}

bool generateHowellStd(Setup& setup, int32_t tables, int32_t boardsPerRound, int32_t rounds, Dialogs& ui,
                       HowellMethod method) {
    SetupWatch watch(setup, ui);
    HowellOutcome outcome = searchHowellStd(tables, boardsPerRound, rounds, watch, method);
    return applyHowellOutcome(setup, outcome, ui);
}

bool applyHowellOutcome(Setup& setup, HowellOutcome& outcome, Dialogs& ui) {
    switch (outcome.result) {
        case HowellOutcome::Result::Interrupted:
            ui.message("Ricerca interrotta", "AVVISO");
            return false;
        case HowellOutcome::Result::NoHorizontal:
            if (outcome.endOfRotation) ui.message("FINE ROTAZ. ORIZZ.", "AVVISO");
            ui.message("SOLUZIONE ORIZ. NON TROVATA", "AVVISO");
            return false;
        case HowellOutcome::Result::NoSolution:
            ui.message("SOLUZIONE NON TROVATA", "AVVISO");
            return false;
        case HowellOutcome::Result::Found:
            break;
    }
    HowellSearch& s = outcome.search;
    const bool extended = takesAddedRound(s.T, s.R, s.B) && setup.extendRounds;
    if (extended) addExtensionRound(s);
    setup.summaryTable.clear();
    if (setup.showSummaryTable) setup.summaryTable = summaryGridTexts(s);
    fillMovementTable(setup, s, extended);
    setup.movement.kind = MovementKind::HowellStd;
    setup.movement.size = {s.T, s.P, s.R, s.B, wrap32(int64_t{s.gridRows} * s.B)};
    setup.movement.addedRound = extended;
    return true;
}

std::vector<std::vector<std::string>> summaryGridTexts(const HowellSearch& s) {
    std::vector<std::vector<std::string>> texts(s.gridRows + 1, std::vector<std::string>(s.R + 1));
    for (int c = 0; c < s.R; ++c)
        texts[0][c + 1] = text(c + 1);
    for (int row = 0; row < s.gridRows; ++row) {
        texts[row + 1][0] = text(row + 1);
        for (int c = 0; c < s.R; ++c) {
            const GridCell cell = s.grid[row][c];
            if (!cell.empty()) texts[row + 1][c + 1] = text(cell.ns) + "-" + text(cell.ew);
        }
    }
    return texts;
}

}  // namespace tavolario
