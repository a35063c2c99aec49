// The commands that load, score and report the results: "Legge i files degli
// scores", "Classifica per MP", "Classifica per Voti", "Salva Risultati",
// "Stampa Risultati", "Esporta PBN..." and "Esporta CSV...", and the loading
// that opens the grid entry. Each reports
// through the message interface and returns whether it did its job.
#pragma once

#include <string>
#include <vector>

#include "core/commands/evening.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// "Legge i files degli scores": the OUT files only, with the sizes of the
// last IN reading, then names, matchpoints and Voti.
bool readScores(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

// The commands that read the folder take a reading made beforehand on a
// worker (readFolder), used while the folder is still as it read it.

// The reading half of "Classifica per MP": the IN files, then the OUT files
// of the file mode, each failure with its message. True when both were read.
bool readTournamentResults(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

// "Classifica per MP": IN files, OUT files, names, scoring; on success the
// ranking rows hold the matchpoint ranking.
bool rankByMatchpoints(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

// "Classifica per Voti": on success the ranking rows hold the Voti ranking.
bool rankByVoti(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

// "Salva Risultati": needs a ranking; writes the results file at path (the
// save dialog's answer; empty when cancelled).
bool saveResults(const Tournament& t, const std::string& path, Dialogs& ui);
// The same, asking the save-file dialog for the path once a ranking is there.
bool saveResults(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog);

// "Pubblica Risultati (HTML)": needs a ranking, as "Salva Risultati"; writes
// the results page at path (empty when the dialog was cancelled).
bool publishResults(const Tournament& t, const std::string& path, Dialogs& ui);
// The same, asking the save-file dialog, which proposes "Risultati.html".
bool publishResults(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog);

// The exports of the evening's results: PBN for the programs and sites that
// show bridge results, CSV for a spreadsheet.
enum class ExportFormat { Pbn, Csv };

// "Esporta PBN..." and "Esporta CSV...": "Classifica per MP" on the folder
// as it is now, then, when every result is in, "Risultati.pbn" or
// "Risultati.csv" written into the tournament folder, and a message that
// names it. An evening still in play is not exported.
bool exportResults(Tournament& t, ExportFormat format, Dialogs& ui, const FolderReading* prepared = nullptr);

// "Stampa Risultati": needs a ranking; prints on the printer the dialog chooses.
bool printResults(const Tournament& t, Dialogs& ui, PrintDialog& printer);

// Checks the movement of the folder's IN files: problems gets one Italian
// line per problem. False when the IN files could not be read or the
// movement is not sound.
bool verifyMovement(Tournament& t, Dialogs& ui, std::vector<std::string>& problems);

// Reads the IN and OUT files and checks every played result's score against
// its contract: problems gets one Italian line per score that differs.
// False when the files could not be read or a score differs.
bool verifyScores(Tournament& t, Dialogs& ui, std::vector<std::string>& problems);

// The loading that opens the grid entry: IN files, then the OUT files and the
// scoring when they are there. False when the IN files are missing.
bool openManualEntry(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr);

}  // namespace tavolario
