// Setting the event and the winners, and writing them into the folder.
#include "core/commands/evening_settings_commands.h"

#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/files/evening_settings_file.h"
#include "core/files/file_source.h"
#include "core/files/folder_layout.h"
#include "core/files/safe_file.h"
#include "core/reports/ranking_reports.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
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

bool changeEveningDetails(Tournament& t, const EveningDetails& details, Dialogs& ui) {
    const std::optional<std::string> date = typedDate(details.date, ui);
    if (!date) return false;
    if (t.evening->inRead) {
        EveningSettings next = settingsOfReading(t);
        const bool oneWinner = next.kind != MovementKind::Mitchell || !next.switchedRounds.empty();
        if (details.twoWinners && oneWinner) {
            ui.message("Due vincitori solo in un Mitchell senza cambio di linea", "ATTENZIONE");
            return false;
        }
        next.club = details.club;
        next.event = details.event;
        next.date = *date;
        next.director = details.director;
        next.twoWinners = details.twoWinners;
        next.adjustedByAverage = details.adjustedByAverage;
        const bool scoredAgain = next.adjustedByAverage != t.evening->results.adjustedByAverage;
        const std::string& folder = t.evening->folder;
        if (!mayWriteFolder(t, ui) || !unchangedSinceRead(t, {kSettingsFile}, ui)) return false;
        if (!replaceFileSafely(folder + kSettingsFile, eveningSettingsText(next))) {
            ui.message(std::string("Apertura file: ") + folder + kSettingsFile, "ERRORE");
            return false;
        }
        t.evening = changedEvening(t, [&](Evening& e) {
            e.settings = next;
            e.settingsRead = true;
            e.results.twoWinners = next.twoWinners && e.results.kind == MovementKind::Mitchell;
            e.results.adjustedByAverage = next.adjustedByAverage;
            e.stamps[kSettingsFile] = stampOfFile(folder + kSettingsFile);
        });
        // The ranking shown follows: one list or two, the same scores; the
        // scores again when the adjusted ones are scored another way.
        if (!t.rankingRows.empty() && scoredAgain) {
            computeMatchpoints(t.scores, t.evening->results, t.setup.neuberg);
            computeVoti(t.scores, t.evening->results);
        }
        if (!t.rankingRows.empty()) {
            const bool byVoti = t.rankingRows.front()[3] == "   ---";
            t.rankingRows = rankingRows(rankedPairs(t, byVoti), byVoti);
        }
    }
    Setup& s = t.setup;
    s.club = details.club;
    s.event = details.event;
    s.date = *date;
    s.director = details.director;
    s.twoWinners = details.twoWinners;
    s.adjustedByAverage = details.adjustedByAverage;
    return true;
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
