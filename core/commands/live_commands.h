// The evening live: where play stands at every table, the provisional
// ranking on the results received so far, the folder read again as results
// arrive, and the results page kept up to date.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/evening.h"
#include "core/records/evening_status.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// "Classifica provvisoria": reads the folder (the IN files, the OUT files
// there so far, the names) and ranks on the results received: the ranking
// rows hold it and its heading says "provvisoria" with the round and the
// counts, until every result is in and it is the final ranking.
bool rankProvisionally(Tournament& t, Dialogs& ui, const LiveRead* prepared = nullptr);

// The status of the evening in place.
EveningStatus statusOf(const Tournament& t);

// "Risultati: 84 di 126".
std::string countsText(const EveningStatus& status);

// What reading the folder again gave.
struct LiveUpdate {
    bool read = false;     // the folder was read whole
    bool changed = false;  // and the evening in place was replaced by it
    std::string pending;   // what kept a file back this time, for a status line
    EveningStatus status;  // of the evening in place
};

// Reads the folder again, silently; when it reads whole and differs from
// the evening in place, puts it in place, scores it provisionally and ranks
// it. A reading that fails (a file cut short or busy) keeps the last good
// one. Rows typed in the grid and not saved are never replaced: the
// reading waits.
LiveUpdate refreshLive(Tournament& t);

// Puts a live reading (made on any thread by readLive) in place, as
// refreshLive does; a reading of another folder than the current one is
// dropped.
LiveUpdate applyLive(Tournament& t, LiveRead live);

// Writes the results page of the evening in place to the page path of the
// live options, marked with the time of the update while results are
// missing; false (after no message: the status line says it) when it could
// not be written or no path is set.
bool writeLivePage(const Tournament& t);

// How long ago the newest of the folder's exchange files and names was
// last written: the files are still when it is longer than the settle
// time. Nothing when none is there.
std::optional<std::chrono::milliseconds> sinceNewestWrite(const Tournament& t);

// The state of the folder's exchange files and names now (names, sizes and
// times), to tell cheaply whether anything changed since the last look.
std::string folderSignature(const Tournament& t);

// The paths of the files the live following looks at: the folder's
// exchange files and its names, those that are there now.
std::vector<std::string> followedFiles(const Tournament& t);

}  // namespace tavolario
