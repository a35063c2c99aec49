// One tournament folder as the program knows it: read into one value (the
// movement of its IN files, the results of its OUT files, its pair names,
// its hands and the stamps of the files read) and put in place whole by the
// command that read it, so that nothing of another folder or of an earlier
// reading survives. A reading never undoes typing: the command that would
// replace the evening under typing asks first, and a script is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

class FileSource;

// Reads the IN files of files; nothing (after the message) when they cannot be read.
std::optional<Evening> readInStep(FileSource& files, Dialogs& ui);

// Reads "Serata.txt" into the evening, when the folder has one: its
// settings, and the kind, the absent pair and the winners they give the
// results. A value it cannot take is named and changes nothing else.
void readSettingsStep(Evening& evening, FileSource& files, Dialogs& ui);

// The message of a command that found no IN files to read in folder: the
// first IN file and why, "FILES IN del Torneo NON TROVATI: /…/IN_T1.txt
// (non esiste)" when it is not there.
std::string inFilesNotFound(const std::string& folder, bool missing);

// Reads the IN files as readInStep does; when they cannot be read, says
// inFilesNotFound once: the reader's own word on a missing file is folded
// into it, any other (a line refused, a file unreadable) comes first.
std::optional<Evening> readInStepOrSay(FileSource& files, const std::string& folder, Dialogs& ui);

// What a command that found no OUT file of the file mode in folder adds to
// its own message: ": /…/OUT_*.txt (non esistono)".
std::string outFilesMissing(const std::string& folder, bool perTable);

// Reads the OUT files of the file mode over the movement in evening; false
// (evening unchanged) when they were not read.
bool readOutStep(Evening& evening, FileSource& files, bool perTable, Dialogs& ui);

// Reads the split and weighted scores of "Punteggi-divisi-ponderati.txt"
// into results, when the folder has the file; a line that cannot be taken
// is named and left out. False when the file is there but was refused.
bool readSplitScoresStep(LoadedResults& results, FileSource& files, Dialogs& ui, int* leftOut = nullptr);

// Tells the director, in one warning, of every played result whose written
// score is not the one its contract gives; the scores are kept as written.
void warnOfScoreMismatches(const LoadedResults& results, Dialogs& ui);

// Reads the pair names of the evening's pairs (none when the file is
// missing), then its hands.
void readNamesStep(Evening& evening, FileSource& files, Dialogs& ui);

// Reads "Smazzate.pbn" and the analysis of its deals that
// "Smazzate-analisi.pbn" holds; no hands when there is no such file, or
// (after the message) when it does not read.
void readHandsStep(Evening& evening, FileSource& files, Dialogs& ui);

// What the edit session holds that a new evening would lose, in words:
// "3 righe della griglia", "la scheda"; empty when nothing is typed.
std::string typingText(const Tournament& t);

// The question on closing the grid with rows typed: "2 righe della griglia
// non sono salvate. Vuoi salvare?".
std::string gridSaveQuestion(const Tournament& t);
// The question on leaving the card with a result typed, naming it: "Il
// risultato del board 3 (coppie 2-102) non è salvato. Vuoi salvare?".
std::string cardSaveQuestion(const Tournament& t);
// The question on closing the pair-names editor with names typed: "Il nome
// della coppia 4 non è salvato. Vuoi salvare?", or how many pairs.
std::string pairNamesSaveQuestion(const Tournament& t);

// Before a command replaces the evening: true when nothing typed would be
// lost, or once the director has had it saved ("Salva") or dropped ("Non
// salvare"); false, with the evening and the typing as they were, on
// "Annulla", when the save failed, or in a script, which cannot be asked
// (after a message naming what is typed).
bool settleTyping(Tournament& t, Dialogs& ui);

// Drops what the grid and the card hold typed: they show the evening again.
void discardTyping(Tournament& t);
// Drops what the grid holds typed.
void discardGridTyping(Tournament& t);

// Puts the next evening in place, whole: the scores and the ranking derived
// from the old one go, the grid lists the new one, and the card walk stays
// where it stood when the movement is the same. The setup of the main
// window is not touched. False (nothing changed) while the grid or the card
// holds typing: settleTyping comes first.
bool replaceEvening(Tournament& t, EveningPtr next);

// Puts in place the evening a save of the grid or the card has just
// written: what was typed is in it, and the grid lists it; the card shows
// the result the walk stands on, unless it was the card that was saved.
void putSavedEvening(Tournament& t, EveningPtr saved, bool fromCard);

// Forgets everything read from a folder and the typing on it. The
// pair-names editor keeps what the director typed there: it goes with the
// folder only.
void forgetEvening(Tournament& t);

// A reader's word held back until it is known whether its reading counts.
struct HeldMessage {
    ProblemKind kind = ProblemKind::Other;
    std::string text;
    std::string caption;
};

// One reading of a folder, made on any thread: the IN files, then the OUT
// files of the file mode and (withNames) the names and hands, with what the
// readers said. It counts only when every file read was still as read at
// its end and no writer was renaming meanwhile; a folder that kept changing
// is read again a few times, a writer slower than the wait is not waited on
// again. unsteady says why it does not count.
struct FolderReading {
    std::string folder;
    bool perTable = false;
    bool withNames = true;
    std::optional<Evening> evening;  // when the IN files were read
    bool outRead = false;
    std::vector<HeldMessage> held;
    std::string unsteady;
    EveningPtr base;  // a reading of the OUT files alone: the evening it read them over
};
FolderReading readFolder(const std::string& folder, bool perTable, bool withNames);

// True when a reading made beforehand is of the folder and file mode in
// place and the folder is still as it read it.
bool readingStillHolds(const FolderReading& reading, const Tournament& t, bool withNames);

// What loadEvening read.
struct FolderLoad {
    bool inRead = false;
    bool outRead = false;
    bool heldBack = false;    // nothing read: the typing stays, or the folder kept changing (said already)
    bool inMissing = false;   // no IN files there: the reader's word is left to the caller's inFilesNotFound
    bool outMissing = false;  // no OUT file there: the reader's word is left to the caller (outFilesMissing)
};

// After settling the typing, reads the folder (or takes prepared, made on
// a worker, while it still holds) and puts the reading in place when the
// IN files were read (their movement alone, with no results, when the OUT
// files were not). A reading that does not count leaves the evening as it
// was, with a message. Shows no other message beyond the readers'.
FolderLoad loadEvening(Tournament& t, Dialogs& ui, bool withNames = true,
                       const FolderReading* prepared = nullptr);

// A reading of the folder while the evening is played: the evening when the
// IN files, the OUT files there so far and the names could all be read
// whole and steady (before any OUT file, an evening without results);
// otherwise what kept it back ("pending"), for a status line: a file cut
// short or replaced while it was read is simply read again later. Shows no
// message; safe on any thread.
struct LiveRead {
    EveningPtr evening;
    std::string pending;
};
LiveRead readLive(const std::string& folder, bool perTable);

// True when a live reading made beforehand is of the folder in place and
// the folder is still as it read it.
bool liveReadingStillHolds(const LiveRead& live, const Tournament& t);

// The reading steps of the commands on the tournament folder, each put in
// place when it succeeded: the IN files; the OUT files of the file mode (or
// of one mode) over the movement in place, the names and hands kept.
bool loadInFiles(Tournament& t, Dialogs& ui);
// The same, saying inFilesNotFound once when the IN files cannot be read.
bool loadInFilesOrSay(Tournament& t, Dialogs& ui);
// The OUT files of the file mode over the movement in place; with
// noneThere, a folder without any of them is not said but told there.
bool loadOutFiles(Tournament& t, Dialogs& ui, const FolderReading* prepared = nullptr,
                  bool* noneThere = nullptr);

// The OUT files of the file mode read over base (its movement, names and
// hands kept), on any thread, as loadOutFiles reads them.
FolderReading readOutcomes(const EveningPtr& base, const std::string& folder, bool perTable);
bool loadOutFilesByTable(Tournament& t, Dialogs& ui, bool* noneThere = nullptr);
bool loadOutFilesByPair(Tournament& t, Dialogs& ui);
// The names of the evening's pairs read again into the evening in place.
bool loadPairNames(Tournament& t, Dialogs& ui);

// Reads "Coppie.txt" for the pairs of the generated movement, as the
// scorecards do: the names it gives, all empty when it is missing (after a
// note); nothing when it is there but refused.
std::optional<PairNames> readNamesForMovement(const Tournament& t, Dialogs& ui);

// The stamps of the files a save is about to replace: false (after the
// message naming the file) when another program changed one since it was
// read, or when it could not be read then or now; with onlyWhatWasRead,
// also when one is there that the reading never took.
bool unchangedSinceRead(const Tournament& t, const std::vector<std::string>& names, Dialogs& ui,
                        bool onlyWhatWasRead = false);

// The evening after a save of the program's own: the results given, not yet
// ranked, with the new stamps of the files written.
EveningPtr eveningAfterSave(const Tournament& t, LoadedResults results,
                            const std::vector<std::string>& written);

// The evening in place with one change made by change(Evening&): the next
// value, the one in place untouched. For what changes no result (names,
// hands, stamps), which the typing on the grid does not depend on.
template <typename Change>
EveningPtr changedEvening(const Tournament& t, Change change) {
    Evening next = *t.evening;
    change(next);
    return std::make_shared<const Evening>(std::move(next));
}

}  // namespace tavolario
