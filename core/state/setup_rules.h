// Start-up defaults of the tournament state and the four rules that keep the
// setup fields consistent while the director edits them.
#pragma once

#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// The platform's folder separator as text.
std::string folderSeparator();

// Fills a fresh tournament state with the start-up defaults; programFolder is
// the current directory, without a trailing separator.
void startUp(Tournament& t, const std::string& currentDirectory);

// Writes the rounds field and runs the rounds rule, as every write of it does.
void writeRoundsField(Tournament& t, const std::string& rounds);

// The movement-kind rule.
void ComboTorneoChange(Tournament& t);
// The tables rule.
void ComboTavChange(Tournament& t);
// The boards-per-round rule.
void ComboBxTChange(Tournament& t);
// The rounds rule.
void EditTurniChange(Tournament& t);

// The option "Mostra Tabella" / "Nascondi Tabella".
void MostraTabella1Click(Tournament& t, Dialogs& ui);
// The option "Estendi Turni" / "Togli Estensione".
void EstendiTurni1Click(Tournament& t, Dialogs& ui);
// The menu captions of the two options as they read now.
std::string showTableCaption(const Tournament& t);
std::string extendRoundsCaption(const Tournament& t);

}  // namespace tavolario
