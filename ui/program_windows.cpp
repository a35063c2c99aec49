// Creating the windows and telling the main window where they are.
#include "ui/program_windows.h"

namespace tavolario::ui {

ProgramWindows::ProgramWindows(Tournament& t, MessageBoxes& boxes, WindowDialogs& dialogs)
    : main(t, boxes, dialogs),
      pairNames(t, boxes, dialogs),
      gridEntry(t, boxes, [this] { main.rankAgainIfShown(); }),
      cardEntry(t, boxes),
      folderChooser([this](const std::string& folder, const std::string& listFolder) {
          main.folderChosen(folder, listFolder);
      }) {
    main.setOtherWindows({.ranking = &ranking,
                          .pairNames = &pairNames,
                          .gridEntry = &gridEntry,
                          .cardEntry = &cardEntry,
                          .boardsByRound = &boardsByRound,
                          .folderChooser = &folderChooser,
                          .help = &help});
}

}  // namespace tavolario::ui
