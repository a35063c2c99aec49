// The "Howell std" search. Apart from the anchor pair P, which meets pair
// c + 1 in round c, and the stationary pairs, every pair number and board set
// advance by one each round. The horizontal stage picks the starting pairing
// of every line; the vertical stage picks the board-set offset of each line.
#include "core/movement/howell_std.h"

#include <cmath>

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

StepOutcome horizontalStep(HowellSearch& s, Dialogs& ui) {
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
    std::array<int32_t, kGridSize + 1> freeNumbers{};
    int freeCount = 0;
    for (int z = 1; z <= s.R; ++z) {
        if (!taken[z]) freeNumbers[freeCount++] = z;
    }
    const int32_t v = freeNumbers[s.S];
    for (int i = 0; i < s.S; ++i)
        s.startingLines[i] = {s.P - 1 - i, shiftDown(freeNumbers[i], v, s.R)};
    if (s.S == s.L) return StepOutcome::Found;
    for (int i = s.S; i < s.L; ++i) {
        s.startingLines[i] = {shiftDown(s.startingLines[i].ns, v, s.R),
                              shiftDown(s.startingLines[i].ew, v, s.R)};
    }
    if (advanceCounters(s.horizontalCounters, s.horizontalCounts, s.S, s.L - 1, s.L))
        return StepOutcome::Found;
    ui.message("FINE ROTAZ. ORIZZ.", "AVVISO");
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

StepOutcome verticalStep(Tournament& t, Dialogs& ui) {
    HowellSearch& s = t.howell;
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
    if (bar != t.progressPosition) {
        t.progressPosition = bar;
        ui.progress(bar);
    }
    return StepOutcome::TryAgain;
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

void addExtensionRound(Tournament& t) {
    HowellSearch& s = t.howell;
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

void writeEntry(Tournament& t, int table, int slot, int board, int ns, int ew) {
    t.movement.table[table][slot] = {static_cast<int16_t>(board), static_cast<int16_t>(ns),
                                     static_cast<int16_t>(ew)};
}

void fillRound(Tournament& t, int c, int rows) {
    const HowellSearch& s = t.howell;
    int table = 0;
    for (int row = 0; row < rows; ++row) {
        const GridCell cell = s.grid[row][c];
        if (cell.empty() || row == c) continue;
        for (int b = 0; b < s.B; ++b)
            writeEntry(t, table, c * s.B + b, row * s.B + b + 1, cell.ns, cell.ew);
        ++table;
    }
    for (int b = 0; b < s.B; ++b)
        writeEntry(t, table, c * s.B + b, c * s.B + b + 1, c + 1, s.P);
}

void fillMovementTable(Tournament& t, bool extended) {
    const HowellSearch& s = t.howell;
    if (!extended) {
        for (int c = 0; c < s.R; ++c)
            fillRound(t, c, s.gridRows);
        return;
    }
    for (int c = 0; c < 4; ++c)
        fillRound(t, c, 4);
    for (int c = 4; c <= 6; ++c) {
        for (int row = 4; row <= 6; ++row) {
            const GridCell cell = s.grid[row][c];
            const int table = cell.ns == 5 ? 2 : cell.ns == 1 ? 0 : 1;
            writeEntry(t, table, c + 4, row + 5, cell.ns, cell.ew);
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

void prepareHowellStd(Tournament& t) {
    HowellSearch& s = t.howell;
    const int32_t T = toInt(t.setup.tables);
    const int32_t B = toInt(t.setup.boardsPerRound);
    const int32_t P = wrap32(2LL * T);
    t.setup.pairs = text(P);
    const int32_t R = toInt(t.setup.rounds);
    s.T = T;
    s.B = B;
    s.P = P;
    s.R = R;
    s.gridRows = R;
    s.M = wrap32(int64_t{P} - 1);
    s.L = wrap32(int64_t{T} - 1);
    s.S = wrap32(int64_t{s.M} - R);
    s.horizontalCounters.fill(0);
    s.verticalCounters.fill(0);
    s.searchAttempts = 0;
    s.searchScale = s.L > 0 ? std::pow(static_cast<long double>(R) * 0.25L, s.L) : 1.0L;
    t.progressPosition = 0;
}

int generateHowellStd(Tournament& t, Dialogs& ui) {
    HowellSearch& s = t.howell;
    for (int row = 0; row < s.R; ++row) {
        for (int col = 0; col < s.R; ++col)
            s.grid[row][col] = {};
    }
    buildHorizontalCandidates(s);
    long long steps = 0;
    for (;;) {
        StepOutcome h;
        do {
            if ((++steps & 0xFFFF) == 0 && ui.cancelRequested()) {
                ui.message("Ricerca interrotta", "AVVISO");
                return 2;
            }
            h = horizontalStep(s, ui);
        } while (h == StepOutcome::TryAgain);
        if (h == StepOutcome::Exhausted) {
            ui.message("SOLUZIONE ORIZ. NON TROVATA", "AVVISO");
            return 2;
        }
        s.verticalCounters.fill(0);
        buildVerticalCandidates(s);
        StepOutcome v;
        do {
            if ((++steps & 0xFFFF) == 0 && ui.cancelRequested()) {
                ui.message("Ricerca interrotta", "AVVISO");
                return 2;
            }
            v = verticalStep(t, ui);
        } while (v == StepOutcome::TryAgain);
        if (v == StepOutcome::Found) break;
        if (s.T == s.R) {
            ui.message("SOLUZIONE NON TROVATA", "AVVISO");
            return 2;
        }
    }
    placeLinesInGrid(s);
    const bool extended = s.T == 3 && s.R == 4 && s.B == 2 && t.extendRounds;
    if (extended) addExtensionRound(t);
    t.summaryTable.clear();
    if (t.showSummaryTable) t.summaryTable = summaryGridTexts(s);
    fillMovementTable(t, extended);
    t.movement.kind = MovementKind::HowellStd;
    t.movement.size = {s.T, s.P, s.R, s.B, wrap32(int64_t{s.gridRows} * s.B)};
    t.movement.addedRound = extended;
    return 0;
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
