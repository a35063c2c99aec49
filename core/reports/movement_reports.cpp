// Scorecards and table centre cards, built from the movement table: where a
// pair sits in every round, with which boards and against whom, and which
// pairs a table sees and where they go next.
#include "core/reports/movement_reports.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/files/pair_names.h"
#include "core/files/safe_file.h"
#include "core/movement/movement_queries.h"
#include "core/reports/formatting.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

const std::string kUnderscores50(50, '_');
const std::string kUnderscores49(49, '_');
const std::string kUnderscores56(56, '_');

int movementTables(const Tournament& t) {
    return std::clamp(t.MovementSize.tables, 0, kTableRows);
}
int movementPairs(const Tournament& t) {
    return std::clamp(t.MovementSize.pairs, 0, kMaxPairIndexes);
}

int pairNumberOfIndex(const Tournament& t, int k) {
    const int half = t.MovementSize.pairs / 2;
    if (t.setup.movementKind == "Mitchell" && k + 1 > half) return k + 1 - half + 100;
    return k + 1;
}

// One line of a scorecard: where the pair sits and what it plays.
struct CardLine {
    int table = 0;
    std::string side;
    std::string boards;
    int opponent = 0;
};

std::string boardsOfRound(const Tournament& t, int table, int round) {
    std::string boards;
    const int B = t.MovementSize.boardsPerRound;
    for (int slot = round * B; slot < round * B + B && slot < kSlotsPerTable; ++slot) {
        if (!boards.empty()) boards += "-";
        boards += text(t.movement[table][slot].board);
    }
    return boards;
}

// Every table where the pair is seated in a regular round.
std::vector<CardLine> regularLines(const Tournament& t, int pair, int round) {
    std::vector<CardLine> lines;
    const int slot = round * t.MovementSize.boardsPerRound;
    if (slot < 0 || slot >= kSlotsPerTable) return lines;
    for (int table = 0; table < movementTables(t); ++table) {
        const MovementEntry& e = t.movement[table][slot];
        if (e.nsPair == pair)
            lines.push_back({table, "NS", boardsOfRound(t, table, round), e.ewPair});
        else if (e.ewPair == pair)
            lines.push_back({table, "EW", boardsOfRound(t, table, round), e.nsPair});
    }
    return lines;
}

// The added round of the three-table Howell: the three boards in parentheses.
std::optional<CardLine> addedRoundLine(const Tournament& t, int pair) {
    std::optional<CardLine> line;
    std::string boards = "(";
    for (int k = 0; k < 3; ++k) {
        const int slot = 8 + k;
        for (int table = 0; table < movementTables(t); ++table) {
            const MovementEntry& e = t.movement[table][slot];
            if (e.nsPair != pair && e.ewPair != pair) continue;
            if (!line) line = CardLine{};
            line->table = table;
            line->side = e.nsPair == pair ? "NS" : "EW";
            boards += text(e.board);
            break;
        }
        boards += k < 2 ? "-" : ")";
    }
    if (!line) return line;
    line->boards = boards;
    const MovementEntry& last = t.movement[line->table][10];
    line->opponent = line->side == "NS" ? last.ewPair : last.nsPair;
    return line;
}

int regularRounds(const Tournament& t) {
    return hasExtensionRound(t) ? 4 : t.MovementSize.rounds;
}

std::string scorecardsText(const Tournament& t) {
    std::string out;
    out += format("  %s \n", "           ZE.MO Tavolario V 2.0\n\n");
    out += format("  %s \n", "           Movimento delle coppie\n\n");
    for (int k = 0; k < movementPairs(t); ++k) {
        const int pair = pairNumberOfIndex(t, k);
        out += "\n\n" + kUnderscores50 + "\n\n";
        out += format("  %s \n\n", ("Coppia N. " + text(pair) + "  -  " + t.pairNames[k]).c_str());
        out += "  TURNO  TAV  POS           BOARDS          VS      RISULTATO\n" + kUnderscores50 + "\n";
        for (int r = 0; r < regularRounds(t); ++r) {
            for (const CardLine& l : regularLines(t, pair, r)) {
                out += "  " +
                       format("%3d   %3d%5.5s%18.18s", r + 1, l.table + 1, l.side.c_str(), l.boards.c_str()) +
                       " ";
                out += format("  %s \n", format("    %5d", l.opponent).c_str());
                out += kUnderscores50 + "\n";
            }
        }
        if (!hasExtensionRound(t)) continue;
        if (const auto l = addedRoundLine(t, pair)) {
            out += "  " +
                   format("%3d   %3d%5.5s%21.21s    %5d\n", 5, l->table + 1, l->side.c_str(),
                          l->boards.c_str(), l->opponent) +
                   " ";
            out += kUnderscores50 + "\n";
        }
    }
    return out;
}

// Draws one heading text at the left card and, when there is one, at the right card.
void drawPair(PageCanvas& canvas, int x, int y, const std::string& left, const std::string* right) {
    canvas.textOut(x, y, left);
    if (right != nullptr) canvas.textOut(x + 1400, y, *right);
}

void drawHeading(const Tournament& t, PageCanvas& canvas, int k, bool hasRight, int& line) {
    drawPair(canvas, 150, 50 * line, kUnderscores49, hasRight ? &kUnderscores49 : nullptr);
    line += 2;
    canvas.setFontHeight(45);
    const std::string version = "ZE.MO Tavolario V 2.0";
    drawPair(canvas, 500, 50 * line, version, hasRight ? &version : nullptr);
    line += 1;
    canvas.setFontHeight(70);
    const std::string left = "Coppia N. " + text(pairNumberOfIndex(t, k)) + "  -  " + t.pairNames[k];
    const std::string right =
        hasRight ? "Coppia N. " + text(pairNumberOfIndex(t, k + 1)) + "  -  " + t.pairNames[k + 1] : "";
    drawPair(canvas, 300, 50 * line, left, hasRight ? &right : nullptr);
    line += 2;
    canvas.setFontHeight(55);
    canvas.setFontName("Courier");
    canvas.setDefaultCharset();
    const std::string columns = "TURNO  TAV  POS          BOARDS          VS      RISULTATO";
    drawPair(canvas, 150, 50 * line, columns, hasRight ? &columns : nullptr);
    line += 1;
    drawPair(canvas, 150, 50 * line, kUnderscores49, hasRight ? &kUnderscores49 : nullptr);
    line += 1;
}

void drawCardLines(PageCanvas& canvas, int offset, int line, const std::vector<CardLine>& lines, int round) {
    for (const CardLine& l : lines) {
        canvas.textOut(20 + offset, 50 * line + 5,
                       format("                %3d      %3d  %5.5s  %18.18s", round + 1, l.table + 1,
                              l.side.c_str(), l.boards.c_str()));
        canvas.textOut(1000 + offset, 50 * line + 5, format("%5d", l.opponent));
        canvas.textOut(150 + offset, 50 * (line + 1), kUnderscores49);
    }
}

void drawAddedRound(const Tournament& t, PageCanvas& canvas, int offset, int line, int pair) {
    if (const auto l = addedRoundLine(t, pair)) {
        canvas.textOut(20 + offset, 50 * line + 5,
                       format("                %3d      %3d  %5.5s  %21.21s      %5d\n", 5, l->table + 1,
                              l->side.c_str(), l->boards.c_str(), l->opponent));
        canvas.textOut(150 + offset, 50 * (line + 1), kUnderscores49);
    }
}

std::string tableCardsText(const Tournament& t) {
    std::string out;
    out += format("  %s \n", "           ZE.MO Tavolario V 2.0\n\n");
    out += format("  %s \n", "           Movimento delle coppie\n\n");
    const int rounds = std::clamp(t.MovementSize.rounds, 0, kSlotsPerTable);
    for (int table = 0; table < movementTables(t); ++table) {
        out += "\n\n" + kUnderscores56 + "\n\n";
        out += format("  %s \n\n", ("TAVOLO N. " + text(table + 1)).c_str());
        out += "  TURNO COPPIA-NS COPPIA-EW      BOARDS   TAVOLI SUCCESSIVI\n" + kUnderscores56 + "\n\n";
        for (int r = 0; r < rounds; ++r) {
            const int j = firstSlotOfRound(t, r);
            if (j < 0 || j >= kSlotsPerTable) break;
            const MovementEntry& e = t.movement[table][j];
            const std::string boards =
                hasExtensionRound(t) && r >= 4 ? text(e.board) : boardsOfRound(t, table, r);
            int nextNs = -1, nextEw = -1;
            const int next = r + 1 < rounds ? firstSlotOfRound(t, r + 1) : -1;
            for (int u = 0; next >= 0 && next < kSlotsPerTable && u < movementTables(t); ++u) {
                const MovementEntry& n = t.movement[u][next];
                if (n.nsPair == e.nsPair || n.ewPair == e.nsPair) nextNs = u;
                if (n.nsPair == e.ewPair || n.ewPair == e.ewPair) nextEw = u;
            }
            out += format("  %3d      %3d       %3d%15.15s      %3d     %3d\n", r + 1, int{e.nsPair},
                          int{e.ewPair}, boards.c_str(), nextNs + 1, nextEw + 1);
            out += kUnderscores56 + "\n";
        }
    }
    return out;
}

}  // namespace

void saveScorecards(Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return;
    if (!reloadPairNamesForMovement(t, ui)) return;
    if (!replaceFileSafely(path, withCrLf(scorecardsText(t)))) ui.message("Apertura file", "ERRORE");
}

void drawScorecards(const Tournament& t, PageCanvas& canvas) {
    int line = 1;
    int firstGroupLines = 0;
    const int pairs = movementPairs(t);
    for (int k = 0; k < pairs; k += 2) {
        if (k > 0 && 3900 - canvas.penY() < 51 * firstGroupLines) {
            canvas.newPage();
            line = 1;
        }
        const bool hasRight = k + 1 < pairs;
        drawHeading(t, canvas, k, hasRight, line);
        canvas.setFontHeight(55);
        for (int r = 0; r < regularRounds(t); ++r) {
            if (canvas.penY() > 3900) {
                canvas.newPage();
                line = 1;
            }
            drawCardLines(canvas, 0, line, regularLines(t, pairNumberOfIndex(t, k), r), r);
            if (hasRight)
                drawCardLines(canvas, 1400, line, regularLines(t, pairNumberOfIndex(t, k + 1), r), r);
            line += 2;
        }
        if (hasExtensionRound(t)) {
            drawAddedRound(t, canvas, 0, line, pairNumberOfIndex(t, k));
            if (hasRight) drawAddedRound(t, canvas, 1400, line, pairNumberOfIndex(t, k + 1));
            line += 2;
        }
        if (k == 0) firstGroupLines = line;
        line += 2;
    }
}

bool prepareScorecardPrinting(Tournament& t, Dialogs& ui) {
    if (!t.inFilesSaved) {
        ui.message("Prima salvare i files *.IN", "ATTENZIONE");
        return false;
    }
    return reloadPairNamesForMovement(t, ui);
}

void saveTableCards(const Tournament& t, const std::string& path, Dialogs& ui) {
    if (path.empty()) return;
    if (!replaceFileSafely(path, withCrLf(tableCardsText(t)))) ui.message("Apertura file", "ERRORE");
}

}  // namespace tavolario
