// Setting the event and the winners, and writing them into the folder.
#include "core/commands/evening_settings_commands.h"

#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/files/corrections_file.h"
#include "core/files/evening_settings_file.h"
#include "core/files/file_set.h"
#include "core/files/file_source.h"
#include "core/files/folder_layout.h"
#include "core/files/safe_file.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "core/state/evening_choices.h"

namespace tavolario {
namespace {

// The date typed, as the file keeps it; nothing for a text that is no date.
std::optional<std::string> typedDate(const std::string& date, Dialogs& ui) {
    if (date.empty()) return std::string();
    const std::string iso = isoDateOf(date);
    if (!iso.empty()) return iso;
    ui.message("Data non valida: '" + date + "' (per esempio 13/12/2026)", "ATTENZIONE");
    return std::nullopt;
}

// The settings of the folder's evening before any "Serata.txt": what its IN
// files say, and the file mode in force.
EveningSettings settingsOfReading(const Tournament& t) {
    if (t.evening->settingsRead) return t.evening->settings;
    EveningSettings s;
    const LoadedResults& r = t.evening->results;
    s.kind = r.kind;
    s.tables = r.size.tables;
    s.rounds = r.size.rounds;
    s.boardsPerRound = r.size.boardsPerRound;
    s.perTable = t.setup.perTable;
    return s;
}

}  // namespace

EveningDetails eveningDetails(const Tournament& t) {
    const EveningSettings s = shownSettings(t);
    return {s.club, s.event, s.date, s.director, s.twoWinners, s.adjustedByAverage};
}

bool setEveningDate(Tournament& t, const std::string& date, Dialogs& ui) {
    const std::optional<std::string> iso = typedDate(date, ui);
    if (!iso) return false;
    t.setup.date = *iso;
    return true;
}

namespace {

// Writes next as the folder's "Serata.txt", under the folder's lock and over
// the file as read, with log (when not empty) added to "Correzioni.txt" in
// the same set, then puts it in the evening and brings the ranking shown up
// to date. False (after the message, nothing changed) when it cannot.
bool saveSettings(Tournament& t, const EveningSettings& next, const std::vector<std::string>& log,
                  Dialogs& ui) {
    const std::string& folder = t.evening->folder;
    // A file there that was not read is never written over: what it holds would be lost.
    const auto stamp = t.evening->stamps.find(kSettingsFile);
    const bool thereUnread =
        stamp != t.evening->stamps.end() && stampKind(stamp->second) != StampKind::Missing;
    if (!t.evening->settingsRead && thereUnread) {
        ui.message(
            std::string(kSettingsFile) + " non è stato letto: nulla è stato salvato, per non scriverci sopra",
            "ERRORE");
        return false;
    }
    if (!mayWriteFolder(t, ui) || !unchangedSinceRead(t, {kSettingsFile, kCorrectionsFile}, ui)) return false;
    std::vector<std::pair<std::string, std::string>> set{{kSettingsFile, eveningSettingsText(next)}};
    std::string problem;
    if (!log.empty() && !correctionLogEntry(folder, log, set, problem)) {
        ui.message(problem, "ERRORE");
        return false;
    }
    FileSet files(folder);
    for (const auto& [name, bytes] : set)
        files.add(name, bytes);
    const bool written = files.write();
    if (!files.note().empty()) ui.message(files.note(), "AVVISO");
    if (!written) {
        ui.message(files.failureMessage("Apertura file"), "ERRORE");
        return false;
    }
    const bool scoredAgain = next.adjustedByAverage != t.evening->results.adjustedByAverage ||
                             next.penalties != t.evening->results.penalties;
    t.evening = changedEvening(t, [&](Evening& e) {
        e.settings = next;
        e.settingsRead = true;
        e.results.twoWinners =
            next.twoWinners && e.results.kind == MovementKind::Mitchell && next.switchedRounds.empty();
        e.results.adjustedByAverage = next.adjustedByAverage;
        e.results.penalties = next.penalties;
        for (const auto& [name, bytes] : set)
            e.stamps[name] = stampOf(bytes);
    });
    // The ranking shown follows: one list or two, the same scores; the
    // scores again when the adjusted ones or the penalties change.
    if (!t.rankingRows.empty() && scoredAgain) {
        computeMatchpoints(t.scores, t.evening->results, t.setup.neuberg);
        computeVoti(t.scores, t.evening->results);
    }
    if (!t.rankingRows.empty()) {
        const bool byVoti = t.rankingRows.front()[3] == "   ---";
        t.rankingRows = rankingRows(rankedPairs(t, byVoti), byVoti);
    }
    return true;
}

}  // namespace

bool changeEveningDetails(Tournament& t, const EveningDetails& details, Dialogs& ui) {
    const std::optional<std::string> date = typedDate(details.date, ui);
    if (!date) return false;
    // The folder's settings and the setup take the same details.
    const auto takeDetails = [&](auto& into) {
        into.club = details.club;
        into.event = details.event;
        into.date = *date;
        into.director = details.director;
        into.twoWinners = details.twoWinners;
        into.adjustedByAverage = details.adjustedByAverage;
    };
    if (t.evening->inRead) {
        EveningSettings next = settingsOfReading(t);
        const bool oneWinner = next.kind != MovementKind::Mitchell || !next.switchedRounds.empty();
        if (details.twoWinners && oneWinner) {
            ui.message("Due vincitori solo in un Mitchell senza cambio di linea", "ATTENZIONE");
            return false;
        }
        takeDetails(next);
        if (!saveSettings(t, next, {}, ui)) return false;
    }
    takeDetails(t.setup);
    return true;
}

bool setPenalty(Tournament& t, const std::string& pairText, const std::string& amount,
                const std::string& reason, Dialogs& ui) {
    if (!t.evening->inRead) {
        ui.message("Prima leggere i files del Torneo", "ATTENZIONE");
        return false;
    }
    int32_t pair = 0;
    const LoadedResults& results = t.evening->results;
    if (!tryToInt(pairText, pair) || !isPairOfMovement(results.kind, results.size.tables, pair) ||
        pair == results.absentPair) {
        ui.message("Penalità: '" + pairText + "' non è una coppia della serata", "ATTENZIONE");
        return false;
    }
    const bool removing = amount.empty() || amount == "0";
    if (!removing && !penaltyMatchpoints(amount, 1)) {
        ui.message("Penalità: '" + amount + "' non è un numero di punti (2 o 1,5) né una parte di top (1/4)",
                   "ATTENZIONE");
        return false;
    }
    EveningSettings next = settingsOfReading(t);
    std::erase_if(next.penalties, [&](const Penalty& p) { return p.pair == pair; });
    if (!removing) next.penalties.push_back({pair, amount, reason});
    const std::string what = removing
                                 ? "tolta"
                                 : amount + (amount.find('/') != std::string::npos ? " di top" : " punti") +
                                       (reason.empty() ? "" : " (" + reason + ")");
    const std::string line =
        localTimeText("%d/%m/%Y %H:%M:%S") + "  Penalità  coppia " + text(pair) + ": " + what;
    return saveSettings(t, next, {line}, ui);
}

std::string eventHeadingOf(const Tournament& t) {
    return eventHeading(shownSettings(t));
}

std::string windowTitle(const Tournament& t, const std::string& window) {
    std::string title = window.empty() ? "Tavolario V2.2" : window;
    const std::string event = eventHeadingOf(t);
    if (!event.empty()) title += " — " + event;
    return title;
}

}  // namespace tavolario
