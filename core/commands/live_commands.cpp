// The provisional ranking and the live reading. A live reading never
// interrupts the evening with a message: what it could not read waits for
// the next look, and the last good reading stays in place meanwhile.
#include "core/commands/live_commands.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/commands/command_guard.h"
#include "core/commands/evening.h"
#include "core/commands/folder_lock.h"
#include "core/commands/result_commands.h"
#include "core/commands/save_recovery.h"
#include "core/files/corrections_file.h"
#include "core/files/file_source.h"
#include "core/files/safe_file.h"
#include "core/reports/ranking_reports.h"
#include "core/reports/results_page.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/matchpoints.h"
#include "core/scoring/rankings.h"
#include "core/state/conversion.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

void scoreProvisionally(Tournament& t) {
    computeProvisionalMatchpoints(t.scores, t.evening->results, t.setup.neuberg);
    computeVoti(t.scores, t.evening->results);
    t.rankingRows = rankingRows(rankedPairs(t, false), false);
    t.rankingHeading = rankingTitle(eveningStatus(t.evening->results));
}

}  // namespace

bool rankProvisionally(Tournament& t, Dialogs& ui, const LiveRead* prepared) {
    return guarded(ui, false, [&] {
        if (!settleTyping(t, ui)) return false;
        claimFolder(t, ui);
        settleInterruptedSave(t, ui);
        // A reading made beforehand on a worker counts while the folder is still as it read it.
        LiveRead live = prepared != nullptr && liveReadingStillHolds(*prepared, t)
                            ? *prepared
                            : readLive(t.setup.tournamentFolder, t.setup.perTable);
        if (!live.evening) {
            ui.message(live.pending, "ATTENZIONE");
            return false;
        }
        if (!replaceEvening(t, std::move(live.evening))) return false;
        scoreProvisionally(t);
        return true;
    });
}

EveningStatus statusOf(const Tournament& t) {
    EveningStatus status = eveningStatus(t.evening->results);
    // The OUT files carry no clock: a table's own file changes when the
    // table sends, so its time is the table's last result.
    if (!t.setup.perTable || !t.evening->outRead) return status;
    status.lastSent.assign(static_cast<size_t>(status.tables), std::string());
    for (int table = 0; table < status.tables; ++table) {
        bool sent = false;
        for (const StatusCell& cell : status.cells[static_cast<size_t>(table)])
            sent = sent || cell.done > 0;
        if (!sent) continue;
        std::error_code error;
        const auto written = std::filesystem::last_write_time(
            systemPath(t.setup.tournamentFolder + "OUT_T" + std::to_string(table + 1) + ".txt"), error);
        if (error) continue;
        const auto at = std::chrono::file_clock::to_sys(written);
        status.lastSent[static_cast<size_t>(table)] =
            localTimeText("%H:%M", std::chrono::system_clock::to_time_t(at));
    }
    return status;
}

std::string countsText(const EveningStatus& status) {
    return resultsCountText(status);
}

LiveUpdate refreshLive(Tournament& t) {
    LiveUpdate update;
    try {
        return applyLive(t, readLive(t.setup.tournamentFolder, t.setup.perTable));
    } catch (const ConversionError& error) {
        // A number cut in half by a write in progress: read again next time.
        update.pending = error.what();
    }
    update.status = statusOf(t);
    return update;
}

namespace {

// A file of the evening in place that held something and is empty in the
// new reading: a program rewriting it in place, caught between cutting it
// and writing it again. Empty when there is none.
std::string emptiedFile(const Evening& now, const Evening& next) {
    for (const auto& [name, stamp] : next.stamps) {
        if (!stamp.present || stamp.size != 0) continue;
        const auto before = now.stamps.find(name);
        if (before != now.stamps.end() && before->second.present && before->second.size > 0 &&
            stampAllowsReplacing(before->second))
            return name;
    }
    return "";
}

}  // namespace

LiveUpdate applyLive(Tournament& t, LiveRead live) {
    LiveUpdate update;
    update.pending = live.pending;
    const std::string emptied = live.evening ? emptiedFile(*t.evening, *live.evening) : "";
    if (!emptied.empty() && live.evening->folder == t.setup.tournamentFolder) {
        // The last good reading stays; the file is read again at the next look.
        update.pending = "Il file " + emptied + " è vuoto (forse in scrittura): resta la lettura precedente";
    } else if (live.evening && live.evening->folder == t.setup.tournamentFolder) {
        update.read = true;
        const Evening& now = *t.evening;
        const bool same = now.outRead && live.evening->results == now.results &&
                          live.evening->names == now.names && live.evening->hands == now.hands;
        if (!same && !typingText(t).empty()) {
            // What the director is typing is never read over: the new
            // results wait for the save, and come with the next look.
            update.read = false;
            update.pending =
                "Nuovi risultati in attesa: saranno letti dopo il salvataggio di " + typingText(t);
        } else if (!same) {
            try {
                replaceEvening(t, std::move(live.evening));
                scoreProvisionally(t);
                update.changed = true;
            } catch (const ConversionError& error) {
                update.pending = error.what();
            }
        }
    }
    update.status = statusOf(t);
    return update;
}

bool writeLivePage(const Tournament& t) {
    if (t.live.pagePath.empty() || !t.evening->outRead) return false;
    const std::string updated = localTimeText("%H:%M");
    return replaceFileSafely(t.live.pagePath,
                             resultsPage(t, readCorrections(t.setup.tournamentFolder), updated));
}

std::optional<std::chrono::milliseconds> sinceNewestWrite(const Tournament& t) {
    std::vector<std::string> names = exchangeFilesIn(t.setup.tournamentFolder);
    names.push_back("Coppie.txt");
    std::optional<std::filesystem::file_time_type> newest;
    for (const std::string& name : names) {
        std::error_code error;
        const auto time =
            std::filesystem::last_write_time(systemPath(t.setup.tournamentFolder + name), error);
        if (!error && (!newest || time > *newest)) newest = time;
    }
    if (!newest) return std::nullopt;
    const auto age = std::filesystem::file_time_type::clock::now() - *newest;
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(age));
}

std::vector<std::string> followedFiles(const Tournament& t) {
    std::vector<std::string> names = exchangeFilesIn(t.setup.tournamentFolder);
    names.push_back("Coppie.txt");
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::error_code error;
        if (std::filesystem::is_regular_file(systemPath(t.setup.tournamentFolder + name), error))
            paths.push_back(t.setup.tournamentFolder + name);
    }
    return paths;
}

std::string folderSignature(const Tournament& t) {
    std::string signature;
    std::vector<std::string> names = exchangeFilesIn(t.setup.tournamentFolder);
    names.push_back("Coppie.txt");
    for (const std::string& name : names) {
        std::error_code error;
        const std::filesystem::path path = systemPath(t.setup.tournamentFolder + name);
        const auto size = std::filesystem::file_size(path, error);
        if (error) continue;
        const auto time = std::filesystem::last_write_time(path, error);
        signature += name + ":" + std::to_string(size) + ":" +
                     std::to_string(error ? 0 : time.time_since_epoch().count()) + ";";
    }
    return signature;
}

}  // namespace tavolario
