// What the director has typed and not yet saved: the grid's cells, the
// card and where its walk stands, the pair-names editor's rows. It belongs to
// the evening it started from; a command that would replace that evening
// asks about the typing first.
#pragma once

#include <vector>

#include "core/records/evening.h"
#include "core/records/row_models.h"

namespace tavolario {

struct EditSession {
    std::vector<GridRow> gridRows;        // row 0 is the header
    std::vector<GridRow> gridRowsListed;  // the rows as the listing built them
    CardFields card;
    CardFields cardShown;  // the card as the walk showed it
    CardCursorRecord cursor;
    std::vector<PairEditorRow> pairEditorRows;   // row 0 is the header
    std::vector<PairEditorRow> pairEditorSaved;  // the rows as last read or saved
};

// What of the session holds typing not yet saved.
struct Typing {
    int gridRows = 0;  // grid rows that differ from the listing
    bool card = false;
    bool pairNames = false;
    bool any() const { return gridRows > 0 || card || pairNames; }
};

inline Typing typingOf(const EditSession& s) {
    Typing typing;
    for (size_t row = 1; row < s.gridRows.size(); ++row) {
        if (row >= s.gridRowsListed.size() || s.gridRows[row] != s.gridRowsListed[row]) ++typing.gridRows;
    }
    typing.card = s.card.points != s.cardShown.points || s.card.allPass != s.cardShown.allPass ||
                  s.card.directorFlag != s.cardShown.directorFlag;
    typing.pairNames = s.pairEditorRows.size() > 1 && s.pairEditorRows != s.pairEditorSaved;
    return typing;
}

}  // namespace tavolario
