// The commands of the club's season: "Chiudi Serata", which keeps a ranked
// evening, the register of players, and the season rankings. Each works on
// the store it is given, reports through the message interface and gives
// nothing (false) when it did not do its job; a failed write changes
// nothing in the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/season_store.h"
#include "core/records/season_records.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// The club's database: "Circolo.sqlite" in the folder of the tournament folders.
std::string clubDatabasePath(const Tournament& t);

// The season's record of the evening in place, read and ranked by
// matchpoints: the folder (absolute, without its last separator), the
// settings' club, event, date and movement, and each ranked pair with its
// players when the register knows them by the pair's names.
SeasonEvening seasonEveningOf(const Tournament& t, const std::vector<Player>& players);

// "Chiudi Serata": reads and ranks the tournament folder, then keeps the
// evening in the season; a folder kept before is replaced, and said so. An
// evening with results still missing, or without a date, is refused.
bool closeEvening(Tournament& t, SeasonStore& store, Dialogs& ui);

// The players whose surname, name, code or e-mail holds text (letters of
// either case; empty: all), by surname and name.
std::optional<std::vector<Player>> findPlayers(SeasonStore& store, const std::string& text, Dialogs& ui);

// Adds a player to the register; the new id, nothing when refused.
std::optional<int64_t> addPlayer(SeasonStore& store, const Player& player, Dialogs& ui);
bool editPlayer(SeasonStore& store, const Player& player, Dialogs& ui);

// The same person twice: merged's evenings and pairs go to kept, then it is removed.
bool mergePlayers(SeasonStore& store, int64_t kept, int64_t merged, Dialogs& ui);

// Adds the players of the CSV file at path, all or (on a bad line, named
// with its number) none.
bool importPlayers(SeasonStore& store, const std::string& path, Dialogs& ui);

// Writes the register as a CSV file at path.
bool exportPlayers(SeasonStore& store, const std::string& path, Dialogs& ui);

// The evenings kept, dated from .. to (empty: no bound; "2026-12-13" or
// "13/12/2026").
std::optional<std::vector<SeasonEvening>> seasonEvenings(SeasonStore& store, std::string from, std::string to,
                                                         Dialogs& ui);

// The season ranking of the evenings of the options' period.
std::optional<std::vector<SeasonRow>> seasonRanking(SeasonStore& store, SeasonRankOptions options,
                                                    Dialogs& ui);

}  // namespace tavolario
