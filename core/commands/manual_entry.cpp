// Grid and card entry. The grid checks every row before it stores any, so a
// typing mistake never leaves half a correction in the results; the card
// stores one result and moves to the next of the same board, then the next board.
#include "core/commands/manual_entry.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/files/corrections_file.h"
#include "core/files/line_checks.h"
#include "core/files/out_files.h"
#include "core/files/split_scores_file.h"
#include "core/movement/movement_queries.h"
#include "core/records/score_codes.h"
#include "core/reports/result_listing.h"
#include "core/scoring/duplicate_score.h"
#include "core/scoring/typed_result.h"
#include "core/state/conversion.h"
#include "core/state/display_text.h"

namespace tavolario {
namespace {

enum class Typed { AllPass, Rest, NsPoints, EwPoints, Assigned, AssignedCode, Nothing };

// The contract, tricks, declarer and lead of a row, in the files' forms.
struct Outcome {
    std::string contract;
    int tricks = 0;
    char declarer = 'X';
    std::string lead;
};

struct RowInput {
    int board = 0, table = 0, ns = 0, ew = 0;
    Typed typed = Typed::Nothing;
    int64_t first = 0, second = 0;
    std::optional<Outcome> outcome;   // when a contract is typed
    std::optional<SplitScore> split;  // when a split or weighted score is given
    bool splitOnly = false;           // only the split or weighted score differs from the listing
};

bool isDeclarer(char c) {
    return c == 'N' || c == 'S' || c == 'E' || c == 'O' || c == 'W';
}

// The percentage an adjusted-score mark gives its line: "A+" 60, "A=" 50, "A-" 40.
std::optional<int> adjustedPercent(char mark) {
    switch (mark) {
        case '+':
            return 60;
        case '=':
            return 50;
        case '-':
            return 40;
        default:
            return std::nullopt;
    }
}

// An adjusted score as directors say it, typed in a line's points cell: one
// mark gives that line its percentage and the other the complement; two
// marks ("A+A+", "A-A-") give each line its own, North-South first. Returns
// the code of the assigned result, or nothing for any other text.
std::optional<int> adjustedScore(const std::string& typed, bool eastWest) {
    if ((typed.size() != 2 && typed.size() != 4) || (typed[0] != 'A' && typed[0] != 'a')) return std::nullopt;
    const std::optional<int> first = adjustedPercent(typed[1]);
    if (!first) return std::nullopt;
    if (typed.size() == 2) {
        const int mine = *first, theirs = 100 - *first;
        return eastWest ? encodeAssignedScore(theirs, mine) : encodeAssignedScore(mine, theirs);
    }
    if (typed[2] != 'A' && typed[2] != 'a') return std::nullopt;
    const std::optional<int> second = adjustedPercent(typed[3]);
    if (!second) return std::nullopt;
    return encodeAssignedScore(*first, *second);
}

// Why a grid row is refused: the cell and what is wrong with it.
struct RowRefusal {
    GridColumn column = kGridNsPoints;
    std::string why;
};
using Refusal = std::optional<RowRefusal>;

Refusal refuse(GridColumn column, const std::string& why) {
    return RowRefusal{column, why};
}

// Reads the contract, tricks, declarer and lead cells. An empty contract
// cell with the others empty too is no outcome; anything else must read
// whole, or the row is refused at the first cell that does not.
Refusal readOutcome(const GridRow& cells, std::optional<Outcome>& outcome) {
    outcome.reset();
    if (cells[kGridContract].empty()) {
        for (const GridColumn c : {kGridTricks, kGridDeclarer, kGridLead}) {
            if (!cells[c].empty()) return refuse(kGridContract, "manca il contratto");
        }
        return std::nullopt;
    }
    const std::optional<std::string> contract = typedContract(cells[kGridContract]);
    if (!contract) return refuse(kGridContract, "contratto non valido (per esempio 4P, 3SA, 2CX)");
    const std::optional<int> tricks = typedTricks(cells[kGridTricks], *contract);
    if (!tricks) return refuse(kGridTricks, "risultato non valido per il contratto (per esempio =, +1, -2)");
    const std::optional<char> declarer = typedDeclarer(cells[kGridDeclarer]);
    if (!declarer) return refuse(kGridDeclarer, "dichiarante non valido (N, E, S oppure O)");
    const std::optional<std::string> lead =
        cells[kGridLead].empty() ? std::optional<std::string>("") : typedLead(cells[kGridLead]);
    if (!lead) return refuse(kGridLead, "attacco non valido (per esempio KC o K♥)");
    outcome = Outcome{*contract, *tricks, *declarer, *lead};
    return std::nullopt;
}

// True for the points texts that leave no room for a contract: passed out,
// rest, an adjusted score or the code of an assigned result.
bool pointsWithoutContract(const std::string& typed, bool eastWest) {
    if (adjustedScore(typed, eastWest)) return true;
    if (!eastWest && !typed.empty() && std::string("PpRr").find(typed[0]) != std::string::npos) return true;
    if (typed.empty() || typed.size() > 5 || typed.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return isAssignedScore(std::stoi(typed));
}

const char* const kNotScored = "nessun contratto fa questi punti (multipli di 10, fino a 7600)";

Refusal readPoints(const GridRow& cells, RowInput& in);

// Reads one grid row; the refusal ("Dati non corretti") when it must be refused.
Refusal readRow(const GridRow& cells, RowInput& in) {
    if (Refusal refused = readPoints(cells, in)) return refused;
    const std::string& split = cells[kGridSplit];
    if (split.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    const SplitReading reading = readSplitScore(split);
    if (!reading.score) return refuse(kGridSplit, reading.refusal);
    if (in.typed == Typed::Rest) return refuse(kGridSplit, "un tavolo a riposo non ha punteggio");
    if (in.typed == Typed::Assigned || in.typed == Typed::AssignedCode)
        return refuse(kGridSplit, "un punteggio arbitrale e uno diviso o ponderato nella stessa riga");
    in.split = reading.score;
    in.split->table = in.table + 1;
    in.split->board = in.board;
    in.split->nsPair = in.ns;
    in.split->ewPair = in.ew;
    return std::nullopt;
}

// Reads the row's points and outcome.
Refusal readPoints(const GridRow& cells, RowInput& in) {
    in.board = toInt(cells[kGridBoard]);
    // Every number is checked against its range before any arithmetic on it.
    const int32_t table = toInt(cells[kGridTable]);
    in.ns = toInt(cells[kGridNs]);
    in.ew = toInt(cells[kGridEw]);
    if (table < 1 || table > kTableRows) return refuse(kGridTable, "tavolo non valido");
    in.table = table - 1;
    const std::string& nsPoints = cells[kGridNsPoints];
    const std::string& ewPoints = cells[kGridEwPoints];
    for (const bool eastWest : {false, true}) {
        const std::string& typed = eastWest ? ewPoints : nsPoints;
        const std::string& other = eastWest ? nsPoints : ewPoints;
        if (const std::optional<int> code = adjustedScore(typed, eastWest)) {
            in.typed = Typed::AssignedCode;
            in.first = *code;
            if (other.empty()) return std::nullopt;
            return refuse(eastWest ? kGridNsPoints : kGridEwPoints,
                          "un punteggio arbitrale in una colonna e altro scritto nell'altra");
        }
    }
    if (!nsPoints.empty()) {
        const char c = nsPoints[0];
        if (c == 'P' || c == 'p') {
            in.typed = Typed::AllPass;
            return std::nullopt;
        }
        if (c == 'R' || c == 'r') {
            in.typed = Typed::Rest;
            return std::nullopt;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return refuse(kGridNsPoints,
                          "deve cominciare con una cifra, P (passato) o R (riposo); i punti di E/O vanno in "
                          "Punti E/O");
    }
    if (Refusal refused = readOutcome(cells, in.outcome)) return refused;
    if (!nsPoints.empty() && !ewPoints.empty()) {
        // Both columns: the percentages of an assigned result.
        in.typed = Typed::Assigned;
        in.first = toInt(nsPoints);
        in.second = toInt(ewPoints);
        if (in.first > 99)
            return refuse(kGridNsPoints,
                          "punti scritti in entrambe le colonne: come percentuali vanno da 0 a 99");
        if (in.second < 0 || in.second > 99)
            return refuse(kGridEwPoints,
                          "punti scritti in entrambe le colonne: come percentuali vanno da 0 a 99");
        return std::nullopt;
    }
    // A score no contract can make is a slip of the hand, except the code
    // of an assigned result (10000 + 100 x NS + EW), which the card teaches.
    if (!nsPoints.empty()) {
        in.first = toInt(nsPoints);
        in.typed = isAssignedScore(static_cast<int>(in.first)) ? Typed::AssignedCode : Typed::NsPoints;
        if (in.typed == Typed::AssignedCode || couldBeScored(in.first)) return std::nullopt;
        return refuse(kGridNsPoints, kNotScored);
    }
    if (!ewPoints.empty()) {
        in.typed = Typed::EwPoints;
        in.first = -int64_t{toInt(ewPoints)};
        if (couldBeScored(in.first)) return std::nullopt;
        return refuse(kGridEwPoints, kNotScored);
    }
    return std::nullopt;
}

// The North-South score a row's contract gives, when it has one that scores.
std::optional<int> outcomeScore(const RowInput& in) {
    if (!in.outcome) return std::nullopt;
    return nsScoreOf(in.outcome->contract, in.outcome->tricks, in.outcome->declarer, in.board);
}

// True when the row's typed points are not what its contract scores.
bool typedScoreDiffers(const RowInput& in) {
    const std::optional<int> expected = outcomeScore(in);
    return expected && (in.typed == Typed::NsPoints || in.typed == Typed::EwPoints) && *expected != in.first;
}

void clearOutcome(BoardResult& r) {
    r.result = 0;
    r.declarer = 'X';
    r.lead.clear();
}

void applyRow(const RowInput& in, BoardResult& r) {
    // A row saved is a result, a board not played included.
    r.recorded = true;
    switch (in.typed) {
        case Typed::AllPass:
        case Typed::Rest:
            r.contract = in.typed == Typed::AllPass ? kPassedOutContract : "";
            r.score = 0;
            clearOutcome(r);
            r.bidding.clear();
            return;
        case Typed::NsPoints:
        case Typed::EwPoints:
            r.score = static_cast<int16_t>(in.first);
            if (!in.outcome) {
                // Points typed without a contract: over an empty or
                // passed-out record, or where the contract was taken out.
                if (r.contract.empty() || r.contract == kPassedOutContract || contractOf(r.contract)) {
                    r.contract = "*";
                    clearOutcome(r);
                }
            }
            break;
        case Typed::AssignedCode:
            r.score = static_cast<int16_t>(in.first);
            r.contract.clear();
            clearOutcome(r);
            return;
        case Typed::Assigned:
            r.score = static_cast<int16_t>(
                encodeAssignedScore(static_cast<int>(in.first), static_cast<int>(in.second)));
            r.contract.clear();
            clearOutcome(r);
            return;
        case Typed::Nothing:
            r.score = static_cast<int16_t>(outcomeScore(in).value_or(0));
            break;
    }
    if (in.outcome) {
        r.contract = in.outcome->contract;
        r.result = static_cast<int16_t>(in.outcome->tricks);
        r.declarer = in.outcome->declarer;
        r.lead = in.outcome->lead;
    }
    if (!isDeclarer(r.declarer)) r.declarer = 'X';
}

// The row's split or weighted score in place of the one the row had, or
// none. A board given one without a result of its own gets one, for the
// files to hold a result there: the points North-South were given (the
// weighted average for a weighted score).
void storeSplit(const RowInput& in, BoardResult& r, std::vector<SplitScore>& scores) {
    std::erase_if(scores,
                  [&](const SplitScore& s) { return s.table == in.table + 1 && s.board == in.board; });
    if (!in.split) return;
    scores.push_back(*in.split);
    std::sort(scores.begin(), scores.end(), [](const SplitScore& a, const SplitScore& b) {
        return std::pair(a.table, a.board) < std::pair(b.table, b.board);
    });
    if (in.typed != Typed::Nothing || in.outcome || scoreCodeOf(r.contract, r.score) != ScoreCode::NotPlayed)
        return;
    int points = in.split->nsScore;
    if (in.split->kind == SplitKind::Weighted) {
        int sum = 0;
        for (const ScorePart& part : in.split->parts)
            sum += part.percent * part.score;
        points = (sum >= 0 ? (sum + 500) / 1000 : -((-sum + 500) / 1000)) * 10;
    }
    r.contract = "*";
    r.score = static_cast<int16_t>(points);
    r.recorded = true;
    clearOutcome(r);
}

// A result as the log of corrections writes it: "4♠+1 N 450 (attacco K♥)",
// "Tutti Pass", "arbitrale 60-40", "non giocato" or the points alone.
std::string loggedResult(const BoardResult& r) {
    switch (scoreCodeOf(r.contract, r.score)) {
        case ScoreCode::PassedOut:
            return kPassedOutContract;
        case ScoreCode::NotPlayed:
            return "non giocato";
        case ScoreCode::Assigned:
            return "arbitrale " + text(assignedNsPercent(r.score)) + "-" + text(assignedEwPercent(r.score));
        case ScoreCode::Played:
            break;
    }
    if (!contractOf(r.contract)) return "punti " + text(r.score);
    std::string logged =
        r.contract + tricksText(r.result) + " " + std::string(1, r.declarer) + " " + text(r.score);
    if (!r.lead.empty()) logged += " (attacco " + r.lead + ")";
    return logged;
}

// A split or weighted score as the log writes it: "punteggio diviso: N/S
// +620, E/O -170", or that there is none.
std::string loggedSplit(const SplitScore* s) {
    return s == nullptr ? "nessun punteggio diviso o ponderato" : "punteggio " + splitScoreWords(*s);
}

// One line of the log for every result that a save changed: when, from
// which window, where, and the result before and after; and one for every
// split or weighted score given, changed or taken away.
std::vector<std::string> correctionLines(const LoadedResults& before, const LoadedResults& after,
                                         const std::string& window) {
    std::vector<std::string> lines;
    const std::string when = localTimeText("%d/%m/%Y %H:%M:%S");
    std::vector<const SplitScore*> changed;
    for (const SplitScore& s : after.splitScores) {
        const SplitScore* was = splitScoreAt(before.splitScores, s.table, s.board);
        if (was == nullptr || *was != s) changed.push_back(&s);
    }
    for (const SplitScore& s : before.splitScores) {
        if (splitScoreAt(after.splitScores, s.table, s.board) == nullptr) changed.push_back(&s);
    }
    for (const SplitScore* s : changed) {
        lines.push_back(when + "  " + window + "  " + splitScorePlace(*s) + ": " +
                        loggedSplit(splitScoreAt(before.splitScores, s->table, s->board)) + " -> " +
                        loggedSplit(splitScoreAt(after.splitScores, s->table, s->board)));
    }
    for (int table = 0; table < loadedTables(after); ++table) {
        for (int line = 0; line < loadedLines(after); ++line) {
            const BoardResult& was = before.boardResults[table][line];
            const BoardResult& now = after.boardResults[table][line];
            if (now.board == 0 || loggedResult(was) == loggedResult(now)) continue;
            lines.push_back(when + "  " + window + "  tavolo " + text(table + 1) + ", board " +
                            text(now.board) + ", coppie " + text(now.nsPair) + "-" + text(now.ewPair) + ": " +
                            loggedResult(was) + " -> " + loggedResult(now));
        }
    }
    return lines;
}

bool emptyRow(const GridRow& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

void showCard(Tournament& t, const BoardResult& r) {
    t.edit.card = cardFields(r);
    t.edit.cardShown = t.edit.card;
}

// Moves the cursor to the next result of its board, then of the next boards;
// false when the walk has passed the last board.
bool advanceCard(Tournament& t) {
    CardCursorRecord& c = t.edit.cursor;
    const int tables = loadedTables(t), lines = loadedLines(t);
    if (tables == 0 || lines == 0) return false;
    do {
        if (++c.table >= tables) {
            c.table = 0;
            if (++c.line >= lines) {
                c.line = 0;
                if (++c.board > t.evening->results.size.boards) return false;
            }
        }
    } while (t.evening->results.boardResults[c.table][c.line].board != c.board ||
             isSitOut(t.evening->results, t.evening->results.boardResults[c.table][c.line]));
    return true;
}

}  // namespace

CardFields cardFields(const BoardResult& r) {
    CardFields card;
    card.board = text(r.board);
    card.nsPair = text(r.nsPair);
    card.ewPair = text(r.ewPair);
    card.points = text(r.score);
    const ScoreCode code = scoreCodeOf(r.contract, r.score);
    card.allPass = code == ScoreCode::PassedOut;
    card.directorFlag = code == ScoreCode::Assigned;
    return card;
}

std::optional<int> cellNumber(const std::string& cell) {
    const size_t first = cell.find_first_not_of(' ');
    if (first == std::string::npos || cell.size() - first > 6) return std::nullopt;
    int value = 0;
    for (size_t i = first; i < cell.size(); ++i) {
        if (cell[i] < '0' || cell[i] > '9') return std::nullopt;
        value = value * 10 + (cell[i] - '0');
    }
    return value;
}

bool sameMovement(const GeneratedMovement& m, const LoadedResults& loaded) {
    const bool mitchell = m.kind == MovementKind::Mitchell;
    return m.generated() && mitchell == (loaded.kind == MovementKind::Mitchell) &&
           movementTables(m) == loadedTables(loaded) && slotsPerTable(m) == loadedLines(loaded) &&
           m.size.boards == loaded.size.boards && m.size.pairs == loaded.size.pairs;
}

void resultsFromMovement(const GeneratedMovement& m, LoadedResults& results) {
    // Only the movement that was read: another one (generated for another
    // evening) would move every result to boards and pairs it never had.
    if (!sameMovement(m, results)) return;
    for (int table = 0; table < movementTables(m); ++table) {
        for (int l = 0; l < slotsPerTable(m); ++l) {
            const MovementEntry& e = m.table[table][l];
            BoardResult& r = results.boardResults[table][l];
            r.table = static_cast<int16_t>(table + 1);
            r.board = e.board;
            r.nsPair = e.nsPair;
            r.ewPair = e.ewPair;
        }
    }
}

GridSaveResult storeGridRows(const Tournament& t, LoadedResults& results, Dialogs& ui) {
    std::vector<RowInput> inputs;
    std::vector<int> differing;  // rows whose typed points are not their contract's
    for (size_t row = 1; row < t.edit.gridRows.size(); ++row) {
        // A row left as the listing showed it changes nothing: applying it
        // would, for example, take the auction off a passed-out board.
        if (row < t.edit.gridRowsListed.size() && t.edit.gridRows[row] == t.edit.gridRowsListed[row])
            continue;
        if (emptyRow(t.edit.gridRows[row])) continue;
        RowInput in;
        const GridRow& cells = t.edit.gridRows[row];
        if (const Refusal refused = readRow(cells, in)) {
            // Which cell, and why: "Dati non corretti: board 3, tavolo 2, Punti N/S: …".
            ui.message("Dati non corretti: board " + trimmed(cells[kGridBoard]) + ", tavolo " +
                           trimmed(cells[kGridTable]) + ", " + trimmed(gridHeader()[refused->column]) + ": " +
                           refused->why,
                       "ERRORE");
            return {false, static_cast<int>(row)};
        }
        // Nobody sits at the absent pair's table: only its rest may stand there.
        const int absent = t.evening->results.absentPair;
        if (absent != 0 && (in.ns == absent || in.ew == absent) && in.typed != Typed::Rest) {
            ui.message("Riposo: al tavolo " + trimmed(cells[kGridTable]) + " il board " +
                           trimmed(cells[kGridBoard]) + " non si gioca, la coppia " + text(absent) +
                           " è assente",
                       "ERRORE");
            return {false, static_cast<int>(row)};
        }
        // A row whose split or weighted score alone changed keeps its result as
        // it was: applying it again would, for example, take the auction off a
        // passed-out board, or ask again about a score saved on purpose.
        if (row < t.edit.gridRowsListed.size()) {
            GridRow listed = t.edit.gridRowsListed[row];
            listed[kGridSplit] = cells[kGridSplit];
            in.splitOnly = listed == cells;
        }
        if (!in.splitOnly && typedScoreDiffers(in)) differing.push_back(static_cast<int>(row));
        inputs.push_back(in);
    }
    // A score typed against its contract may be the director's ruling, or
    // a slip: each one is confirmed before anything is stored.
    for (const int row : differing) {
        const GridRow& cells = t.edit.gridRows[static_cast<size_t>(row)];
        const std::string question = "Punteggio diverso dal contratto: tavolo " +
                                     text(toInt(cells[kGridTable])) + ", board " +
                                     text(toInt(cells[kGridBoard])) + ". Salvare comunque?";
        if (!ui.ask(question, "ATTENZIONE")) return {false, row};
    }
    resultsFromMovement(t.setup.movement, results);
    for (const RowInput& in : inputs) {
        for (int l = 0; l < loadedLines(results); ++l) {
            BoardResult& r = results.boardResults[in.table][l];
            if (r.board == 0 || r.board != in.board || r.nsPair != in.ns || r.ewPair != in.ew) continue;
            if (!in.splitOnly) applyRow(in, r);
            storeSplit(in, r, results.splitScores);
        }
    }
    return {true, 0};
}

bool typeGridCell(Tournament& t, size_t row, GridColumn column, const std::string& value) {
    if (row == 0 || row >= t.edit.gridRows.size() || column < kGridNsPoints || column >= kGridColumns)
        return false;
    GridRow& cells = t.edit.gridRows[row];
    cells[column] = value;
    auto clearOutcomeCells = [&] {
        for (const GridColumn c : {kGridContract, kGridTricks, kGridDeclarer, kGridLead})
            cells[c].clear();
    };
    if (column == kGridNsPoints || column == kGridEwPoints) {
        if (pointsWithoutContract(value, column == kGridEwPoints)) {
            clearOutcomeCells();
            cells[column == kGridNsPoints ? kGridEwPoints : kGridNsPoints].clear();
        }
        return true;
    }
    if (column == kGridContract && typedPassedOut(value)) {
        clearOutcomeCells();
        cells[kGridNsPoints] = "p";
        cells[kGridEwPoints].clear();
        return true;
    }
    if (column == kGridLead || column == kGridSplit) return true;
    // The score follows the contract, tricks and declarer once all three read.
    std::optional<Outcome> outcome;
    if (readOutcome(cells, outcome) || !outcome) return true;
    const std::optional<int> score = nsScoreOf(outcome->contract, outcome->tricks, outcome->declarer,
                                               cellNumber(cells[kGridBoard]).value_or(0));
    if (!score) return true;
    cells[kGridNsPoints] = *score >= 0 ? text(*score) : "";
    cells[kGridEwPoints] = *score < 0 ? text(-*score) : "";
    return true;
}

SplitFields splitFields(const Tournament& t, size_t row) {
    SplitFields fields;
    if (row == 0 || row >= t.edit.gridRows.size()) return fields;
    const GridRow& cells = t.edit.gridRows[row];
    fields.place = "Tavolo " + trimmed(cells[kGridTable]) + ", board " + trimmed(cells[kGridBoard]) +
                   ", coppie " + trimmed(cells[kGridNs]) + "-" + trimmed(cells[kGridEw]);
    const SplitReading reading = readSplitScore(cells[kGridSplit]);
    if (!reading.score) return fields;
    const SplitScore& split = *reading.score;
    fields.weighted = split.kind == SplitKind::Weighted;
    if (!fields.weighted) {
        fields.nsPoints = text(split.nsScore);
        fields.ewPoints = text(split.ewScore);
    }
    for (size_t k = 0; k < split.parts.size() && k < fields.points.size(); ++k) {
        fields.percents[k] = text(split.parts[k].percent);
        fields.points[k] = text(split.parts[k].score);
    }
    return fields;
}

bool typeSplitFields(Tournament& t, size_t row, const SplitFields& fields, Dialogs& ui) {
    if (row == 0 || row >= t.edit.gridRows.size()) return false;
    const std::string& rest = t.edit.gridRows[row][kGridNsPoints];
    if (!rest.empty() && (rest[0] == 'R' || rest[0] == 'r')) {
        ui.message("Riposo: " + fields.place + " non si gioca, non ha punteggio", "ATTENZIONE");
        return false;
    }
    std::string typed;
    if (!fields.weighted) {
        if (!fields.nsPoints.empty() || !fields.ewPoints.empty())
            typed = "N/S " + trimmed(fields.nsPoints) + " E/O " + trimmed(fields.ewPoints);
    } else {
        for (size_t k = 0; k < fields.points.size(); ++k) {
            const std::string percent = trimmed(fields.percents[k]), points = trimmed(fields.points[k]);
            if (percent.empty() && points.empty()) continue;
            typed += (typed.empty() ? "" : " ") + percent + "% " + points;
        }
    }
    if (!typed.empty()) {
        const SplitReading reading = readSplitScore(typed);
        if (!reading.score) {
            ui.message("Punteggio " + std::string(fields.weighted ? "ponderato" : "diviso") +
                           " non valido (" + fields.place + "): " + reading.refusal,
                       "ATTENZIONE");
            return false;
        }
        typed = splitScoreText(*reading.score);
    }
    return typeGridCell(t, row, kGridSplit, typed);
}

bool gridRowScoreDiffers(const Tournament& t, size_t row) {
    if (row == 0 || row >= t.edit.gridRows.size()) return false;
    const GridRow& cells = t.edit.gridRows[row];
    std::optional<Outcome> outcome;
    if (readOutcome(cells, outcome) || !outcome) return false;
    const std::optional<int> expected = nsScoreOf(outcome->contract, outcome->tricks, outcome->declarer,
                                                  cellNumber(cells[kGridBoard]).value_or(0));
    const std::optional<int> ns = cellNumber(cells[kGridNsPoints]), ew = cellNumber(cells[kGridEwPoints]);
    if (!expected) return false;
    if (ns && cells[kGridEwPoints].empty()) return *ns != *expected;
    if (ew && cells[kGridNsPoints].empty()) return -*ew != *expected;
    return false;
}

// A save needs the evening read from the folder: without it there is
// nothing to write back.
bool writableEvening(const Tournament& t, Dialogs& ui) {
    if (loadedTables(t) > 0) return true;
    ui.message(inFilesNotFound(t.setup.tournamentFolder, false), "ERRORE");
    return false;
}

// Writes the OUT files of the file mode with the results after, when the
// folder is this program's and no other program changed them since they
// were read, with a line in the log for every result changed; the evening
// saved is then the one in place. False, with the evening as it was, when
// anything could not be written.
bool writeResults(Tournament& t, const LoadedResults& after, const std::string& window, Dialogs& ui) {
    std::vector<std::string> names = outFileNames(after, t.setup.perTable);
    // A set another writer left half renamed is finished first: if it
    // changed these files, the save is refused as changed since read.
    finishInterruptedSave(t.setup.tournamentFolder);
    if (!mayWriteFolder(t, ui) || !unchangedSinceRead(t, names, ui, true)) return false;
    // The log's lines go into the same set as the OUT files they describe:
    // a save cut short leaves both old or both new, never one without the other.
    AlsoWritten log;
    std::string problem;
    const std::vector<std::string> lines = correctionLines(t.evening->results, after, window);
    if (!lines.empty() && !correctionLogEntry(t.setup.tournamentFolder, lines, log, problem)) {
        ui.message(problem + "\nNulla è stato salvato.", "ERRORE");
        return false;
    }
    // The split and weighted scores, when they changed, go into the same set.
    const bool splitsChanged = after.splitScores != t.evening->results.splitScores;
    if (splitsChanged && !unchangedSinceRead(t, {kSplitScoresFile}, ui, true)) return false;
    const bool logged = !log.empty();
    if (splitsChanged) log.emplace_back(kSplitScoresFile, splitScoresText(after.splitScores));
    if (!writeOutFiles(after, t.setup.tournamentFolder, t.setup.perTable, ui, log)) return false;
    if (logged) names.push_back(kCorrectionsFile);
    if (splitsChanged) names.push_back(kSplitScoresFile);
    putSavedEvening(t, eveningAfterSave(t, after, names), window == "Scheda");
    return true;
}

GridSaveResult saveGrid(Tournament& t, Dialogs& ui) {
    GridSaveResult result;
    if (!writableEvening(t, ui)) return result;
    LoadedResults after = t.evening->results;
    result = storeGridRows(t, after, ui);
    if (!result.stored) return result;
    // What was not saved is not stored either: the rows stay as typed.
    result.written = writeResults(t, after, "Immissione", ui);
    return result;
}

bool reloadGridFromTables(Tournament& t, Dialogs& ui) {
    if (!settleTyping(t, ui)) return false;
    bool noneThere = false;
    if (loadOutFilesByTable(t, ui, &noneThere)) return true;
    ui.message("FILES OUT NON COMPLETI" + (noneThere ? outFilesMissing(t.setup.tournamentFolder, true) : ""),
               "ATTENZIONE");
    return false;
}

bool openCardEntry(Tournament& t, Dialogs& ui, const FolderReading* prepared) {
    // The IN files, then the OUT files of the file mode: the files of the
    // other mode are not there, and the first "Prossima" would write every
    // result back as not played. Without them there is nothing to walk.
    if (!settleTyping(t, ui)) return false;
    claimFolder(t, ui);
    const FolderLoad load = loadEvening(t, ui, false, prepared);
    if (load.heldBack) return false;
    if (!load.inRead) {
        ui.message(inFilesNotFound(t.setup.tournamentFolder, load.inMissing), "ERRORE");
        return false;
    }
    if (!load.outRead) {
        ui.message("Non letti i files *.OUT" +
                       (load.outMissing ? outFilesMissing(t.setup.tournamentFolder, t.setup.perTable) : ""),
                   "ATTENZIONE");
        return false;
    }
    for (int l = 0; l < loadedLines(t); ++l) {
        for (int table = 0; table < loadedTables(t); ++table) {
            const BoardResult& r = t.evening->results.boardResults[table][l];
            if (r.board != 1 || isSitOut(t.evening->results, r)) continue;
            showCard(t, r);
            t.edit.card.board = "1";
            t.edit.cursor.table = table;
            t.edit.cursor.line = l;
            return true;
        }
    }
    return true;
}

CardPlace cardPlace(const Tournament& t) {
    CardPlace place;
    const CardCursorRecord& c = t.edit.cursor;
    const int tables = loadedTables(t), lines = loadedLines(t);
    const bool onRecord = c.table >= 0 && c.table < tables && c.line >= 0 && c.line < lines;
    const int cursorBoard = onRecord ? t.evening->results.boardResults[c.table][c.line].board : 0;
    // The walk's order: board, then line, then table.
    for (int board = 1; board <= loadedBoards(t); ++board) {
        for (int line = 0; line < lines; ++line) {
            for (int table = 0; table < tables; ++table) {
                const BoardResult& r = t.evening->results.boardResults[table][line];
                if (r.board != board || isSitOut(t.evening->results, r)) continue;
                ++place.count;
                if (board == cursorBoard && line == c.line && table == c.table) place.number = place.count;
            }
        }
    }
    return place;
}

bool showCardAt(Tournament& t, const std::string& boardText, const std::string& tableText, Dialogs& ui) {
    const int32_t board = toInt(boardText), table = toInt(tableText);
    for (int line = 0; line < loadedLines(t); ++line) {
        if (table < 1 || table > loadedTables(t) || board < 1) break;
        const BoardResult& r = t.evening->results.boardResults[table - 1][line];
        if (r.board != board) continue;
        if (isSitOut(t.evening->results, r)) {
            ui.message("Riposo: al tavolo " + text(table) + " il board " + text(board) +
                           " non si gioca, la coppia " + text(t.evening->results.absentPair) + " è assente",
                       "ATTENZIONE");
            return false;
        }
        t.edit.cursor.table = table - 1;
        t.edit.cursor.line = line;
        showCard(t, r);
        return true;
    }
    ui.message("Il board " + text(board) + " non si gioca al tavolo " + text(table), "ERRORE");
    return false;
}

bool saveCardAndAdvance(Tournament& t, Dialogs& ui) {
    if (!writableEvening(t, ui)) return false;
    LoadedResults after = t.evening->results;
    const int32_t board = toInt(t.edit.card.board);
    const int32_t ns = toInt(t.edit.card.nsPair);
    t.edit.cursor.board = board;
    t.edit.cursor.nsPair = ns;
    BoardResult* record = nullptr;
    for (int l = 0; l < loadedLines(t) && record == nullptr; ++l) {
        for (int table = 0; table < loadedTables(t) && record == nullptr; ++table) {
            BoardResult& r = after.boardResults[table][l];
            if (r.board != 0 && r.board == board && r.nsPair == ns) record = &r;
        }
    }
    if (record == nullptr) {
        ui.message("Scheda corrente non trovata", "ERRORE");
        return false;
    }
    const std::optional<int> adjusted = adjustedScore(t.edit.card.points, false);
    const int32_t points = adjusted ? *adjusted : toInt(t.edit.card.points);
    // Points above 9999 are the code of an assigned result (10000 + 100 x NS
    // + EW); any other value must be one a contract can score.
    if (!isAssignedScore(points) && !couldBeScored(points)) {
        ui.message("Dati non corretti", "ERRORE");
        return false;
    }
    // Points that are not what the record's contract scores: the director's
    // ruling, or a slip of the hand.
    const std::optional<int> expected = nsScoreOf(record->contract, record->result, record->declarer, board);
    if (expected && points != 0 && !isAssignedScore(points) && *expected != points &&
        !ui.ask("Punteggio diverso dal contratto: tavolo " + text(record->table) + ", board " + text(board) +
                    ". Salvare comunque?",
                "ATTENZIONE"))
        return false;
    record->score = static_cast<int16_t>(points);
    record->recorded = true;
    if (t.edit.card.points == "0" && t.edit.card.allPass) {
        record->contract = kPassedOutContract;
    } else if (points > 9999 || t.edit.card.points == "0") {
        record->contract.clear();
    } else if (record->contract.empty() || record->contract == kPassedOutContract) {
        record->contract = "?";
    }
    // Unsaved, the card stays on screen and the cursor where it was.
    if (!writeResults(t, after, "Scheda", ui)) return false;
    if (advanceCard(t)) showCard(t, t.evening->results.boardResults[t.edit.cursor.table][t.edit.cursor.line]);
    return true;
}

}  // namespace tavolario
