// Start-up defaults of the tournament state and the four rules that keep the
// setup fields consistent while the director edits them.
#pragma once

#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// The platform's folder separator as text.
std::string folderSeparator();

// Fills the setup with the start-up defaults, the tournament folder being
// the folder of the tournaments.
void startSetup(Setup& setup, const std::string& tournamentsFolder);

// Writes the rounds field and runs the rounds rule, as every write of it does.
void writeRoundsField(Setup& setup, const std::string& rounds);

// The movement-kind rule.
void ComboTorneoChange(Setup& setup);
// The tables rule.
void ComboTavChange(Setup& setup);
// The boards-per-round rule.
void ComboBxTChange(Setup& setup);
// The rounds rule.
void EditTurniChange(Setup& setup);

// The option "Mostra Tabella" / "Nascondi Tabella".
void MostraTabella1Click(Setup& setup, Dialogs& ui);
// The option "Estendi Turni" / "Togli Estensione".
void EstendiTurni1Click(Setup& setup, Dialogs& ui);
// The menu captions of the two options as they read now.
std::string showTableCaption(const Setup& setup);
std::string extendRoundsCaption(const Setup& setup);

}  // namespace tavolario
