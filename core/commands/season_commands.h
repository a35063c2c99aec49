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

#include "core/commands/evening.h"
#include "core/commands/season_store.h"
#include "core/records/season_records.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"
#include "core/state/page_canvas.h"

namespace tavolario {

// What is wrong with a period typed as its two bounds.
enum class PeriodFault { None, NotADate, Reversed };

// A season's period as typed, from .. to (either empty: no bound;
// "2026-12-13" or "13/12/2026"): its bounds as the store compares them
// ("2026-12-13"), or its fault and the sentence that tells the director.
struct SeasonPeriod {
    std::string from;
    std::string to;
    PeriodFault fault = PeriodFault::None;
    std::string problem;
};
SeasonPeriod seasonPeriod(const std::string& from, const std::string& to);

// The club's database: the one chosen in "Opzioni", or "Circolo.sqlite" in
// the folder of the tournament folders.
std::string clubDatabasePath(const Tournament& t);

// The club's database chosen in "Opzioni": path from now on, the default
// again when path is the default's.
void chooseClubDatabase(Tournament& t, const std::string& path);

// The season's record of the evening in place, read and ranked by
// matchpoints: the folder (canonical, without its last separator), the
// settings' club, event, date and movement, and each ranked pair with its
// players when the register knows them by the pair's names.
SeasonEvening seasonEveningOf(const Tournament& t, const std::vector<Player>& players);

// "Chiudi Serata": reads and ranks the tournament folder (or takes prepared,
// read on a worker), then keeps the evening in the season: "registrata", or
// "sostituita" for a folder kept before. An evening with results still
// missing, said with the counts, or without a date, is refused.
bool closeEvening(Tournament& t, SeasonStore& store, Dialogs& ui, const FolderReading* prepared = nullptr);

// The players whose surname, name, code or e-mail holds text (letters of
// either case; empty: all), by surname and name.
std::optional<std::vector<Player>> findPlayers(SeasonStore& store, const std::string& text, Dialogs& ui);

// The player of the register with the number id; nothing (said) when none has it.
std::optional<Player> playerById(SeasonStore& store, int64_t id, Dialogs& ui);

// "Rossi Mario (FIGB 123)": a player as the questions name him.
std::string playerLabel(const Player& player);

// Adds a player to the register, each field without the spaces around it;
// the new id, nothing when refused (a surname of spaces only is none).
std::optional<int64_t> addPlayer(SeasonStore& store, const Player& player, Dialogs& ui);
bool editPlayer(SeasonStore& store, const Player& player, Dialogs& ui);

// The same person twice: merged's evenings and pairs go to kept, then it is removed.
bool mergePlayers(SeasonStore& store, int64_t kept, int64_t merged, Dialogs& ui);

// Which of two records of one person the windows propose to keep (0 or 1):
// the one with a federation code, else the active one, else the older.
int keptProposed(const Player& first, const Player& second);

// The same from the windows: asks first, naming both, which stays and
// which goes; only Yes merges.
bool mergePlayersAsked(SeasonStore& store, const Player& kept, const Player& merged, Dialogs& ui);

// The names the pair-names editor offers as the director types: "Cognome
// Nome" of every active player of the register.
std::optional<std::vector<std::string>> registerNames(SeasonStore& store, Dialogs& ui);

// Adds the players of the CSV file at path, all or (on a bad line, or a
// code the register gives to another, named with its line) none.
bool importPlayers(SeasonStore& store, const std::string& path, Dialogs& ui);

// Writes the register as a CSV file at path.
bool exportPlayers(SeasonStore& store, const std::string& path, Dialogs& ui);

// The evenings kept, dated from .. to (as seasonPeriod reads them; a
// period at fault is said and gives nothing).
std::optional<std::vector<SeasonEvening>> seasonEvenings(SeasonStore& store, std::string from, std::string to,
                                                         Dialogs& ui);

// The season ranking of the evenings of the options' period.
std::optional<std::vector<SeasonRow>> seasonRanking(SeasonStore& store, SeasonRankOptions options,
                                                    Dialogs& ui);

// The points of the places as typed, "10,8,6,4" (commas, semicolons or
// spaces between them, a decimal point); nothing when a part is no number,
// said with what names the field.
std::optional<std::vector<double>> placePointsOf(const std::string& text, const std::string& field,
                                                 Dialogs& ui);

// The season ranking as the window shows it: its title, its period and
// scheme, and its lines of texts.
std::optional<SeasonSheet> seasonRankingSheet(SeasonStore& store, const SeasonRankOptions& options,
                                              Dialogs& ui);

// "Stampa" of the season ranking: the print dialog, proposing
// "Campionato.pdf" in folder for a PDF, then the printed sheet.
bool printSeasonRanking(SeasonStore& store, const SeasonRankOptions& options, const std::string& folder,
                        Dialogs& ui, PrintDialog& printer);

// "Pubblica": the season ranking as a web page at path.
bool publishSeasonRanking(SeasonStore& store, const SeasonRankOptions& options, const std::string& path,
                          Dialogs& ui);
// The same at the file chosen in the save dialog, "Campionato.html" in folder proposed.
bool publishSeasonRanking(SeasonStore& store, const SeasonRankOptions& options, const std::string& folder,
                          Dialogs& ui, SaveFileDialog& dialog);

}  // namespace tavolario
