// Setup commands: each writes a field as the main window does and runs the
// field's rule inside the command boundary.
#include "core/commands/setup_commands.h"

#include <cerrno>
#include <filesystem>

#include <fstream>
#include <sstream>
#include "core/state/evening_choices.h"

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/evening_settings_commands.h"
#include "core/commands/folder_lock.h"
#include "core/files/folder_layout.h"
#include "core/files/safe_file.h"
#include "core/state/setup_rules.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

// The text is written before the rule runs and stays written even when the rule fails and false
// comes back. The rule takes the whole setup, so it can read the other fields along with this one.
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
    // Unlike programFolder, the tournaments folder ends with a separator, so a folder name can be
    // appended straight to it.
    t.helpFilePath = t.programFolder + sep + "Help" + sep + "DEZUVURUVADER.HLP";
    t.tournamentsFolder = t.programFolder + sep + "Tornei" + sep;
    t.evening = noEvening();
    t.edit = {};
    startSetup(t.setup, t.tournamentsFolder);
    // This is set after startSetup, so today's date replaces whatever date startSetup left.
    t.setup.date = todayIsoDate();
}

void startProgram(Tournament& t, const std::string& currentDirectory, const std::string& documentsFolder) {
    startUp(t, currentDirectory);
    // With no documents folder, the "Tornei" under the program folder set by startUp stays, and it
    // is not created here.
    if (documentsFolder.empty()) return;
    // One place for every evening, whatever folder a shortcut or a terminal
    // starts the program in.
    const std::string sep = folderSeparator();
    t.tournamentsFolder = documentsFolder + sep + "Tornei" + sep;
    std::error_code error;
    // A failure to create the folder is not reported; the folder is used anyway, and a later
    // command meets the error when it opens it.
    std::filesystem::create_directories(systemPath(t.tournamentsFolder), error);
    // The setup's folder, which startSetup set to the old tournaments folder, follows to the new
    // one.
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
    // Staying in the same folder, however spelled, loses nothing, so settleTyping is asked only
    // when the folder really changes.
    if (samePath(folder, t.setup.tournamentFolder)) return true;
    return settleTyping(t, ui);
}

void typeTournamentFolder(Tournament& t, const std::string& folder) {
    // This is an exact text compare, not samePath, so the same folder spelled another way still
    // forgets the evening when typed.
    if (folder == t.setup.tournamentFolder) return;
    // Another folder is another evening: nothing read from the old one may
    // be shown, saved or printed under the new one.
    forgetEvening(t);
    t.edit.pairEditorRows.clear();
    // This runs while tournamentFolder still names the old folder; the new name is written only
    // after it.
    releaseFolder(t);
    t.setup.tournamentFolder = folder;
}

void setTournamentFolder(Tournament& t, const std::string& folder) {
    const std::string sep = folderSeparator();
    // A folder typed with '/' at its end has its separator on every system.
    const bool ended = !folder.empty() && (folder.back() == '/' || folder.back() == sep.back());
    // The same folder spelled another way is the same evening.
    if (!t.setup.tournamentFolder.empty() && samePath(folder, t.setup.tournamentFolder)) return;
    // "Tornei/X" becomes "Tornei/X" plus the system separator, while "Tornei/X/" stays as typed.
    // An empty text becomes the separator alone.
    typeTournamentFolder(t, ended ? folder : folder + sep);
}

namespace {

// The event's name as a folder name on every system: the characters no
// file name may hold become '-', and no space or dot ends it.
std::string folderName(const std::string& event) {
    std::string name;
    // Example: "Coppa: 1/2. " becomes "Coppa- 1-2. " here, and then "Coppa- 1-2" once the trailing
    // dot and space are removed. Bytes from 0x80 up are kept because the compare is unsigned.
    for (const char c : event)
        name +=
            std::string("\\/:*?\"<>|").find(c) != std::string::npos || static_cast<unsigned char>(c) < 0x20
                ? '-'
                : c;
    const size_t first = name.find_first_not_of(' ');
    // An event of spaces only, or an empty one, gives an empty name, which callers read as a
    // missing event name.
    if (first == std::string::npos) return "";
    name.erase(0, first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    return name;
}

}  // namespace

std::string newTournamentFolder(const Tournament& t, const std::string& event, const std::string& isoDate) {
    const std::string name = folderName(event);
    if (name.empty()) return "";
    // Example: ".../Tornei/" plus "2026-12-13" plus " Coppa" plus the separator.
    return t.tournamentsFolder + isoDate + " " + name + folderSeparator();
}

bool newTournament(Tournament& t, Dialogs& ui, NewEveningDialog& dialog) {
    const std::optional<NewEvening> asked = dialog.askNewEvening({"", todayIsoDate()});
    if (!asked) return false;
    const std::string before = t.setup.date;
    // The date is checked and normalised through setEveningDate, then the old date is put back at
    // once, so a failure further down leaves the setup unchanged.
    if (!setEveningDate(t, asked->date.empty() ? todayIsoDate() : asked->date, ui)) return false;
    const std::string date = t.setup.date;
    t.setup.date = before;
    const std::string folder = newTournamentFolder(t, asked->event, date);
    if (folder.empty()) {
        ui.message("Nuovo Torneo: manca il nome dell'evento", "ATTENZIONE");
        return false;
    }
    std::error_code made;
    // An existing folder is not an error here, so choosing an evening whose folder is already
    // there reuses that folder.
    std::filesystem::create_directories(systemPath(folder), made);
    if (made) {
        ui.message("Creazione cartella: " + folder + " (" +
                       systemReason(made.default_error_condition().value()) + ")",
                   "ERRORE");
        return false;
    }
    // A folder that holds its names already keeps them: the evening is chosen again.
    const std::string names = folder + "Coppie.txt";
    std::istringstream existing;
    if (!openForReading(names, existing)) {
        // errno is cleared so that only a failure of this open is reported, never a value left
        // over from earlier.
        errno = 0;
        // Append mode creates an empty file and would never truncate one.
        std::ofstream created(systemPath(names), std::ios::binary | std::ios::app);
        if (!created) {
            const int error = errno;
            ui.message("Apertura file: " + names + (error != 0 ? " (" + systemReason(error) + ")" : ""),
                       "ERRORE");
            return false;
        }
    }
    // The folder changes first because that change forgets the evening; the event and date written
    // afterwards survive it.
    typeTournamentFolder(t, folder);
    const size_t first = asked->event.find_first_not_of(' ');
    // A non-empty folder name means the event holds a non-space character, so first is a valid
    // position.
    t.setup.event = asked->event.substr(first, asked->event.find_last_not_of(' ') - first + 1);
    t.setup.date = date;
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
    // An empty folder text means the current directory.
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : systemPath(folder);
    if (!std::filesystem::is_directory(where, error)) return FolderContents::Missing;
    // Only table 1's IN file is checked. symlink_status counts a link there even when its target
    // is gone. Any filesystem error reads as Missing or NoMovement.
    if (!std::filesystem::exists(std::filesystem::symlink_status(where / systemPath(inTableFile(1)), error)))
        return FolderContents::NoMovement;
    return FolderContents::Movement;
}

}  // namespace tavolario
