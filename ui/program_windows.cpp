// Creating the windows and telling the main window where they are.
#include "ui/program_windows.h"

namespace tavolario::ui {

ProgramWindows::ProgramWindows(Tournament& t, MessageBoxes& boxes, WindowDialogs& dialogs)
    : main(t, boxes, dialogs),
      detail(t),
      bidding(t, boxes),
      pairNames(t, boxes, dialogs),
      gridEntry(t, boxes, [this] { main.rankAgainIfShown(); }),
      cardEntry(t, boxes, [this] { gridEntry.followStore(); }),
      folderChooser([this](const std::string& folder, const std::string& listFolder) {
          main.folderChosen(folder, listFolder);
      }),
      projector(t),
      projectorOptions(t) {
    main.setOtherWindows({.ranking = &ranking,
                          .detail = &detail,
                          .bidding = &bidding,
                          .pairNames = &pairNames,
                          .gridEntry = &gridEntry,
                          .cardEntry = &cardEntry,
                          .boardsByRound = &boardsByRound,
                          .folderChooser = &folderChooser,
                          .help = &help,
                          .status = &status,
                          .projector = &projector,
                          .projectorOptions = &projectorOptions});
}

}  // namespace tavolario::ui
