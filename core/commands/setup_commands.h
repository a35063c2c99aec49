// The setup of the main window as commands: start-up, the four fields whose
// change runs a rule, the file mode, Neuberg, the tournament folder and the
// two options. Each field command writes the text and runs its rule; false
// when a number field did not convert (the error has been shown).
#pragma once

#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Fills a fresh program state with the start-up defaults: the program
// folder is currentDirectory (without a trailing separator), the
// tournaments go in its "Tornei", and nothing is read.
void startUp(Tournament& t, const std::string& currentDirectory);

// Fills a fresh tournament with the start-up defaults; currentDirectory is
// the program folder, without a trailing separator. The tournaments go in
// the "Tornei" of documentsFolder (the user's documents), created when
// missing, whatever folder the program starts in; in the program folder's
// when documentsFolder is empty.
void startProgram(Tournament& t, const std::string& currentDirectory,
                  const std::string& documentsFolder = "");

// "Torneo": the movement kind, with its rule.
bool setMovementKind(Tournament& t, const std::string& kind, Dialogs& ui);
// "Tavoli": the tables, with their rule.
bool setTables(Tournament& t, const std::string& tables, Dialogs& ui);
// "Boards per turno": the boards per round, with their rule.
bool setBoardsPerRound(Tournament& t, const std::string& boardsPerRound, Dialogs& ui);
// "Turni": the rounds, with their rule.
bool setRounds(Tournament& t, const std::string& rounds, Dialogs& ui);

// "Tabulix per": true for one file per table ("Tavoli"), false per pair ("Coppie").
void setFileMode(Tournament& t, bool perTable);
// "MP Neuberg".
void setNeuberg(Tournament& t, bool neuberg);
// Before the tournament folder changes: true when folder is the current one
// (however spelled) or nothing typed would be lost (settleTyping).
bool mayLeaveFolder(Tournament& t, const std::string& folder, Dialogs& ui);

// "Cartella del Torneo": the folder text, given a trailing separator. A
// folder other than the current one forgets the evening read before.
void setTournamentFolder(Tournament& t, const std::string& folder);

// What a tournament folder holds, as far as a command needs to know before
// it reads it.
enum class FolderContents {
    Missing,     // no folder there
    NoMovement,  // a folder without the IN files of a movement
    Movement,    // a folder with the IN files of a movement
};
FolderContents folderContents(const std::string& folder);
// The folder field as the director types it, kept as typed; a change
// forgets the evening read before, as setTournamentFolder does.
void typeTournamentFolder(Tournament& t, const std::string& folder);

// The folder of a new evening under the tournaments folder: "2026-12-13
// Coppe d'autunno" with a trailing separator, the characters no folder name
// may hold made '-'; empty when the event has no name.
std::string newTournamentFolder(const Tournament& t, const std::string& event, const std::string& isoDate);

// "Nuovo Torneo": the dialog asks for the event and its date (today
// proposed); the evening's folder (newTournamentFolder) is created with an
// empty "Coppie.txt" when they are not there, becomes the tournament folder,
// and the event and date go into the setup. False, with nothing changed,
// when the dialog is cancelled, the date is none or the name is missing
// (after the message), or the folder cannot be made.
bool newTournament(Tournament& t, Dialogs& ui, NewEveningDialog& dialog);

// A click on a folder of the folder chooser: the folder, with one trailing
// separator, becomes the tournament folder.
void chooseTournamentFolder(Tournament& t, const std::string& folder);

// "Mostra Tabella" / "Nascondi Tabella".
void toggleSummaryTable(Tournament& t, Dialogs& ui);
// "Estendi Turni" / "Togli Estensione": affects the next generation only.
void toggleExtendRounds(Tournament& t, Dialogs& ui);

// The menu captions of the two options as they read now.
std::string summaryTableCaption(const Tournament& t);
std::string extendRoundsMenuCaption(const Tournament& t);

}  // namespace tavolario
