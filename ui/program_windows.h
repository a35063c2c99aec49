// The windows of the program, created once in their order and wired to the
// main window, which shows them; they live as long as the program.
#pragma once

#include "core/records/tournament.h"
#include "ui/bidding_window.h"
#include "ui/boards_by_round_window.h"
#include "ui/card_entry_window.h"
#include "ui/club_database.h"
#include "ui/detail_window.h"
#include "ui/folder_chooser.h"
#include "ui/grid_entry_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/pair_names_editor.h"
#include "ui/players_window.h"
#include "ui/projector_options.h"
#include "ui/projector_window.h"
#include "ui/ranking_window.h"
#include "ui/season_window.h"
#include "ui/status_window.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {

struct ProgramWindows {
    // busyMilliseconds: how long the club's database is waited for while
    // another program writes to it.
    ProgramWindows(Tournament& t, MessageBoxes& boxes, WindowDialogs& dialogs, int busyMilliseconds = 5000);

    ClubDatabase database;
    TTavolario main;
    TRisultati ranking;
    TDettaglio detail;
    TLicitaXboard bidding;
    TCoppie pairNames;
    TBoardsXturni boardsByRound;
    TImmissione gridEntry;
    TFormScheda cardEntry;
    TSceltaCartella folderChooser;
    THelp help;
    TStatoSerata status;
    TProiezione projector;
    TImpostaProiezione projectorOptions;
    TGiocatori players;
    TCampionato season;
};

}  // namespace tavolario::ui
