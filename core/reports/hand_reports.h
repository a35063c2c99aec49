// The hand records on paper: several boards to an A4 page, each with its
// four hands round the table, the double dummy tricks and the par.
#pragma once

#include "core/records/hand_records.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// Draws every deal, six to a page, two across and three down.
void drawHands(const HandRecords& hands, PageCanvas& canvas);

}  // namespace tavolario
