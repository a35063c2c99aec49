// The season's commands on the store: the evening in place made into the
// season's record, the register's checks, the CSV files of players.
#include "core/commands/season_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "core/commands/result_commands.h"
#include "core/files/evening_settings_file.h"
#include "core/files/file_set.h"
#include "core/files/folder_layout.h"
#include "core/files/players_csv.h"
#include "core/files/whole_file.h"
#include "core/reports/ranking_reports.h"
#include "core/reports/season_reports.h"
#include "core/scoring/evening_status.h"
#include "core/scoring/rankings.h"
#include "core/scoring/season_ranking.h"
#include "core/state/display_text.h"
#include "core/state/system_path.h"

namespace tavolario {
namespace {

// Runs a use of the store; its error is shown and gives failed.
template <typename Result, typename Body>
Result storeGuarded(Dialogs& ui, Result failed, Body body) {
    // Only SeasonError is caught and shown; any other exception passes to the caller.
    try {
        return body();
    } catch (const SeasonError& error) {
        ui.message(error.what(), "ERRORE");
        return failed;
    }
}

// Letters of the Latin alphabet in lower case; the others as they are.
std::string folded(const std::string& text) {
    std::string lower = text;
    // Each byte goes through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The register's player a pair's part of names stands for: the one whose
// "surname name" or "name surname" it is, or the only one with that
// surname; 0 when none, or more than one, is.
int64_t playerNamed(const std::string& part, const std::vector<Player>& players) {
    // Example: the part "Rossi Mario" or "Mario Rossi" matches surname Rossi and name Mario in
    // full, and "Rossi" alone matches by surname. Full and surname matches are counted apart.
    const std::string wanted = folded(part);
    int64_t full = 0, bySurname = 0;
    int fullCount = 0, surnameCount = 0;
    for (const Player& p : players) {
        const std::string surname = folded(p.surname), name = folded(p.name);
        if (wanted == surname + " " + name || wanted == name + " " + surname) {
            full = p.id;
            ++fullCount;
        } else if (wanted == surname) {
            bySurname = p.id;
            ++surnameCount;
        }
    }
    // One full match wins even when others share the surname. Two full matches give 0 without
    // falling back to the surname.
    if (fullCount > 0) return fullCount == 1 ? full : 0;
    return surnameCount == 1 ? bySurname : 0;
}

// The folder as the season keeps it: canonical (absolute, its links
// followed), without its last separator, so that the same folder typed two
// ways, or reached through a link, is one evening.
std::string keptFolder(const std::string& folder) {
    std::error_code error;
    // If absolute fails, the path is used as typed. If weakly_canonical fails, the absolute path
    // is only normalised lexically.
    std::filesystem::path path = std::filesystem::absolute(systemPath(folder), error);
    if (error) path = systemPath(folder);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    path = error ? path.lexically_normal() : canonical;
    // A trailing separator leaves an empty filename, so "C:/Tornei/Serata/" becomes
    // "C:/Tornei/Serata". A bare root is kept as it is.
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    return utf8Path(path);
}

// RankingList::All has no code and gives an empty string.
const char* listCode(RankingList list) {
    switch (list) {
        case RankingList::NorthSouth:
            return "NS";
        case RankingList::EastWest:
            return "EO";
        case RankingList::All:
            break;
    }
    return "";
}

// The bounds of a period as the store compares them ("2026-12-13"); false
// (after the message) for a bound that is no date or a start after the end.
bool periodDates(std::string& from, std::string& to, Dialogs& ui) {
    // The caller's from and to are rewritten to the store's date form only when both bounds pass.
    // On a fault they are left as they were.
    const SeasonPeriod period = seasonPeriod(from, to);
    if (period.fault != PeriodFault::None) {
        ui.message(period.problem, "ERRORE");
        return false;
    }
    from = period.from;
    to = period.to;
    return true;
}

// The player as typed, without the spaces around each field: a surname of
// spaces only is no surname.
Player tidied(Player player) {
    // Trims surname, name, code and email alike; a field made only of whitespace becomes empty.
    for (std::string* field : {&player.surname, &player.name, &player.code, &player.email}) {
        const char* const spaces = " \t\r\n\v\f";
        const size_t first = field->find_first_not_of(spaces);
        *field = first == std::string::npos
                     ? ""
                     : field->substr(first, field->find_last_not_of(spaces) - first + 1);
    }
    return player;
}

// With a register: how many pairs were linked to its players, and the
// names of those that were not (a name typed another way), so that the
// director can mend them and close the evening again.
std::string linkedPairsText(const SeasonEvening& evening, const std::vector<Player>& players) {
    // Without a register nothing is appended to the message. A pair counts as unlinked when
    // player1 is 0, and a pair with no names is named by its number.
    if (players.empty()) return "";
    std::vector<std::string> unlinked;
    for (const SeasonPairResult& p : evening.pairs)
        if (p.player1 == 0)
            unlinked.push_back(p.names.empty() ? "coppia " + std::to_string(p.pairNumber) : p.names);
    if (unlinked.empty()) return " Tutte le coppie sono legate ai giocatori dell'anagrafica.";
    // Example: 3 unlinked pairs of 12 read "3 di 12 (...)". Past five names the list ends with ",
    // ...".
    std::string text = " Coppie non legate ai giocatori dell'anagrafica: " + std::to_string(unlinked.size()) +
                       " di " + std::to_string(evening.pairs.size()) + " (";
    constexpr size_t kNamed = 5;
    for (size_t k = 0; k < unlinked.size() && k < kNamed; ++k)
        text += (k == 0 ? "" : ", ") + unlinked[k];
    return text + (unlinked.size() > kNamed ? ", ...)." : ").");
}

}  // namespace

// An empty bound stays empty and leaves that side of the period open. The first bound that is not
// a date ends the check with NotADate.
SeasonPeriod seasonPeriod(const std::string& from, const std::string& to) {
    SeasonPeriod period;
    period.from = from;
    period.to = to;
    for (std::string* date : {&period.from, &period.to}) {
        if (date->empty()) continue;
        const std::string iso = isoDateOf(*date);
        if (iso.empty()) {
            period.fault = PeriodFault::NotADate;
            period.problem = "\"" + *date + "\" non è una data: scriverla come 2026-12-13 o 13/12/2026.";
            return period;
        }
        *date = iso;
    }
    // The ISO strings are compared as text, which orders them by date. The message quotes both
    // bounds as the caller typed them.
    if (!period.from.empty() && !period.to.empty() && period.to < period.from) {
        period.fault = PeriodFault::Reversed;
        period.problem = "La data iniziale (" + from + ") viene dopo quella finale (" + to + ").";
    }
    return period;
}

std::string clubDatabasePath(const Tournament& t) {
    // With no database chosen, the default is "Circolo.sqlite" appended to tournamentsFolder.
    return t.clubDatabase.empty() ? t.tournamentsFolder + "Circolo.sqlite" : t.clubDatabase;
}

void chooseClubDatabase(Tournament& t, const std::string& path) {
    // Clearing first makes clubDatabasePath give the default. A path that is the default is then
    // left unstored, so the choice follows the tournaments folder.
    t.clubDatabase.clear();
    if (!samePath(path, clubDatabasePath(t))) t.clubDatabase = path;
}

SeasonEvening seasonEveningOf(const Tournament& t, const std::vector<Player>& players) {
    // Dereferences t.evening, so an evening must be loaded. The pairs come from the matchpoint
    // ranking, in its order.
    const Evening& evening = *t.evening;
    SeasonEvening kept;
    kept.folder = keptFolder(evening.folder);
    kept.club = evening.settings.club;
    kept.event = evening.settings.event;
    kept.date = evening.settings.date;
    if (evening.settings.kind) kept.kind = movementKindText(*evening.settings.kind);
    const int boards = loadedBoards(t);
    for (const RankedPair& ranked : rankedPairs(t, false)) {
        SeasonPairResult pair;
        pair.pairNumber = static_cast<int>(ranked.pairNumber);
        // The database holds UTF-8: a Windows-1252 "Coppie.txt" is turned into it.
        pair.names = trimmed(toDisplayText(evening.names[static_cast<size_t>(ranked.pairIndex)]));
        pair.percent = ranked.percent;
        pair.matchpoints = ranked.mpTotal;
        pair.place = ranked.position;
        pair.list = listCode(ranked.list);
        // A pair's boards are those whose boardPercent for it is not negative, counted over the
        // loaded boards.
        for (int b = 0; b < boards; ++b)
            pair.boards +=
                t.scores.boardPercent[static_cast<size_t>(b)][static_cast<size_t>(ranked.pairIndex)] >= 0;
        const std::vector<std::string> parts = pairPlayerNames(pair.names);
        // Players are linked only when the names split into exactly two parts. Both must be found,
        // and must be different people; otherwise both ids are zero, and linkedPairsText reports
        // the pair as unlinked.
        if (parts.size() == 2) {
            pair.player1 = playerNamed(parts[0], players);
            pair.player2 = playerNamed(parts[1], players);
            if (pair.player1 == 0 || pair.player2 == 0 || pair.player1 == pair.player2)
                pair.player1 = pair.player2 = 0;
        }
        kept.pairs.push_back(pair);
    }
    return kept;
}

// The checks run in this order: fresh ranking, every result in, no unreadable lines in the
// split-scores file, a date. Only then is the store used.
bool closeEvening(Tournament& t, SeasonStore& store, Dialogs& ui, const FolderReading* prepared) {
    if (!rankByMatchpoints(t, ui, prepared)) return false;
    const EveningStatus status = eveningStatus(t.evening->results);
    if (!status.complete()) {
        ui.message("La serata non è completa (" + resultsCountText(status) +
                       "): si chiude solo una serata con tutti i risultati.",
                   "ATTENZIONE");
        return false;
    }
    if (t.evening->rulingsLeftOut > 0) {
        ui.message("Il file " + t.evening->folder + kSplitScoresFile + " ha " +
                       (t.evening->rulingsLeftOut == 1
                            ? std::string("una riga che non si legge")
                            : std::to_string(t.evening->rulingsLeftOut) + " righe che non si leggono") +
                       ": la serata si chiude quando i punteggi divisi e ponderati sono tutti corretti.",
                   "ATTENZIONE");
        return false;
    }
    if (t.evening->settings.date.empty()) {
        ui.message("La serata non ha una data: scriverla in \"Data\" tra i dati della Serata, poi chiuderla.",
                   "ATTENZIONE");
        return false;
    }
    // Reading the register, recording and the message all run inside one guard, so a store error
    // shows as a message and the call returns false.
    return storeGuarded(ui, false, [&] {
        const std::vector<Player> players = store.players();
        const SeasonEvening evening = seasonEveningOf(t, players);
        const bool replaced = store.recordEvening(evening);
        const std::string what = (evening.event.empty() ? std::string("Serata") : evening.event) + " del " +
                                 shownDate(evening.date) + ", " +
                                 countOf(evening.pairs.size(), "coppia", "coppie");
        ui.message((replaced ? what + ": sostituita nel campionato la registrazione precedente della stessa "
                                      "cartella."
                             : what + ": registrata nel campionato.") +
                       linkedPairsText(evening, players),
                   "AVVISO");
        return true;
    });
}

std::optional<std::vector<Player>> findPlayers(SeasonStore& store, const std::string& text, Dialogs& ui) {
    return storeGuarded(ui, std::optional<std::vector<Player>>(), [&] {
        std::vector<Player> found;
        // Searches for the folded text as a substring of surname, name, code and email joined
        // together. Both name orders are included, so "mario rossi" and "rossi mario" both match.
        // An empty text matches every player.
        const std::string wanted = folded(text);
        for (Player& p : store.players()) {
            const std::string all = folded(p.surname + " " + p.name + " " + p.name + " " + p.surname + " " +
                                           p.code + " " + p.email);
            if (all.find(wanted) != std::string::npos) found.push_back(std::move(p));
        }
        return std::optional<std::vector<Player>>(std::move(found));
    });
}

// Scans the whole register. A store error was already shown by findPlayers; a missing id gets its
// own message.
std::optional<Player> playerById(SeasonStore& store, int64_t id, Dialogs& ui) {
    const std::optional<std::vector<Player>> all = findPlayers(store, "", ui);
    if (!all) return std::nullopt;
    for (const Player& p : *all)
        if (p.id == id) return p;
    ui.message("Nessun giocatore con il numero " + std::to_string(id) + " nell'anagrafica.", "ERRORE");
    return std::nullopt;
}

std::string playerLabel(const Player& player) {
    // Example: surname Rossi, name Mario and a code give "Rossi Mario (code)". Empty parts are
    // left out.
    std::string label = player.surname + (player.name.empty() ? "" : " " + player.name);
    if (!player.code.empty()) label += " (" + player.code + ")";
    return label;
}

std::optional<int64_t> addPlayer(SeasonStore& store, const Player& player, Dialogs& ui) {
    // Fields are trimmed before the store sees them; the result is the id the store returns.
    return storeGuarded(ui, std::optional<int64_t>(),
                        [&] { return std::optional<int64_t>(store.addPlayer(tidied(player))); });
}

bool editPlayer(SeasonStore& store, const Player& player, Dialogs& ui) {
    return storeGuarded(ui, false, [&] {
        store.editPlayer(tidied(player));
        return true;
    });
}

bool mergePlayers(SeasonStore& store, int64_t kept, int64_t merged, Dialogs& ui) {
    return storeGuarded(ui, false, [&] {
        store.mergePlayers(kept, merged);
        return true;
    });
}

// Returns the index, 0 or 1, of the player proposed to be kept. The one with a code wins, then the
// active one, then the lower id. Example: first without a code and second with one gives 1.
int keptProposed(const Player& first, const Player& second) {
    if (first.code.empty() != second.code.empty()) return first.code.empty() ? 1 : 0;
    if (first.active != second.active) return first.active ? 0 : 1;
    return second.id < first.id ? 1 : 0;
}

bool mergePlayersAsked(SeasonStore& store, const Player& kept, const Player& merged, Dialogs& ui) {
    // The same id is refused before asking, so the store is never asked to merge a player into
    // itself.
    if (kept.id == merged.id) {
        ui.message("Scegliere due giocatori diversi da unire.", "ATTENZIONE");
        return false;
    }
    const std::string question = "Unire \"" + playerLabel(merged) + "\" a \"" + playerLabel(kept) +
                                 "\"? Le serate di \"" + playerLabel(merged) + "\" passano a \"" +
                                 playerLabel(kept) + "\", che resta nell'anagrafica; \"" +
                                 playerLabel(merged) + "\" è tolto.";
    if (!ui.ask(question, "ATTENZIONE")) return false;
    return mergePlayers(store, kept.id, merged.id, ui);
}

std::optional<std::vector<std::string>> registerNames(SeasonStore& store, Dialogs& ui) {
    const std::optional<std::vector<Player>> players = findPlayers(store, "", ui);
    if (!players) return std::nullopt;
    std::vector<std::string> names;
    // Only active players are listed, as "surname name", or the surname alone when there is no
    // name.
    for (const Player& p : *players)
        if (p.active) names.push_back(p.name.empty() ? p.surname : p.surname + " " + p.name);
    return names;
}

bool importPlayers(SeasonStore& store, const std::string& path, Dialogs& ui) {
    // The whole file is read up to kMaxFileBytes, following links. A refusal without its own
    // message is reported as the file not being there.
    const WholeFile file = readWhole(path, kMaxFileBytes, Links::Followed);
    if (file.read != FileRead::Read) {
        const std::string refused = refusedFileMessage(path, file);
        ui.message(refused.empty() ? path + ": il file non c'è" : refused, "ERRORE");
        return false;
    }
    const PlayersCsv csv = parsePlayersCsv(file.bytes);
    // A parse error stops the import before the store is touched.
    if (!csv.error.empty()) {
        ui.message(path + ", " + csv.error + ": nessun giocatore importato.", "ERRORE");
        return false;
    }
    return storeGuarded(ui, false, [&] {
        // A code the register already gives to someone is said with its line,
        // as one given twice in the file is.
        const std::vector<Player> registered = store.players();
        // Every code is checked against the register before anything is added, so a clash stops
        // the whole import. csv.lines[k] gives the file line of player k.
        for (size_t k = 0; k < csv.players.size(); ++k) {
            const Player& player = csv.players[k];
            for (const Player& holder : registered) {
                if (player.code.empty() || holder.code != player.code) continue;
                ui.message(path + ", riga " + std::to_string(csv.lines[k]) + ": il codice " + player.code +
                               " è già di " + holder.surname +
                               (holder.name.empty() ? "" : " " + holder.name) +
                               ": nessun giocatore importato.",
                           "ERRORE");
                return false;
            }
        }
        try {
            // The store's error is thrown again with the "nothing imported" note appended, so
            // storeGuarded shows the combined text.
            store.addPlayers(csv.players);
        } catch (const SeasonError& error) {
            throw SeasonError(std::string(error.what()) + " Nessun giocatore importato.");
        }
        ui.message(
            countOf(csv.players.size(), "giocatore importato", "giocatori importati") + " da " + path + ".",
            "AVVISO");
        return true;
    });
}

bool exportPlayers(SeasonStore& store, const std::string& path, Dialogs& ui) {
    return storeGuarded(ui, false, [&] {
        SaveFailure failure;
        // Failing to read the register and failing to write the file both end in a message and
        // false.
        if (replaceFileSafely(path, playersCsvText(store.players()), failure)) return true;
        ui.message(fileNotWrittenMessage(failure), "ERRORE");
        return false;
    });
}

std::optional<std::vector<SeasonEvening>> seasonEvenings(SeasonStore& store, std::string from, std::string to,
                                                         Dialogs& ui) {
    // from and to are copies, normalised before the store is queried.
    if (!periodDates(from, to, ui)) return std::nullopt;
    return storeGuarded(ui, std::optional<std::vector<SeasonEvening>>(),
                        [&] { return std::optional<std::vector<SeasonEvening>>(store.evenings(from, to)); });
}

std::optional<std::vector<SeasonRow>> seasonRanking(SeasonStore& store, SeasonRankOptions options,
                                                    Dialogs& ui) {
    if (!periodDates(options.from, options.to, ui)) return std::nullopt;
    // The points scheme needs its table. An empty one is refused before the store is used; this is
    // the case placePointsOf gives for an empty text.
    if (options.scheme == SeasonScheme::PointsPerPlace && options.points.empty()) {
        ui.message("Manca la tabella dei punti per piazzamento.", "ERRORE");
        return std::nullopt;
    }
    return storeGuarded(ui, std::optional<std::vector<SeasonRow>>(), [&] {
        // The register is read only when ranking by player; otherwise rankSeason gets an empty
        // list.
        const std::vector<Player> players = options.byPlayer ? store.players() : std::vector<Player>();
        return std::optional<std::vector<SeasonRow>>(
            rankSeason(store.evenings(options.from, options.to), players, options));
    });
}

// Splits on commas, semicolons, spaces and tabs, and skips empty parts. "10, 8,6" gives {10, 8,
// 6}, while "2,5" gives {2, 5}, not 2.5. An empty text gives an empty table, not nullopt.
std::optional<std::vector<double>> placePointsOf(const std::string& text, const std::string& field,
                                                 Dialogs& ui) {
    std::vector<double> points;
    std::string part;
    const auto take = [&] {
        if (part.empty()) return true;
        char* stop = nullptr;
        const double value = std::strtod(part.c_str(), &stop);
        // Rejects trailing text, negatives, NaN (through !(value >= 0)) and anything above 1e6,
        // infinity included.
        if (stop != part.c_str() + part.size() || !(value >= 0) || value > 1e6) {
            ui.message(field + ": \"" + part + "\" non è un numero di punti (scrivere per esempio 10,8,6,4)",
                       "ERRORE");
            return false;
        }
        points.push_back(value);
        part.clear();
        return true;
    };
    for (const char c : text) {
        if (c == ',' || c == ';' || c == ' ' || c == '\t') {
            if (!take()) return std::nullopt;
        } else {
            part += c;
        }
    }
    if (!take()) return std::nullopt;
    return points;
}

std::optional<SeasonSheet> seasonRankingSheet(SeasonStore& store, const SeasonRankOptions& options,
                                              Dialogs& ui) {
    // Works on a copy, so the caller's options keep their dates as typed.
    SeasonRankOptions o = options;
    if (!periodDates(o.from, o.to, ui)) return std::nullopt;
    if (o.scheme == SeasonScheme::PointsPerPlace && o.points.empty()) {
        ui.message("Manca la tabella dei punti per piazzamento.", "ERRORE");
        return std::nullopt;
    }
    return storeGuarded(ui, std::optional<SeasonSheet>(), [&] {
        const std::vector<Player> players = o.byPlayer ? store.players() : std::vector<Player>();
        const std::vector<SeasonEvening> evenings = store.evenings(o.from, o.to);
        return std::optional<SeasonSheet>(seasonSheet(rankSeason(evenings, players, o), evenings, o));
    });
}

bool printSeasonRanking(SeasonStore& store, const SeasonRankOptions& options, const std::string& folder,
                        Dialogs& ui, PrintDialog& printer) {
    // copies starts at 1 and is passed to choosePrinter. A null canvas means no printer was
    // chosen, and the call returns false without a message.
    const std::optional<SeasonSheet> sheet = seasonRankingSheet(store, options, ui);
    if (!sheet) return false;
    int copies = 1;
    PageCanvas* canvas = printer.choosePrinter(copies, folder + "Campionato.pdf");
    if (canvas == nullptr) return false;
    printReport(*canvas, copies, [&](PageCanvas& page) { drawSeasonSheet(*sheet, page); });
    return true;
}

bool publishSeasonRanking(SeasonStore& store, const SeasonRankOptions& options, const std::string& path,
                          Dialogs& ui) {
    // An empty path, the cancelled dialog, returns false before the ranking is built.
    if (path.empty()) return false;
    const std::optional<SeasonSheet> sheet = seasonRankingSheet(store, options, ui);
    if (!sheet) return false;
    SaveFailure failure;
    if (replaceFileSafely(path, seasonPage(*sheet), failure)) return true;
    ui.message(fileNotWrittenMessage(failure), "ERRORE");
    return false;
}

bool publishSeasonRanking(SeasonStore& store, const SeasonRankOptions& options, const std::string& folder,
                          Dialogs& ui, SaveFileDialog& dialog) {
    // The ranking is made first: a period that is no date is said before any dialog.
    if (!seasonRankingSheet(store, options, ui)) return false;
    // The sheet is built again inside the path overload, from the same options, once the file is
    // chosen.
    return publishSeasonRanking(store, options,
                                dialog.chooseFile({folder, "Campionato.html", "Pagina web (*.html)"}), ui);
}

}  // namespace tavolario
