// The detail and bidding views as the windows ask for them, and the moves
// of the bidding window's position.
#include "core/commands/view_commands.h"

#include <algorithm>

#include "core/commands/command_guard.h"
#include "core/reports/result_views.h"

namespace tavolario {

bool showDetails(const Tournament& t, Dialogs& ui) {
    if (t.evening->outRead) return true;
    ui.message("Prima leggere i files *.OUT", "ATTENZIONE");
    return false;
}

bool showBidding(const Tournament& t, Dialogs& ui) {
    return showDetails(t, ui);
}

DetailGrid detailView(const Tournament& t, DetailView view) {
    return detailGrid(t, view);
}

BiddingView showBoardResult(const Tournament& t) {
    return biddingView(t);
}

bool stepBiddingBoard(Tournament& t, Dialogs& ui, const std::string& boardField, int step) {
    return guarded(ui, false, [&] {
        const int64_t wanted = static_cast<int64_t>(toInt(boardField)) + step;
        const int lastBoard = std::max(loadedBoards(t), 1);
        t.bidding = {.board = static_cast<int32_t>(std::clamp<int64_t>(wanted, 1, lastBoard)), .entry = 0};
        return true;
    });
}

void stepBiddingResult(Tournament& t, int step) {
    const int entries = static_cast<int>(boardResultList(t.evening->results, t.bidding.board).size());
    if (entries == 0) return;
    t.bidding.entry = std::clamp(t.bidding.entry + step, 0, entries - 1);
}

}  // namespace tavolario
