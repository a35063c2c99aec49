// The evening's own settings as commands: the event, its club, date and
// director, and one winner or two, set for the next movement and, once the
// folder holds one, kept in its "Serata.txt".
#pragma once

#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// What "Dati della Serata" shows and changes.
struct EveningDetails {
    std::string club;
    std::string event;
    std::string date;  // "2026-12-13" or "13/12/2026"
    std::string director;
    bool twoWinners = false;
    bool adjustedByAverage = false;  // "Punteggi arbitrali secondo la media della coppia"
};

// The details as the evening in place has them, or the setup's before any
// evening was read.
EveningDetails eveningDetails(const Tournament& t);

// "Data": the date of the event, "2026-12-13" or "13/12/2026", or empty;
// false (after the message) for any other text.
bool setEveningDate(Tournament& t, const std::string& date, Dialogs& ui);

// "Dati della Serata": the details go into the setup for the next movement
// and, when the folder's movement has been read, into its "Serata.txt"
// (under the folder's lock, over the file as read), and the ranking shown
// follows at once. False (after the message, nothing changed) for a date
// that is none, two winners for a movement that has one, or a file that
// cannot be written.
bool changeEveningDetails(Tournament& t, const EveningDetails& details, Dialogs& ui);

// The heading of every sheet and window: club, event and date, as far as
// they are set; empty when none is.
std::string eventHeadingOf(const Tournament& t);

// "Penalità": the pair's penalty (its matchpoints, "2" or "1,5", or a part
// of a top, "1/4") with its reason, in place of any it had; amount empty or
// "0" takes it away. Kept in "Serata.txt", logged in "Correzioni.txt", and
// the ranking shown follows. False (after the message) for a pair or an
// amount that is none, or a file that cannot be written.
bool setPenalty(Tournament& t, const std::string& pair, const std::string& amount, const std::string& reason,
                Dialogs& ui);

// The title of the program's windows: "Tavolario V2.2", then the event.
std::string windowTitle(const Tournament& t, const std::string& window = "");

}  // namespace tavolario
