// The commands of the movement: "Genera Torneo", "Salva i files del Torneo",
// and the scorecards and table centre cards, saved or printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/howell_search.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "core/state/page_canvas.h"

namespace tavolario {

enum class GenerationOutcome {
    NotGenerated,  // refused, failed or interrupted; the movement is as it was
    Generated,     // generated, files not saved (the director answered No)
    Saved,         // generated and every IN file written
    SaveFailed,    // generated, but writing the IN files failed
};

// "Genera Torneo": generates the movement of the setup fields, then asks
// "Torneo generato. Vuoi salvare i files?" and on Yes saves the IN files.
GenerationOutcome generateTournament(Tournament& t, Dialogs& ui);

// "Genera Torneo" in three steps, for a front end that runs the search of a
// "Howell std" off its window thread: the first step checks the setup and
// does all of the command for the other kinds (search empty); the search is
// a pure function of the size, safe on any thread; the last step builds the
// movement from what it found, asks the question and saves.
struct GenerationStart {
    GenerationOutcome outcome = GenerationOutcome::NotGenerated;
    std::optional<HowellRequest> search;  // a "Howell std" to search, nothing asked yet
};
GenerationStart startGeneration(Tournament& t, Dialogs& ui);
HowellOutcome searchMovement(const HowellRequest& request, SearchWatch& watch);
GenerationOutcome finishGeneration(Tournament& t, HowellOutcome& outcome, Dialogs& ui);

// "Salva i files del Torneo": the IN files of the generated movement, per
// table and, in the file mode per pair, per pair. True when all were written.
bool saveTournamentFiles(Tournament& t, Dialogs& ui);

// The lines of every table's IN file, table 1 first, as they would be saved.
std::vector<std::string> tournamentInLines(const Tournament& t);

// Takes the movement of the folder's IN files as the movement of the
// evening (its kind as the files show it, its sizes, every table's boards
// and pairs), so that its scorecards and centre cards are those of the
// movement the tables play. False (after the reader's message) when the
// IN files cannot be read.
bool takeFolderMovement(Tournament& t, Dialogs& ui);

// "Salva Cartellini": reloads the pair names and writes every pair's
// scorecard to path (the save dialog's answer; empty when cancelled).
bool saveScorecards(Tournament& t, const std::string& path, Dialogs& ui);
// The same, asking the save-file dialog for the path.
bool saveScorecards(Tournament& t, Dialogs& ui, SaveFileDialog& dialog);

// "Stampa Cartellini": needs the IN files saved in this run, reloads the
// pair names, then prints on the printer the dialog chooses.
bool printScorecards(Tournament& t, Dialogs& ui, PrintDialog& printer);

// "Salva Centri Tavolo": writes every table's centre card to path.
bool saveTableCards(const Tournament& t, const std::string& path, Dialogs& ui);
// The same, asking the save-file dialog for the path.
bool saveTableCards(const Tournament& t, Dialogs& ui, SaveFileDialog& dialog);

// Saves a document that a front end made of a printed report (a PDF) at
// path, through the safe replacement; "Apertura file: PATH (REASON)" when
// it cannot.
bool saveDocument(const std::string& path, const std::string& bytes, Dialogs& ui);

}  // namespace tavolario
