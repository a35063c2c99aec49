// Creating the windows and telling the main window where they are.
#include "ui/program_windows.h"

#include "core/commands/season_commands.h"

namespace tavolario::ui {

// Members are built in the order the struct declares them, not the order of this list, so database
// exists before players and season take a reference to it; ranking, boardsByRound, help and status
// use their default constructors.
ProgramWindows::ProgramWindows(Tournament& t, MessageBoxes& boxes, WindowDialogs& dialogs,
                               int busyMilliseconds)
    : database(t, busyMilliseconds),
      main(t, boxes, dialogs),
      detail(t),
      bidding(t, boxes),
      pairNames(t, boxes, dialogs),
      gridEntry(t, boxes, [this] { main.rankAgainIfShown(); }),
      cardEntry(t, boxes, [this] { gridEntry.followStore(); }),
      folderChooser([this](const std::string& folder, const std::string& listFolder) {
          main.folderChosen(folder, listFolder);
      }),
      projector(t),
      projectorOptions(t),
      players(t, database, boxes, dialogs),
      season(t, database, boxes, dialogs) {
    // The main window gets a pointer to every other window, and these pointers stay valid as long
    // as this object, whose members they point to.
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
                          .projectorOptions = &projectorOptions,
                          .players = &players,
                          .season = &season,
                          .database = &database});
    // The editor offers the register's players, once there is a register.
    pairNames.setRegisterNames([this, &boxes] {
        // With no register yet, or when registerNames returns nothing, the editor is offered an
        // empty list.
        SeasonStore* store = database.storeIfThere();
        const std::optional<std::vector<std::string>> names =
            store != nullptr ? registerNames(*store, boxes) : std::nullopt;
        return names.value_or(std::vector<std::string>());
    });
}

}  // namespace tavolario::ui
