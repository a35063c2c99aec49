// Setup commands: each writes a field as the main window does and runs the
// field's rule inside the command boundary.
#include "core/commands/setup_commands.h"

#include <cerrno>
#include <filesystem>

#include "core/state/evening_choices.h"
#include <fstream>
#include <sstream>

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/files/folder_layout.h"
#include "core/files/safe_file.h"
#include "core/state/setup_rules.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

bool writeWithRule(Tournament& t, std::string& field, const std::string& value, void (*rule)(Setup&),
                   Dialogs& ui) {
    field = value;
    return guarded(ui, false, [&] {
        rule(t.setup);
        return true;
    });
}

}  // namespace

void startUp(Tournament& t, const std::string& currentDirectory) {
    const std::string sep = folderSeparator();
    t.programFolder = currentDirectory;
    t.helpFilePath = t.programFolder + sep + "Help" + sep + "DEZUVURUVADER.HLP";
    t.tournamentsFolder = t.programFolder + sep + "Tornei" + sep;
    t.evening = noEvening();
    t.edit = {};
    startSetup(t.setup, t.tournamentsFolder);
    t.setup.date = todayIsoDate();
}

void startProgram(Tournament& t, const std::string& currentDirectory, const std::string& documentsFolder) {
    startUp(t, currentDirectory);
    if (documentsFolder.empty()) return;
    // One place for every evening, whatever folder a shortcut or a terminal
    // starts the program in.
    const std::string sep = folderSeparator();
    t.tournamentsFolder = documentsFolder + sep + "Tornei" + sep;
    std::error_code error;
    std::filesystem::create_directories(systemPath(t.tournamentsFolder), error);
    t.setup.tournamentFolder = t.tournamentsFolder;
}

bool setMovementKind(Tournament& t, const std::string& kind, Dialogs& ui) {
    return writeWithRule(t, t.setup.movementKind, kind, ComboTorneoChange, ui);
}

bool setTables(Tournament& t, const std::string& tables, Dialogs& ui) {
    return writeWithRule(t, t.setup.tables, tables, ComboTavChange, ui);
}

bool setBoardsPerRound(Tournament& t, const std::string& boardsPerRound, Dialogs& ui) {
    return writeWithRule(t, t.setup.boardsPerRound, boardsPerRound, ComboBxTChange, ui);
}

bool setRounds(Tournament& t, const std::string& rounds, Dialogs& ui) {
    return writeWithRule(t, t.setup.rounds, rounds, EditTurniChange, ui);
}

void setFileMode(Tournament& t, bool perTable) {
    t.setup.perTable = perTable;
}

void setNeuberg(Tournament& t, bool neuberg) {
    t.setup.neuberg = neuberg;
}

bool mayLeaveFolder(Tournament& t, const std::string& folder, Dialogs& ui) {
    if (samePath(folder, t.setup.tournamentFolder)) return true;
    return settleTyping(t, ui);
}

void typeTournamentFolder(Tournament& t, const std::string& folder) {
    if (folder == t.setup.tournamentFolder) return;
    // Another folder is another evening: nothing read from the old one may
    // be shown, saved or printed under the new one.
    forgetEvening(t);
    t.edit.pairEditorRows.clear();
    releaseFolder(t);
    t.setup.tournamentFolder = folder;
}

void setTournamentFolder(Tournament& t, const std::string& folder) {
    const std::string sep = folderSeparator();
    const bool ended =
        folder.size() >= sep.size() && folder.compare(folder.size() - sep.size(), sep.size(), sep) == 0;
    // The same folder spelled another way is the same evening.
    if (!t.setup.tournamentFolder.empty() && samePath(folder, t.setup.tournamentFolder)) return;
    typeTournamentFolder(t, ended ? folder : folder + sep);
}

bool newTournament(Tournament& t, Dialogs& ui, SaveFileDialog& dialog) {
    // A folder that holds its names already is chosen, not replaced: no question.
    const std::string start =
        t.setup.tournamentFolder.empty() ? t.tournamentsFolder : t.setup.tournamentFolder;
    const std::string path = dialog.chooseFile({start, "Coppie.txt", "Testo (*.txt)", false});
    if (path.empty()) return false;
    std::istringstream existing;
    if (!openForReading(path, existing)) {
        errno = 0;
        std::ofstream created(systemPath(path), std::ios::binary | std::ios::app);
        if (!created) {
            const int error = errno;
            ui.message("Apertura file: " + path + (error != 0 ? " (" + systemReason(error) + ")" : ""),
                       "ERRORE");
            return false;
        }
    }
    const size_t cut = path.find_last_of("/\\");
    typeTournamentFolder(t, cut == std::string::npos ? std::string() : path.substr(0, cut + 1));
    return true;
}

void chooseTournamentFolder(Tournament& t, const std::string& folder) {
    setTournamentFolder(t, folder);
}

void toggleSummaryTable(Tournament& t, Dialogs& ui) {
    MostraTabella1Click(t.setup, ui);
}

void toggleExtendRounds(Tournament& t, Dialogs& ui) {
    EstendiTurni1Click(t.setup, ui);
}

std::string summaryTableCaption(const Tournament& t) {
    return showTableCaption(t.setup);
}

std::string extendRoundsMenuCaption(const Tournament& t) {
    return extendRoundsCaption(t.setup);
}

FolderContents folderContents(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : systemPath(folder);
    if (!std::filesystem::is_directory(where, error)) return FolderContents::Missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(where / systemPath(inTableFile(1)), error)))
        return FolderContents::NoMovement;
    return FolderContents::Movement;
}

}  // namespace tavolario
