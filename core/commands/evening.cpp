// Reading a tournament folder into one value and putting it in place.
#include "core/commands/evening.h"

#include <filesystem>
#include <iterator>

#include "core/commands/command_guard.h"
#include "core/commands/entry_commands.h"
#include "core/commands/manual_entry.h"
#include "core/commands/save_recovery.h"
#include "core/files/evening_settings_file.h"
#include "core/files/file_source.h"
#include "core/files/folder_layout.h"
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/files/pair_names.h"
#include "core/files/pbn_file.h"
#include "core/files/rename_lock.h"
#include "core/files/split_scores_file.h"
#include "core/reports/result_listing.h"
#include "core/scoring/duplicate_score.h"
#include "core/state/conversion.h"
#include "core/state/evening_choices.h"
#include "core/state/system_path.h"

namespace tavolario {

std::optional<Evening> readInStep(FileSource& files, Dialogs& ui) {
    std::optional<LoadedResults> movement = readInFiles(files, ui);
    if (!movement) return std::nullopt;
    Evening evening;
    evening.results = std::move(*movement);
    evening.inRead = true;
    readSettingsStep(evening, files, ui);
    return evening;
}

void readSettingsStep(Evening& evening, FileSource& files, Dialogs& ui) {
    const std::unique_ptr<std::istream> in = files.open(kSettingsFile);
    if (!in) return;  // a folder from before the settings, or from elsewhere: read as the IN files say
    const SettingsReading reading = readEveningSettings(
        std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>()));
    for (const SettingsProblem& problem : reading.problems)
        ui.problem(ProblemKind::Other, problem.text, "ATTENZIONE");
    evening.settings = reading.settings;
    evening.settingsRead = true;
    LoadedResults& results = evening.results;
    const EveningSettings& s = reading.settings;
    const std::string file = kSettingsFile;
    if (s.kind) {
        // The files show a Mitchell by its East-West numbers from 101.
        const bool mitchellFiles = results.kind == MovementKind::Mitchell;
        if ((*s.kind == MovementKind::Mitchell) == mitchellFiles)
            results.kind = *s.kind;
        else
            ui.problem(ProblemKind::Mismatch,
                       file + ": movimento " + movementKindText(*s.kind) + ", ma i files IN sono di un " +
                           movementKindText(results.kind),
                       "ATTENZIONE");
    }
    if (s.absentPair != 0) {
        if (isPairOfMovement(results.kind, results.size.tables, s.absentPair))
            results.absentPair = static_cast<int16_t>(s.absentPair);
        else
            ui.problem(ProblemKind::Mismatch,
                       file + ": la coppia assente " + std::to_string(s.absentPair) + " non è nel movimento",
                       "ATTENZIONE");
    }
    results.twoWinners = s.twoWinners && results.kind == MovementKind::Mitchell && s.switchedRounds.empty();
    if (s.twoWinners && !results.twoWinners)
        ui.problem(ProblemKind::Mismatch, file + ": due vincitori solo in un Mitchell senza cambio di linea",
                   "ATTENZIONE");
    results.adjustedByAverage = s.adjustedByAverage;
    for (const Penalty& penalty : s.penalties) {
        if (isPairOfMovement(results.kind, results.size.tables, penalty.pair))
            results.penalties.push_back(penalty);
        else
            ui.problem(
                ProblemKind::Mismatch,
                file + ": penalità alla coppia " + std::to_string(penalty.pair) + ", che non è nel movimento",
                "ATTENZIONE");
    }
}

namespace {

// The messages of a reading passed on, but the word of a file that is not
// there, only noted: the caller says it in its own message.
class MissingNoted : public Dialogs {
  public:
    explicit MissingNoted(Dialogs& ui) : ui_(ui) {}
    void message(const std::string& text, const std::string& caption) override { ui_.message(text, caption); }
    void problem(ProblemKind kind, const std::string& text, const std::string& caption) override {
        if (kind == ProblemKind::Missing) {
            missing = true;
            return;
        }
        ui_.problem(kind, text, caption);
    }
    bool ask(const std::string& text, const std::string& caption) override { return ui_.ask(text, caption); }
    void progress(int position) override { ui_.progress(position); }
    bool missing = false;

  private:
    Dialogs& ui_;
};

}  // namespace

std::string inFilesNotFound(const std::string& folder, bool missing) {
    return "FILES IN del Torneo NON TROVATI: " + folder + inTableFile(1) +
           (missing ? " (non esiste)" : " (non letto)");
}

std::string outFilesMissing(const std::string& folder, bool perTable) {
    return ": " + folder + (perTable ? "OUT_T*.txt" : "OUT_*.txt") + " (non esistono)";
}

std::optional<Evening> readInStepOrSay(FileSource& files, const std::string& folder, Dialogs& ui) {
    MissingNoted noted(ui);
    std::optional<Evening> evening = readInStep(files, noted);
    if (!evening) ui.message(inFilesNotFound(folder, noted.missing), "ERRORE");
    return evening;
}

bool readOutStep(Evening& evening, FileSource& files, bool perTable, Dialogs& ui) {
    std::optional<LoadedResults> read = readOutFiles(evening.results, perTable, files, ui);
    // The director's split and weighted scores belong with the results: a
    // file of them that is there but refused (named already) is never taken
    // for none, or the ranking would leave them out unseen.
    int leftOut = 0;
    if (!read || !readSplitScoresStep(*read, files, ui, &leftOut)) return false;
    evening.results = std::move(*read);
    evening.rulingsLeftOut = leftOut;
    evening.outRead = true;
    warnOfScoreMismatches(evening.results, ui);
    return true;
}

bool readSplitScoresStep(LoadedResults& results, FileSource& files, Dialogs& ui, int* leftOut) {
    results.splitScores.clear();
    const std::unique_ptr<std::istream> in = files.open(kSplitScoresFile);
    if (!in) return !files.refused(kSplitScoresFile);  // none given: the tables' scores stand
    const SplitScoresReading reading =
        readSplitScores(std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>()),
                        results, files.where(kSplitScoresFile));
    for (const SplitScoresProblem& problem : reading.problems)
        ui.problem(problem.mismatch ? ProblemKind::Mismatch : ProblemKind::Other, problem.text, "ATTENZIONE");
    if (leftOut != nullptr) *leftOut = static_cast<int>(reading.problems.size());
    results.splitScores = reading.scores;
    return true;
}

void warnOfScoreMismatches(const LoadedResults& results, Dialogs& ui) {
    // Terminals make mistakes, and so do hands: the scores are taken as
    // written, and the director is told where they differ from the contract.
    const std::vector<ScoreMismatch> found = scoreMismatches(results);
    if (found.empty()) return;
    std::string text = "Punteggi diversi dal contratto (" + std::to_string(found.size()) + "): ";
    for (size_t k = 0; k < found.size(); ++k)
        text += (k ? "; " : "") + mismatchText(found[k]);
    ui.problem(ProblemKind::Mismatch, text, "ATTENZIONE");
}

namespace {

std::optional<std::string> bytesOf(FileSource& files, const std::string& name) {
    const std::unique_ptr<std::istream> in = files.open(name);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
}

}  // namespace

void readHandsStep(Evening& evening, FileSource& files, Dialogs& ui) {
    const std::optional<std::string> deals = bytesOf(files, kDealsFile);
    if (!deals) return;  // boards without a deal are shown without hands
    PbnReading reading = readPbn(*deals, kDealsFile, loadedBoards(evening.results));
    if (!reading.refusal.empty()) {
        ui.message(reading.refusal, "ATTENZIONE");
        return;
    }
    evening.hands.deals = std::move(reading.deals);
    if (const std::optional<std::string> analysis = bytesOf(files, kAnalysisFile))
        evening.hands.analysis = readAnalysis(*analysis, evening.hands.deals);
}

void readNamesStep(Evening& evening, FileSource& files, Dialogs& ui) {
    if (std::optional<PairNames> names = readPairNames(files, evening.results.size.pairs, ui))
        evening.names = std::move(*names);
    readHandsStep(evening, files, ui);
}

std::string typingText(const Tournament& t) {
    const Typing typing = typingOf(t.edit);
    std::string what;
    if (typing.gridRows == 1) what = "1 riga della griglia";
    if (typing.gridRows > 1) what = text(typing.gridRows) + " righe della griglia";
    if (typing.card) what += std::string(what.empty() ? "" : " e ") + "la scheda";
    return what;
}

std::string gridSaveQuestion(const Tournament& t) {
    const int rows = typingOf(t.edit).gridRows;
    if (rows == 1) return "1 riga della griglia non è salvata. Vuoi salvare?";
    return text(rows) + " righe della griglia non sono salvate. Vuoi salvare?";
}

std::string cardSaveQuestion(const Tournament& t) {
    const CardFields& card = t.edit.card;
    return "Il risultato del board " + card.board + " (coppie " + card.nsPair + "-" + card.ewPair +
           ") non è salvato. Vuoi salvare?";
}

std::string pairNamesSaveQuestion(const Tournament& t) {
    const std::vector<PairEditorRow>& rows = t.edit.pairEditorRows;
    const std::vector<PairEditorRow>& saved = t.edit.pairEditorSaved;
    std::vector<std::string> changed;
    for (size_t row = 1; row < rows.size(); ++row) {
        if (row >= saved.size() || rows[row] != saved[row]) changed.push_back(rows[row][0]);
    }
    if (changed.size() == 1) return "Il nome della coppia " + changed[0] + " non è salvato. Vuoi salvare?";
    return "I nomi di " + text(static_cast<int64_t>(changed.size())) +
           " coppie non sono salvati. Vuoi salvare?";
}

void discardGridTyping(Tournament& t) {
    t.edit.gridRows = t.edit.gridRowsListed;
}

void discardTyping(Tournament& t) {
    t.edit.gridRows = t.edit.gridRowsListed;
    t.edit.card = t.edit.cardShown;
}

bool settleTyping(Tournament& t, Dialogs& ui) {
    const std::string what = typingText(t);
    if (what.empty()) return true;
    switch (ui.askToSave(
        "Ci sono risultati digitati e non salvati (" + what + "). Salvarli prima di continuare?", "NOTA")) {
        case SaveChoice::Save: {
            const Typing typing = typingOf(t.edit);
            if (typing.gridRows > 0) {
                const GridSaveResult saved = saveGridEntry(t, ui);
                if (!saved.stored || !saved.written) return false;
            }
            if (typing.card && !saveCardEntry(t, ui)) return false;
            return true;
        }
        case SaveChoice::Discard:
            discardTyping(t);
            return true;
        case SaveChoice::Cancel:
            break;
    }
    return false;
}

namespace {

bool sameSizes(const LoadedResults& a, const LoadedResults& b) {
    return a.kind == b.kind && a.size.tables == b.size.tables &&
           a.size.boardsPerTable == b.size.boardsPerTable && a.size.boards == b.size.boards &&
           a.size.pairs == b.size.pairs;
}

}  // namespace

namespace {

// The evening in place, whole, and what the windows show of it.
void putInPlace(Tournament& t, EveningPtr next, bool listPoints, bool refreshCard = true) {
    if (!next) next = noEvening();
    const bool sameMovement = sameSizes(t.evening->results, next->results);
    t.evening = std::move(next);
    const Evening& e = *t.evening;
    t.scores = {};
    t.rankingRows.clear();
    t.rankingHeading.clear();
    t.edit.gridRows = gridListing(e.results, listPoints);
    t.edit.gridRowsListed = t.edit.gridRows;
    const CardCursorRecord& c = t.edit.cursor;
    const bool onRecord = c.table >= 0 && c.table < loadedTables(e.results) && c.line >= 0 &&
                          c.line < loadedLines(e.results) &&
                          e.results.boardResults[c.table][c.line].board != 0;
    if (!refreshCard) {
        // The card that was just saved moves on by itself.
    } else if (sameMovement && onRecord && !t.edit.cardShown.board.empty()) {
        // The walk stays where it stood, and the card shows the result as it is now.
        t.edit.card = cardFields(e.results.boardResults[c.table][c.line]);
        t.edit.cardShown = t.edit.card;
    } else {
        t.edit.card = {};
        t.edit.cardShown = {};
        t.edit.cursor = {};
        t.bidding = {};
    }
}

}  // namespace

bool replaceEvening(Tournament& t, EveningPtr next) {
    const Typing typing = typingOf(t.edit);
    if (typing.gridRows > 0 || typing.card) return false;
    const bool listPoints = next && next->outRead;
    putInPlace(t, std::move(next), listPoints);
    return true;
}

void putSavedEvening(Tournament& t, EveningPtr saved, bool fromCard) {
    putInPlace(t, std::move(saved), true, !fromCard);
}

void forgetEvening(Tournament& t) {
    discardTyping(t);
    t.edit.cursor = {};
    t.edit.card = t.edit.cardShown = {};  // nothing shown, nothing typed
    replaceEvening(t, noEvening());
}

namespace {

bool loadIn(Tournament& t, Dialogs& ui, bool say) {
    if (!settleTyping(t, ui)) return false;
    FolderFiles folder(t.setup.tournamentFolder, &ui);
    std::optional<Evening> evening =
        say ? readInStepOrSay(folder, t.setup.tournamentFolder, ui) : readInStep(folder, ui);
    if (!evening) return false;
    evening->folder = t.setup.tournamentFolder;
    evening->stamps = folder.stamps();
    return replaceEvening(t, std::make_shared<const Evening>(std::move(*evening)));
}

}  // namespace

bool loadInFiles(Tournament& t, Dialogs& ui) {
    return loadIn(t, ui, false);
}

bool loadInFilesOrSay(Tournament& t, Dialogs& ui) {
    return loadIn(t, ui, true);
}

namespace {

// The messages of one attempt at reading a folder, shown only for the
// attempt that counts.
class HeldMessages : public Dialogs {
  public:
    void message(const std::string& text, const std::string& caption) override {
        problem(ProblemKind::Other, text, caption);
    }
    void problem(ProblemKind kind, const std::string& text, const std::string& caption) override {
        held_.push_back({kind, text, caption});
    }
    bool ask(const std::string&, const std::string&) override { return false; }
    void progress(int) override {}
    const std::vector<HeldMessage>& held() const { return held_; }

  private:
    std::vector<HeldMessage> held_;
};

// A terminal or another program may replace a set of files while the
// folder is read: a reading counts only when every file it read is still
// as it was at its end.
constexpr int kReadingAttempts = 5;

std::vector<std::string> namesOf(const FileStamps& stamps) {
    std::vector<std::string> names;
    for (const auto& [name, stamp] : stamps)
        names.push_back(name);
    return names;
}

}  // namespace

namespace {

// A rename lock the program cannot understand: read on, with a word.
std::string unknownLockText() {
    return std::string("Il file ") + kRenameLock +
           " non è di Tavolario: un altro programma potrebbe cambiare i files della cartella mentre "
           "vengono letti.";
}

// What a writer renaming its set into the folder looks like to a reader.
std::string writerText(const RenameState& state) {
    if (state.activity == FolderActivity::UnknownLock)
        return std::string("un programma sconosciuto (") + kRenameLock + ")";
    return "il processo " + std::to_string(state.holder.process) + " su " + state.holder.machine;
}

// Reads the folder with attempt(files, held messages) into reading until a
// reading holds: again while files change under it, a few times; not again
// while a writer slower than the wait renames. Returns the state the folder
// was found in by the reading that held; when none held, reading.unsteady
// says why, in words that end with notRead (what was not read) or come
// from changing (the file that changed, empty when it was the marker).
template <typename Attempt, typename Changing>
RenameState readSteadily(FolderReading& reading, const std::string& notRead, Changing changing,
                         Attempt attempt) {
    for (int n = 1;; ++n) {
        HeldMessages held;
        FolderFiles folder(reading.folder, &held);
        attempt(folder, held);
        reading.held = held.held();
        reading.unsteady.clear();
        if (folder.readingHolds()) return folder.startState();
        const RenameState now = renamesUnderWay(reading.folder);
        if (folder.startState().activity == FolderActivity::Renaming || now.moving()) {
            // A writer slower than the wait: reading again at once would only wait again.
            reading.unsteady = "Un altro programma sta salvando i files del torneo (" +
                               writerText(now.moving() ? now : folder.startState()) + "): " + notRead +
                               ". Riprovare fra poco.";
            return {};
        }
        reading.unsteady =
            changing(changedSinceRead(reading.folder, folder.stamps(), namesOf(folder.stamps())));
        if (n >= kReadingAttempts) return {};
    }
}

}  // namespace

FolderReading readFolder(const std::string& tournamentFolder, bool perTable, bool withNames) {
    FolderReading reading;
    reading.folder = tournamentFolder;
    reading.perTable = perTable;
    reading.withNames = withNames;
    const RenameState start = readSteadily(
        reading, "la cartella non è stata letta",
        [](const std::string& changed) {
            return "Il file " + (changed.empty() ? std::string(kSaveMarker) : changed) +
                   " cambiava durante la lettura: la cartella non è stata letta. Riprovare fra poco.";
        },
        [&](FolderFiles& folder, Dialogs& held) {
            reading.evening = readInStep(folder, held);
            reading.outRead = false;
            if (!reading.evening) return;
            reading.outRead = readOutStep(*reading.evening, folder, perTable, held);
            if (reading.outRead && withNames) readNamesStep(*reading.evening, folder, held);
            reading.evening->stamps = folder.stamps();
            reading.evening->folder = tournamentFolder;
        });
    if (!reading.unsteady.empty()) return reading;
    // Known once any writer at work has ended: one killed while the reading
    // waited for it leaves files old or new, named first.
    if (start.activity == FolderActivity::Interrupted && !start.unsure.empty())
        reading.held.insert(reading.held.begin(), {ProblemKind::Interrupted,
                                                   interruptedSaveReport(tournamentFolder), "ATTENZIONE"});
    if (start.activity == FolderActivity::UnknownLock)
        reading.held.insert(reading.held.begin(), {ProblemKind::Other, unknownLockText(), "ATTENZIONE"});
    return reading;
}

bool readingStillHolds(const FolderReading& reading, const Tournament& t, bool withNames) {
    if (reading.folder != t.setup.tournamentFolder || reading.perTable != t.setup.perTable ||
        reading.withNames != withNames || !reading.unsteady.empty())
        return false;
    if (!reading.evening) return true;
    const FileStamps& stamps = reading.evening->stamps;
    return !renamesInProgress(reading.folder) &&
           changedSinceRead(reading.folder, stamps, namesOf(stamps)).empty();
}

bool liveReadingStillHolds(const LiveRead& live, const Tournament& t) {
    if (!live.evening || live.evening->folder != t.setup.tournamentFolder) return false;
    const FileStamps& stamps = live.evening->stamps;
    return !renamesInProgress(live.evening->folder) &&
           changedSinceRead(live.evening->folder, stamps, namesOf(stamps)).empty();
}

FolderLoad loadEvening(Tournament& t, Dialogs& ui, bool withNames, const FolderReading* prepared) {
    if (!settleTyping(t, ui)) return {false, false, true};
    // A save cut short is told, and settled, before the files are taken.
    settleInterruptedSave(t, ui);
    // A reading made beforehand (on a worker) counts while the folder is still as it read it.
    FolderReading reading = prepared != nullptr && readingStillHolds(*prepared, t, withNames)
                                ? *prepared
                                : readFolder(t.setup.tournamentFolder, t.setup.perTable, withNames);
    if (!reading.unsteady.empty()) {
        // Never half of one set and half of another: the evening in place stays.
        ui.message(reading.unsteady, "ATTENZIONE");
        return {false, false, true};
    }
    // Without the IN files, or without any OUT file, the word of the
    // missing files is the caller's to say.
    FolderLoad load;
    for (const HeldMessage& h : reading.held) {
        if (h.kind == ProblemKind::Interrupted) continue;  // told by settleInterruptedSave
        if (h.kind == ProblemKind::Missing && (!reading.evening || !reading.outRead)) {
            (reading.evening ? load.outMissing : load.inMissing) = true;
            continue;
        }
        ui.problem(h.kind, h.text, h.caption);
    }
    if (!reading.evening) return load;
    if (!replaceEvening(t, std::make_shared<const Evening>(std::move(*reading.evening))))
        return {false, false, true};
    load.inRead = true;
    load.outRead = reading.outRead;
    return load;
}

LiveRead readLive(const std::string& tournamentFolder, bool perTable) {
    LiveRead live;
    HeldMessages held;
    FolderFiles folder(tournamentFolder, &held);
    std::optional<Evening> evening = readInStep(folder, held);
    if (evening) {
        // Before the first result no OUT file is there: an evening with none yet.
        bool anyOut = false;
        for (const std::string& name : outFileNames(evening->results, perTable))
            anyOut = anyOut || stampOfFile(tournamentFolder + name).present;
        const bool outRead = !anyOut || readOutStep(*evening, folder, perTable, held);
        if (outRead) {
            evening->outRead = true;  // the results so far, none before the first
            readNamesStep(*evening, folder, held);
            evening->stamps = folder.stamps();
            evening->folder = tournamentFolder;
            // A file replaced while it was read, or a set being renamed, is read again next time.
            if (folder.readingHolds()) {
                live.evening = std::make_shared<const Evening>(std::move(*evening));
                const RenameState& start = folder.startState();
                if (start.activity == FolderActivity::Interrupted && !start.unsure.empty())
                    live.pending = interruptedSaveReport(tournamentFolder);
                if (start.activity == FolderActivity::UnknownLock) live.pending = unknownLockText();
            } else {
                const RenameState now = renamesUnderWay(tournamentFolder);
                const std::string changed =
                    changedSinceRead(tournamentFolder, folder.stamps(), namesOf(folder.stamps()));
                live.pending = now.moving() || folder.startState().activity == FolderActivity::Renaming
                                   ? "Salvataggio in corso (" +
                                         writerText(now.moving() ? now : folder.startState()) + ")"
                                   : "Il file " + (changed.empty() ? std::string(kSaveMarker) : changed) +
                                         " cambiava durante la lettura";
            }
        }
    }
    // What kept the reading back, or left a result out of it, for the status line.
    for (const HeldMessage& h : held.held()) {
        if (h.kind == ProblemKind::Missing || h.kind == ProblemKind::Mismatch) continue;
        if (live.pending.empty()) live.pending = h.text;
    }
    if (!live.evening && live.pending.empty()) live.pending = "Files del torneo non letti";
    return live;
}

namespace {

bool loadOutcomes(Tournament& t, bool perTable, Dialogs& ui, const FolderReading* prepared = nullptr,
                  bool* noneThere = nullptr) {
    if (!settleTyping(t, ui)) return false;
    settleInterruptedSave(t, ui);
    const bool usable = prepared != nullptr && prepared->base == t.evening &&
                        readingStillHolds(*prepared, t, false) && prepared->perTable == perTable;
    FolderReading reading = usable ? *prepared : readOutcomes(t.evening, t.setup.tournamentFolder, perTable);
    if (!reading.unsteady.empty()) {
        ui.message(reading.unsteady, "ATTENZIONE");
        return false;
    }
    if (noneThere != nullptr) *noneThere = false;
    for (const HeldMessage& h : reading.held) {
        if (h.kind == ProblemKind::Interrupted) continue;  // told by settleInterruptedSave
        // No OUT file at all: said by the caller, when it asked to.
        if (noneThere != nullptr && !reading.evening && h.kind == ProblemKind::Missing) {
            *noneThere = true;
            continue;
        }
        ui.problem(h.kind, h.text, h.caption);
    }
    if (!reading.evening) return false;  // the evening in place stays, whole
    return replaceEvening(t, std::make_shared<const Evening>(std::move(*reading.evening)));
}

}  // namespace

FolderReading readOutcomes(const EveningPtr& base, const std::string& tournamentFolder, bool perTable) {
    FolderReading reading;
    reading.folder = tournamentFolder;
    reading.perTable = perTable;
    reading.withNames = false;
    reading.base = base;
    readSteadily(
        reading, "i files non sono stati letti",
        [](const std::string&) {
            return std::string(
                "I files degli scores cambiavano durante la lettura: non sono stati letti. Riprovare fra "
                "poco.");
        },
        [&](FolderFiles& folder, Dialogs& held) {
            Evening evening = *base;  // the movement, names and hands read before stay
            const bool read = readOutStep(evening, folder, perTable, held);
            for (const auto& [name, stamp] : folder.stamps())
                evening.stamps[name] = stamp;
            reading.evening.reset();
            if (read) reading.evening = std::move(evening);
        });
    return reading;
}

bool loadOutFiles(Tournament& t, Dialogs& ui, const FolderReading* prepared, bool* noneThere) {
    return loadOutcomes(t, t.setup.perTable, ui, prepared, noneThere);
}

bool loadOutFilesByTable(Tournament& t, Dialogs& ui, bool* noneThere) {
    return loadOutcomes(t, true, ui, nullptr, noneThere);
}

bool loadOutFilesByPair(Tournament& t, Dialogs& ui) {
    return loadOutcomes(t, false, ui);
}

namespace {

std::optional<PairNames> readNames(const std::string& tournamentFolder, int pairs, FileStamps& stamps,
                                   Dialogs& ui) {
    FolderFiles folder(tournamentFolder, &ui);
    std::optional<PairNames> names = readPairNames(folder, pairs, ui);
    for (const auto& [name, stamp] : folder.stamps())
        stamps[name] = stamp;
    return names;
}

}  // namespace

bool loadPairNames(Tournament& t, Dialogs& ui) {
    FileStamps stamps;
    std::optional<PairNames> names =
        readNames(t.setup.tournamentFolder, t.evening->results.size.pairs, stamps, ui);
    Evening next = *t.evening;
    for (const auto& [name, stamp] : stamps)
        next.stamps[name] = stamp;
    next.names = names ? std::move(*names) : PairNames{};
    // Names change no result: the typing on the grid stays as it is.
    t.evening = std::make_shared<const Evening>(std::move(next));
    return names.has_value();
}

std::optional<PairNames> readNamesForMovement(const Tournament& t, Dialogs& ui) {
    FileStamps stamps;
    std::optional<PairNames> names =
        readNames(t.setup.tournamentFolder, t.setup.movement.size.pairs, stamps, ui);
    // Without the file (said in a note) the cards go without names; a file
    // there but refused stops them.
    const auto stamp = stamps.find(kPairNamesFile);
    if (!names && stamp != stamps.end() && stampKind(stamp->second) == StampKind::Missing)
        names = PairNames{};
    return names;
}

bool unchangedSinceRead(const Tournament& t, const std::vector<std::string>& names, Dialogs& ui,
                        bool onlyWhatWasRead) {
    const std::string& folder = t.setup.tournamentFolder;
    const std::string unreadable = notReplaceable(folder, t.evening->stamps, names);
    if (!unreadable.empty()) {
        ui.message("Il file " + unreadable +
                       " c'è ma non si è potuto leggere: nulla è stato salvato, per non scriverci sopra. "
                       "Controllare il file e rileggere la cartella del torneo.",
                   "ERRORE");
        return false;
    }
    if (onlyWhatWasRead) {
        // A file there that the reading never took (its reading stopped
        // before it) would be written over with what the program never saw.
        for (const std::string& name : names) {
            if (t.evening->stamps.count(name) || !stampOfFile(folder + name).present) continue;
            ui.message("Il file " + name +
                           " non è stato letto: nulla è stato salvato. "
                           "Rileggere la cartella del torneo.",
                       "ERRORE");
            return false;
        }
    }
    const std::string changed = changedSinceRead(folder, t.evening->stamps, names);
    if (changed.empty()) return true;
    ui.message("Il file " + changed +
                   " è stato cambiato da un altro programma dopo la lettura: nulla è stato salvato. "
                   "Rileggere la cartella del torneo.",
               "ERRORE");
    return false;
}

EveningPtr eveningAfterSave(const Tournament& t, LoadedResults results,
                            const std::vector<std::string>& written) {
    Evening next = *t.evening;
    next.results = std::move(results);
    next.outRead = false;  // saved, not yet ranked again
    for (const std::string& name : written)
        next.stamps[name] = stampOfFile(t.setup.tournamentFolder + name);
    return std::make_shared<const Evening>(std::move(next));
}

}  // namespace tavolario
