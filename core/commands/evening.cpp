// Reading a tournament folder into one value and putting it in place.
#include "core/commands/evening.h"

#include <filesystem>
#include <iterator>

#include "core/files/file_source.h"
#include "core/files/in_files.h"
#include "core/files/out_files.h"
#include "core/files/pair_names.h"
#include "core/files/pbn_file.h"
#include "core/reports/result_listing.h"
#include "core/scoring/duplicate_score.h"
#include "core/state/conversion.h"
#include "core/state/setup_rules.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

// Shows the loaded tournament in the setup fields, as if the director had
// chosen its tables and boards per round.
void showLoadedTournament(Tournament& t) {
    const ResultSize& size = t.results.size;
    t.setup.movementKind = movementKindText(t.results.kind);
    t.setup.tables = text(size.tables);
    ComboTavChange(t);
    t.setup.boardsPerRound = text(size.boardsPerRound);
    ComboBxTChange(t);
    writeRoundsField(t, text(size.boardsPerRound > 0 ? size.boardsPerTable / size.boardsPerRound : 0));
    t.setup.handsPlayed = text(size.boardsPerTable);
    t.setup.boardsUsed = text(size.boards);
}

void mergeStamps(FileStamps& into, const FileStamps& from) {
    for (const auto& [name, stamp] : from)
        into[name] = stamp;
}

}  // namespace

void forgetEvening(Tournament& t) {
    t.results = {};
    t.outFilesRead = false;
    t.pairNames = {};
    t.hands = {};
    t.readStamps.clear();
    t.scores = {};
    t.rankingRows.clear();
    t.rankingHeading.clear();
    t.gridRows.clear();
    t.gridRowsListed.clear();
    t.card = {};
    t.CardCursor = {};
    t.bidding = {};
}

std::optional<EveningRead> readInStep(FileSource& files, Dialogs& ui) {
    std::optional<LoadedResults> movement = readInFiles(files, ui);
    if (!movement) return std::nullopt;
    EveningRead evening;
    evening.results = std::move(*movement);
    evening.inRead = true;
    return evening;
}

bool readOutStep(EveningRead& evening, FileSource& files, bool perTable, Dialogs& ui) {
    std::optional<LoadedResults> read = readOutFiles(evening.results, perTable, files, ui);
    if (!read) return false;
    evening.results = std::move(*read);
    evening.outRead = true;
    warnOfScoreMismatches(evening.results, ui);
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
    ui.message(text, "ATTENZIONE");
}

namespace {

std::optional<std::string> bytesOf(FileSource& files, const std::string& name) {
    const std::unique_ptr<std::istream> in = files.open(name);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
}

}  // namespace

void readHandsStep(EveningRead& evening, FileSource& files, Dialogs& ui) {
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

void readNamesStep(EveningRead& evening, FileSource& files, Dialogs& ui) {
    if (std::optional<PairNames> names = readPairNames(files, evening.results.size.pairs, ui))
        evening.names = std::move(*names);
    readHandsStep(evening, files, ui);
}

void putEveningInPlace(Tournament& t, EveningRead evening) {
    const FileStamps stamps = evening.inRead ? FileStamps{} : t.readStamps;
    forgetEvening(t);
    t.results = std::move(evening.results);
    t.outFilesRead = evening.outRead;
    t.pairNames = std::move(evening.names);
    t.hands = std::move(evening.hands);
    t.readStamps = stamps;
    mergeStamps(t.readStamps, evening.stamps);
    if (evening.inRead) showLoadedTournament(t);
    if (evening.outRead) {
        listResultsByBoard(t);
    } else {
        listBoardsAndPairs(t);
    }
}

bool loadInFiles(Tournament& t, Dialogs& ui) {
    FolderFiles folder(t.setup.tournamentFolder, &ui);
    std::optional<EveningRead> evening = readInStep(folder, ui);
    if (!evening) return false;
    evening->stamps = folder.stamps();
    putEveningInPlace(t, std::move(*evening));
    return true;
}

namespace {

// The messages of one attempt at reading a folder, shown only for the
// attempt that counts.
class HeldMessages : public Dialogs {
  public:
    void message(const std::string& text, const std::string& caption) override {
        held_.emplace_back(text, caption);
    }
    bool ask(const std::string&, const std::string&) override { return false; }
    void progress(int) override {}
    void showTo(Dialogs& ui) const {
        for (const auto& [text, caption] : held_)
            ui.message(text, caption);
    }
    const std::vector<std::pair<std::string, std::string>>& held() const { return held_; }

  private:
    std::vector<std::pair<std::string, std::string>> held_;
};

// A terminal or another program may replace a set of files while the
// folder is read: a reading counts only when every file it read is still
// as it was at its end.
constexpr int kReadingAttempts = 5;

}  // namespace

FolderLoad loadEvening(Tournament& t, Dialogs& ui, bool withNames) {
    for (int attempt = 1;; ++attempt) {
        HeldMessages held;
        FolderFiles folder(t.setup.tournamentFolder, &held);
        std::optional<EveningRead> evening = readInStep(folder, held);
        bool outRead = false;
        if (evening) {
            outRead = readOutStep(*evening, folder, t.setup.perTable, held);
            if (outRead && withNames) readNamesStep(*evening, folder, held);
            evening->stamps = folder.stamps();
        }
        const bool steady = folder.readingHolds();
        if (!steady && attempt < kReadingAttempts) continue;
        held.showTo(ui);
        if (!evening) return {};
        putEveningInPlace(t, std::move(*evening));
        return {true, outRead};
    }
}

LiveRead readLive(const Tournament& t) {
    LiveRead live;
    HeldMessages held;
    FolderFiles folder(t.setup.tournamentFolder, &held);
    std::optional<EveningRead> evening = readInStep(folder, held);
    if (evening) {
        // Before the first result no OUT file is there: an evening with none yet.
        bool anyOut = false;
        for (const std::string& name : outFileNames(evening->results, t.setup.perTable))
            anyOut = anyOut || std::filesystem::exists(systemPath(t.setup.tournamentFolder + name));
        const bool outRead = !anyOut || readOutStep(*evening, folder, t.setup.perTable, held);
        if (outRead) {
            evening->outRead = true;  // the results so far, none before the first
            readNamesStep(*evening, folder, held);
            evening->stamps = folder.stamps();
            std::vector<std::string> names;
            for (const auto& [name, stamp] : folder.stamps())
                names.push_back(name);
            // A file replaced while it was read is read again next time.
            const std::string changed = changedSinceRead(t.setup.tournamentFolder, folder.stamps(), names);
            if (changed.empty()) {
                live.evening = std::move(evening);
            } else {
                live.pending = "Il file " + changed + " cambiava durante la lettura";
            }
        }
    }
    // What kept the reading back, or left a result out of it, for the status line.
    for (const auto& [text, caption] : held.held()) {
        if (text.rfind("MANCANO ALCUNI FILES", 0) == 0 || text.rfind("Non trovato il file Coppie", 0) == 0 ||
            text.rfind("Punteggi diversi", 0) == 0)
            continue;
        if (live.pending.empty()) live.pending = text;
    }
    if (!live.evening && live.pending.empty()) live.pending = "Files del torneo non letti";
    return live;
}

namespace {

bool loadOutcomes(Tournament& t, bool perTable, Dialogs& ui) {
    FolderFiles folder(t.setup.tournamentFolder, &ui);
    EveningRead evening;
    evening.results = t.results;
    evening.names = t.pairNames;
    const bool read = readOutStep(evening, folder, perTable, ui);
    evening.stamps = folder.stamps();
    if (!read) {
        t.outFilesRead = false;
        return false;
    }
    putEveningInPlace(t, std::move(evening));
    return true;
}

}  // namespace

bool loadOutFiles(Tournament& t, Dialogs& ui) {
    return loadOutcomes(t, t.setup.perTable, ui);
}

bool loadOutFilesByTable(Tournament& t, Dialogs& ui) {
    return loadOutcomes(t, true, ui);
}

bool loadOutFilesByPair(Tournament& t, Dialogs& ui) {
    return loadOutcomes(t, false, ui);
}

namespace {

// Reads the names of the first pairs into the evening; none when the file is missing.
bool loadNames(Tournament& t, int pairs, Dialogs& ui) {
    FolderFiles folder(t.setup.tournamentFolder, &ui);
    std::optional<PairNames> names = readPairNames(folder, pairs, ui);
    mergeStamps(t.readStamps, folder.stamps());
    t.pairNames = names ? std::move(*names) : PairNames{};
    return names.has_value();
}

}  // namespace

bool loadPairNames(Tournament& t, Dialogs& ui) {
    return loadNames(t, t.results.size.pairs, ui);
}

bool loadPairNamesForMovement(Tournament& t, Dialogs& ui) {
    return loadNames(t, t.movement.size.pairs, ui);
}

bool unchangedSinceRead(const Tournament& t, const std::vector<std::string>& names, Dialogs& ui) {
    const std::string changed = changedSinceRead(t.setup.tournamentFolder, t.readStamps, names);
    if (changed.empty()) return true;
    ui.message("Il file " + changed +
                   " è stato cambiato da un altro programma dopo la lettura: nulla è stato salvato. "
                   "Rileggere la cartella del torneo.",
               "ERRORE");
    return false;
}

void stampWritten(Tournament& t, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        t.readStamps[name] = stampOfFile(t.setup.tournamentFolder + name);
}

}  // namespace tavolario
