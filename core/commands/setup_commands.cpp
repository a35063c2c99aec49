// Setup commands: each writes a field as the main window does and runs the
// field's rule inside the command boundary.
#include "core/commands/setup_commands.h"

#include "core/commands/command_guard.h"
#include "core/state/setup_rules.h"

namespace tavolario {
namespace {

bool writeWithRule(Tournament& t, std::string& field, const std::string& value, void (*rule)(Tournament&),
                   Dialogs& ui) {
    field = value;
    return guarded(ui, false, [&] {
        rule(t);
        return true;
    });
}

}  // namespace

void startProgram(Tournament& t, const std::string& currentDirectory) {
    startUp(t, currentDirectory);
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

void setTournamentFolder(Tournament& t, const std::string& folder) {
    const std::string sep = folderSeparator();
    const bool ended =
        folder.size() >= sep.size() && folder.compare(folder.size() - sep.size(), sep.size(), sep) == 0;
    t.setup.tournamentFolder = ended ? folder : folder + sep;
}

void toggleSummaryTable(Tournament& t, Dialogs& ui) {
    MostraTabella1Click(t, ui);
}

void toggleExtendRounds(Tournament& t, Dialogs& ui) {
    EstendiTurni1Click(t, ui);
}

}  // namespace tavolario
