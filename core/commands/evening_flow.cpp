// Which of the night's steps can be used, and the step that saves the IN
// files and prints the cards of the tables.
#include "core/commands/evening_flow.h"

#include <filesystem>

#include "core/commands/tournament_commands.h"
#include "core/files/folder_layout.h"
#include "core/scoring/evening_status.h"
#include "core/state/system_path.h"

namespace tavolario {

bool folderHoldsMovement(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(systemPath(folder + inTableFile(1)), error);
}

EveningSteps eveningSteps(const Tournament& t) {
    EveningSteps steps;
    const bool inFolder = t.setup.inFilesSaved || (t.evening != nullptr && t.evening->inRead) ||
                          folderHoldsMovement(t.setup.tournamentFolder);
    steps.saveAndPrint = t.setup.movement.generated() || inFolder;
    steps.status = inFolder;
    steps.rank = inFolder;
    // A page of a ranking made, not of a folder where no result has come yet.
    steps.publish = t.evening != nullptr && t.evening->outRead && !t.rankingRows.empty() &&
                    eveningStatus(t.evening->results).started();
    return steps;
}

bool saveAndPrintCards(Tournament& t, Dialogs& ui, PrintDialog& printer, SaveFileDialog& dialog) {
    if (!t.setup.inFilesSaved) {
        // The movement generated here goes to the tables first; without
        // one, the cards are those of the movement the folder holds.
        const bool ready =
            t.setup.movement.generated() ? saveTournamentFiles(t, ui) : takeFolderMovement(t, ui);
        if (!ready) return false;
    }
    if (!printScorecards(t, ui, printer)) return false;
    return saveTableCards(t, ui, dialog);
}

}  // namespace tavolario
