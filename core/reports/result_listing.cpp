// Listing the loaded results by board, then line, then table, with the
// points as the grid entry shows them: "p" for a passed-out board, the two
// percentages of an assigned result, the points on the side that scored.
#include "core/reports/result_listing.h"

#include <algorithm>
#include <cstdlib>

#include "core/files/calls.h"
#include "core/records/score_codes.h"
#include "core/scoring/duplicate_score.h"
#include "core/state/conversion.h"

namespace tavolario {
namespace {

// A lead in the letters of the windows, as it is typed: "KC" for K♥.
std::string leadCell(const std::string& lead) {
    const std::string shown = leadForDisplay(lead);
    return shown.size() == 3 && shown[1] == '-' && shown[0] != ' ' ? shown.substr(0, 1) + shown.substr(2)
                                                                   : lead;
}

// The contract, tricks, declarer and lead of a played board, when the
// record holds a contract, in the letters of the windows ("4P", "3SAX",
// "O", "KC"), which the grid reads back as typed: a score typed by hand
// without one shows none.
void outcomeCells(const BoardResult& r, GridRow& row) {
    if (!contractOf(r.contract)) return;
    row[kGridContract] = contractForDisplay(r.contract).text;
    row[kGridTricks] = tricksText(r.result);
    row[kGridDeclarer] = declarerForDisplay(r.declarer);
    row[kGridLead] = leadCell(r.lead);
}

void pointsCells(const BoardResult& r, GridRow& row) {
    switch (scoreCodeOf(r.contract, r.score)) {
        case ScoreCode::PassedOut:
            row[4] = "p";
            break;
        case ScoreCode::Assigned:
            row[4] = text(assignedNsPercent(r.score));
            row[5] = text(assignedEwPercent(r.score));
            break;
        case ScoreCode::NotPlayed:
            break;  // both empty
        case ScoreCode::Played:
            if (r.score >= 0) {
                row[4] = text(r.score);
            } else {
                row[5] = text(std::abs(int{r.score}));
            }
            outcomeCells(r, row);
            break;
    }
}

}  // namespace

std::vector<GridRow> gridListing(const LoadedResults& results, bool withPoints) {
    const int tables = loadedTables(results), lines = loadedLines(results), boards = loadedBoards(results);
    if (tables == 0) return {};  // nothing read: no grid
    std::vector<GridRow> rows(static_cast<size_t>(lines) * tables + 1, GridRow{});
    rows[0] = gridHeader();
    size_t next = 1;
    for (int board = 1; board <= boards; ++board) {
        for (int line = 0; line < lines; ++line) {
            for (int table = 0; table < tables; ++table) {
                const BoardResult& r = results.boardResults[table][line];
                if (r.board != board) continue;
                GridRow& row = rows[next++];
                row[0] = "   " + text(r.board);
                row[1] = "   " + text(table + 1);
                row[2] = "  " + text(r.nsPair);
                row[3] = "  " + text(r.ewPair);
                if (isSitOut(results, r)) {
                    row[4] = "R";  // the absent pair's table rests
                } else if (withPoints) {
                    pointsCells(r, row);
                    if (const SplitScore* split = splitScoreAt(results.splitScores, table + 1, r.board))
                        row[kGridSplit] = splitScoreText(*split);
                }
            }
        }
    }
    return rows;
}

GridRow gridHeader() {
    return {"Board",     "Tav",  " N/S",  " E/O",    "Punti N/S",       "Punti E/O",
            "Contratto", "Ris.", "Dich.", "Attacco", "Diviso/Ponderato"};
}

std::string tricksText(int tricks) {
    if (tricks == 0) return "=";
    return tricks > 0 ? "+" + text(tricks) : text(tricks);
}

}  // namespace tavolario
