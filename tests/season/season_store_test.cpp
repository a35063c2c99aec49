// The club's database: its schema brought up to date, writes that are all
// or nothing, the register's merge and import, and "Chiudi Serata" on a
// played evening.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/scoring/season_ranking.h"
#include "season/sqlite_season_store.h"
#include "sim/table_terminals.h"
#include "test_support.h"

namespace tavolario {
namespace {

using testing::freshTournament;
using testing::Message;
using testing::RecordingDialogs;
using testing::ScratchFolder;

// A raw connection on the file, as another program would have it.
class RawDatabase {
  public:
    // Plain sqlite3 calls, without the store's schema handling, let a test set the file's
    // user_version or hold a write lock the way an outside program would.
    explicit RawDatabase(const std::filesystem::path& path) { sqlite3_open(path.string().c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    // Returns sqlite3_exec's result code, SQLITE_OK on success, and discards any rows and error
    // text.
    int run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
};

// An evening with id 0 and fixed club, event, date and kind. Only the folder and pairs vary, and
// the store recognises a re-recorded evening by its folder.
SeasonEvening evening(const std::string& folder, std::vector<SeasonPairResult> pairs) {
    return {0, folder, "Circolo del Ponte", "Torneo del martedì", "2026-10-06", "Mitchell", std::move(pairs)};
}

// Every pair gets the same figures. The player ids default to 0, which the store records without
// any register player behind them.
SeasonPairResult pairOf(int number, const std::string& names, int64_t player1 = 0, int64_t player2 = 0) {
    return {number, names, 55.5, 111, 1, 24, "", player1, player2};
}

// A file marked version 0 is upgraded to kSeasonSchemaVersion when opened. Opening it a second
// time must neither create anything again nor lose the player written the first time.
TEST(SeasonStore, AFileOfVersionZeroIsBroughtToTheCurrentSchema) {
    ScratchFolder folder;
    const auto path = folder.path() / "Circolo.sqlite";
    { RawDatabase(path).run("PRAGMA user_version=0"); }
    SqliteSeasonStore store(path.string());
    EXPECT_EQ(store.schemaVersion(), kSeasonSchemaVersion);
    EXPECT_GT(store.addPlayer({0, "Rossi", "Mario", "", "", true}), 0);
    // Opened again, nothing is made twice and the player is there.
    SqliteSeasonStore again(path.string());
    EXPECT_EQ(again.players().size(), 1u);
}

TEST(SeasonStore, AFileOfALaterProgramIsRefused) {
    ScratchFolder folder;
    const auto path = folder.path() / "Circolo.sqlite";
    { RawDatabase(path).run("PRAGMA user_version=99"); }
    // A user_version above what this program knows makes the constructor throw SeasonError. The
    // error speaks of a more recent version instead of opening the file.
    try {
        SqliteSeasonStore store(path.string());
        FAIL() << "opened";
    } catch (const SeasonError& error) {
        EXPECT_NE(std::string(error.what()).find("versione più recente"), std::string::npos) << error.what();
    }
}

// Blank federal codes may repeat, but a given code may not. The command layer refuses both an add
// and an edit that would take another player's code and names that player. An edit that keeps the
// player's own code passes.
TEST(SeasonStore, TheCodeIsUniqueOnlyWhenGiven) {
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    store.addPlayer({0, "Rossi", "Mario", "", "", true});
    store.addPlayer({0, "Rossi", "Luca", "", "", true});
    const int64_t verdi = store.addPlayer({0, "Verdi", "Ugo", "A1", "", true});
    const int64_t neri = store.addPlayer({0, "Neri", "Ada", "", "", true});
    // Whose the code is, for the director, when it is given to another.
    RecordingDialogs ui;
    EXPECT_FALSE(addPlayer(store, {0, "Gialli", "Ivo", "A1", "", true}, ui));
    EXPECT_FALSE(editPlayer(store, {neri, "Neri", "Ada", "A1", "", true}, ui));
    EXPECT_EQ(ui.messages, std::vector<Message>(2, {"Il codice federale A1 è già di Verdi Ugo.", "ERRORE"}));
    EXPECT_TRUE(editPlayer(store, {verdi, "Verdi", "Ugolino", "A1", "", true}, ui));  // his own, kept
    EXPECT_EQ(store.players().size(), 4u);
}

// Each field is trimmed of surrounding spaces and tabs before it is stored. A surname that trims
// to nothing is refused on add and on edit, so three surnames give six identical messages and
// leave the stored record as it was.
TEST(SeasonStore, EachFieldIsKeptWithoutItsSpacesAndASurnameOfSpacesIsNone) {
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    RecordingDialogs ui;
    const std::optional<int64_t> rossi = addPlayer(store, {0, " Rossi\t", " Mario ", " A1 ", " ", true}, ui);
    ASSERT_TRUE(rossi);
    EXPECT_EQ(store.players(), (std::vector<Player>{{*rossi, "Rossi", "Mario", "A1", "", true}}));
    for (const char* surname : {"", "  ", " \t "}) {
        EXPECT_FALSE(addPlayer(store, {0, surname, "Ugo", "", "", true}, ui)) << surname;
        EXPECT_FALSE(editPlayer(store, {*rossi, surname, "Mario", "A1", "", true}, ui)) << surname;
    }
    EXPECT_EQ(ui.messages, std::vector<Message>(6, {"Il cognome del giocatore è obbligatorio.", "ERRORE"}));
    EXPECT_EQ(store.players().size(), 1u);
    EXPECT_EQ(store.players()[0].surname, "Rossi");
}

// seasonPeriod takes ISO or day/month/year dates and returns both bounds in ISO form, with an
// empty bound kept empty. Equal bounds are accepted. A start after the end is Reversed, and the
// problem quotes both dates as typed.
TEST(SeasonPeriod, TheBoundsAreReadAndAStartAfterTheEndIsRefused) {
    struct Case {
        const char* from;
        const char* to;
        PeriodFault fault;
        const char* bounds;  // "from to" as the store compares them, or the problem
    };
    for (const Case c : {
             Case{"", "", PeriodFault::None, " "},
             Case{"01/09/2026", "", PeriodFault::None, "2026-09-01 "},
             Case{"2026-09-01", "31/08/2027", PeriodFault::None, "2026-09-01 2027-08-31"},
             Case{"2026-10-06", "06/10/2026", PeriodFault::None, "2026-10-06 2026-10-06"},
             Case{"ieri", "2026-10-06", PeriodFault::NotADate,
                  "\"ieri\" non è una data: scriverla come 2026-12-13 o 13/12/2026."},
             Case{"2027-01-01", "2026-01-01", PeriodFault::Reversed,
                  "La data iniziale (2027-01-01) viene dopo quella finale (2026-01-01)."},
             Case{"07/10/2026", "2026-10-06", PeriodFault::Reversed,
                  "La data iniziale (07/10/2026) viene dopo quella finale (2026-10-06)."},
         }) {
        const SeasonPeriod period = seasonPeriod(c.from, c.to);
        EXPECT_EQ(period.fault, c.fault) << c.from << " " << c.to;
        // Only a valid period has bounds to compare. A period at fault is judged by its message.
        EXPECT_EQ(period.fault == PeriodFault::None ? period.from + " " + period.to : period.problem,
                  c.bounds);
    }
    // The ranking of a period at fault is not made, and the director is told why.
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    store.recordEvening(evening("/t/1", {pairOf(1, "Rossi - Bianchi")}));
    RecordingDialogs ui;
    SeasonRankOptions reversed;
    reversed.from = "2027-01-01";
    reversed.to = "2026-01-01";
    // Both the season ranking and the list of evenings refuse a reversed period, and both report
    // the same error text.
    EXPECT_FALSE(seasonRanking(store, reversed, ui));
    EXPECT_FALSE(seasonEvenings(store, reversed.from, reversed.to, ui));
    EXPECT_EQ(ui.messages,
              std::vector<Message>(
                  2, {"La data iniziale (2027-01-01) viene dopo quella finale (2026-01-01).", "ERRORE"}));
}

// addPlayers is all or nothing: a code clash on the third row throws SeasonError and takes back
// the two rows before it.
TEST(SeasonStore, AFailedStatementLeavesNothingHalfWritten) {
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    const int64_t rossi = store.addPlayer({0, "Rossi", "Mario", "A1", "", true});
    // The third player's code is taken: the first two are not kept either.
    EXPECT_THROW(store.addPlayers({{0, "Neri", "Ada", "", "", true},
                                   {0, "Conti", "Ugo", "B2", "", true},
                                   {0, "Gallo", "Eva", "A1", "", true}}),
                 SeasonError);
    EXPECT_EQ(store.players().size(), 1u);
    // A replacing record whose last pair names a player who is not there
    // leaves the earlier record whole.
    store.recordEvening(evening("/t/1", {pairOf(1, "Rossi - Bianchi", rossi, 0)}));
    EXPECT_THROW(
        store.recordEvening(evening("/t/1", {pairOf(1, "Neri - Conti"), pairOf(2, "X - Y", 999, 0)})),
        SeasonError);
    const std::vector<SeasonEvening> kept = store.evenings("", "");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].pairs, std::vector<SeasonPairResult>{pairOf(1, "Rossi - Bianchi", rossi, 0)});
}

// recordEvening returns false for a new folder and true when it replaced that folder's earlier
// evening. The replacement takes its new date, so it now lists second by date. The end bound of
// evenings includes its own day.
TEST(SeasonStore, RecordingTheSameFolderAgainReplacesItsEvening) {
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    EXPECT_FALSE(
        store.recordEvening(evening("/t/1", {pairOf(1, "Rossi - Bianchi"), pairOf(2, "Neri - Conti")})));
    EXPECT_FALSE(store.recordEvening(evening("/t/2", {pairOf(1, "Gallo - Ferri")})));
    SeasonEvening changed = evening("/t/1", {pairOf(3, "Verdi - Russo")});
    changed.date = "2026-10-13";
    EXPECT_TRUE(store.recordEvening(changed));
    const std::vector<SeasonEvening> kept = store.evenings("", "");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].folder, "/t/1");
    EXPECT_EQ(kept[1].pairs, changed.pairs);
    EXPECT_EQ(store.evenings("2026-10-07", "").size(), 1u);
    EXPECT_EQ(store.evenings("", "2026-10-06").size(), 1u);
}

// Merging repoints the second player's pairs, in either seat, to the first. It fills the first
// record's empty code and e-mail from the second, then deletes the second. Merging again throws
// because the second id no longer exists.
TEST(SeasonStore, MergeMovesTheSecondsPairsToTheFirstAndRemovesIt) {
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    const int64_t kept = store.addPlayer({0, "Rossi", "Mario", "", "", true});
    const int64_t twice = store.addPlayer({0, "Rossi", "M.", "A1", "m@rossi.it", true});
    const int64_t other = store.addPlayer({0, "Bianchi", "Ugo", "", "", true});
    store.recordEvening(evening("/t/1", {pairOf(1, "Rossi - Bianchi", twice, other)}));
    store.recordEvening(evening("/t/2", {pairOf(1, "Bianchi - Rossi", other, twice)}));
    store.mergePlayers(kept, twice);
    const std::vector<Player> players = store.players();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1], (Player{kept, "Rossi", "Mario", "A1", "m@rossi.it", true}));
    const std::vector<SeasonEvening> evenings = store.evenings("", "");
    EXPECT_EQ(evenings[0].pairs[0].player1, kept);
    EXPECT_EQ(evenings[1].pairs[0].player2, kept);
    EXPECT_THROW(store.mergePlayers(kept, twice), SeasonError);
}

// keptProposed returns 0 or 1. A record with a code wins, then an active one, then the lower id,
// as the active/plain pairs with ids 5 and 3 show.
TEST(MergePlayers, TheRecordProposedToStayHasTheCodeThenIsActiveThenIsOlder) {
    const Player coded{7, "Rossi", "Mario", "A1", "", false}, plain{3, "Rossi", "M.", "", "", true},
        active{5, "Rossi", "M.", "", "", true}, inactive{2, "Rossi", "M.", "", "", false};
    const struct {
        Player first, second;
        int kept;
    } cases[] = {
        {plain, coded, 1}, {coded, plain, 0}, {inactive, active, 1}, {active, plain, 1}, {plain, active, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(keptProposed(c.first, c.second), c.kept) << c.first.id << " " << c.second.id;
}

// The store is given a wait of 50 while another connection holds the write lock. The add command
// then reports the database busy instead of throwing, and the same add succeeds after the
// rollback.
TEST(SeasonStore, ASecondProgramWaitsThenSaysTheDatabaseIsBusy) {
    ScratchFolder folder;
    const auto path = folder.path() / "c.sqlite";
    SqliteSeasonStore store(path.string(), 50);
    RawDatabase writer(path);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until ROLLBACK.
    ASSERT_EQ(writer.run("BEGIN IMMEDIATE"), SQLITE_OK);
    RecordingDialogs ui;
    EXPECT_FALSE(addPlayer(store, {0, "Rossi", "Mario", "", "", true}, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("è occupato da un altro programma"), std::string::npos);
    writer.run("ROLLBACK");
    EXPECT_TRUE(addPlayer(store, {0, "Rossi", "Mario", "", "", true}, ui));
}

// A store can be opened while another connection holds an uncommitted insert. It reads only
// committed rows until that commit.
TEST(SeasonStore, ASecondProgramOpensAndReadsWhileTheFirstWrites) {
    ScratchFolder folder;
    const auto path = folder.path() / "c.sqlite";
    {
        SqliteSeasonStore first(path.string());
        first.addPlayer({0, "Rossi", "Mario", "", "", true});
    }
    RawDatabase writer(path);
    ASSERT_EQ(writer.run("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(writer.run("INSERT INTO players (surname, name) VALUES ('Bianchi', 'Ugo')"), SQLITE_OK);
    SqliteSeasonStore second(path.string(), 50);
    EXPECT_EQ(second.players().size(), 1u);  // what was committed, not what is being written
    writer.run("COMMIT");
    EXPECT_EQ(second.players().size(), 2u);
}

TEST(SeasonStore, AnImportWithABadLineImportsNobody) {
    ScratchFolder folder;
    SqliteSeasonStore store((folder.path() / "c.sqlite").string());
    const auto csv = folder.path() / "giocatori.csv";
    testing::spit(csv, "cognome,nome,codice,email,attivo\nRossi,Mario,,,sì\nBianchi,Ugo,,,forse\n");
    RecordingDialogs ui;
    EXPECT_FALSE(importPlayers(store, csv.string(), ui));
    EXPECT_EQ(
        ui.messages,
        (std::vector<Message>{{csv.string() + ", riga 3: attivo deve essere sì o no, non \"forse\": nessun "
                                              "giocatore importato.",
                               "ERRORE"}}));
    EXPECT_TRUE(store.players().empty());
    testing::spit(csv, "cognome,nome,codice,email,attivo\nPirò,Niccolò,,,sì\nBianchi,Ugo,A1,,no\n");
    EXPECT_TRUE(importPlayers(store, csv.string(), ui));
    EXPECT_EQ(ui.messages.back(), (Message{"2 giocatori importati da " + csv.string() + ".", "AVVISO"}));
    // A code the register gives to another is named with its line, as a code
    // given twice in the file is; one player is one.
    testing::spit(csv, "cognome,nome,codice,email,attivo\nVerdi,Ada,,,sì\n\nConti,Ugo,A1,,sì\n");
    EXPECT_FALSE(importPlayers(store, csv.string(), ui));
    EXPECT_EQ(
        ui.messages.back(),
        (Message{csv.string() + ", riga 4: il codice A1 è già di Bianchi Ugo: nessun giocatore importato.",
                 "ERRORE"}));
    EXPECT_EQ(store.players().size(), 2u);
    testing::spit(csv, "cognome,nome,codice,email,attivo\nVerdi,Ada,,,sì\n");
    EXPECT_TRUE(importPlayers(store, csv.string(), ui));
    EXPECT_EQ(ui.messages.back(), (Message{"1 giocatore importato da " + csv.string() + ".", "AVVISO"}));
    // Export writes the same header, players in surname order, and the active flag as sì or no.
    const auto out = folder.path() / "fuori.csv";
    EXPECT_TRUE(exportPlayers(store, out.string(), ui));
    EXPECT_EQ(testing::slurp(out),
              "cognome,nome,codice,email,attivo\nBianchi,Ugo,A1,,no\nPirò,Niccolò,,,sì\nVerdi,Ada,,,sì\n");
}

// A played "Howell std" of 5 tables dated 2026-10-06, with names; with
// rounds, only its first rounds.
void playedEvening(const ScratchFolder& folder, int rounds = 0) {
    // Generation must report Saved before the simulator plays the saved folder. A failed assertion
    // here returns from this helper and is recorded against the calling test.
    auto t = freshTournament();
    RecordingDialogs ui(true);
    testing::setUp(*t, "Howell std", "5", "2", "9");
    t->setup.date = "2026-10-06";
    t->setup.event = "Torneo del martedì";
    setTournamentFolder(*t, folder.text());
    ASSERT_EQ(generateTournament(*t, ui), GenerationOutcome::Saved);
    sim::PlayOptions play{folder.text(), 7, false, true};
    play.rounds = rounds;
    ASSERT_TRUE(sim::playTournament(play, ui));
}

// closeEvening reads the played folder and records its ranking under the folder's canonical path.
// The same folder reached through a dot-slash suffix or a symbolic link therefore replaces the
// record instead of adding one. Ten pairs each hold 18 boards, and their percentages average 50,
// so they sum to about 500.
TEST(CloseEvening, KeepsTheRankedEveningAndReplacesItWhenClosedAgain) {
    ScratchFolder evenings, club;
    playedEvening(evenings);
    SqliteSeasonStore store((club.path() / "c.sqlite").string());
    auto t = freshTournament();
    setTournamentFolder(*t, evenings.text());
    RecordingDialogs ui;
    ASSERT_TRUE(closeEvening(*t, store, ui));
    EXPECT_EQ(
        ui.messages.back(),
        (Message{"Torneo del martedì del 06/10/2026, 10 coppie: registrata nel campionato.", "AVVISO"}));
    const std::vector<SeasonEvening> kept = store.evenings("", "");
    ASSERT_EQ(kept.size(), 1u);
    // The stored folder is canonical, so it is compared with the canonical scratch path.
    EXPECT_EQ(kept[0].folder, std::filesystem::canonical(evenings.path()).string());
    EXPECT_EQ(kept[0].kind, "Howell std");
    ASSERT_EQ(kept[0].pairs.size(), 10u);
    EXPECT_EQ(kept[0].pairs[0].place, 1);
    double percents = 0;
    for (const SeasonPairResult& p : kept[0].pairs) {
        EXPECT_EQ(p.boards, 18) << p.pairNumber;
        EXPECT_FALSE(p.names.empty());
        percents += p.percent;
    }
    EXPECT_NEAR(percents, 500, 0.1);
    // Closed again, through the folder typed another way.
    setTournamentFolder(*t, evenings.path().string() + "/./");
    ASSERT_TRUE(closeEvening(*t, store, ui));
    EXPECT_EQ(ui.messages.back(),
              (Message{"Torneo del martedì del 06/10/2026, 10 coppie: sostituita nel campionato la "
                       "registrazione precedente della stessa cartella.",
                       "AVVISO"}));
    EXPECT_EQ(store.evenings("", "").size(), 1u);
    // Closed again through a link to the folder: the same evening.
    std::error_code linkError;
    // A symbolic link cannot be made on every system, so this part runs only when the link exists.
    std::filesystem::create_directory_symlink(evenings.path(), club.path() / "collegamento", linkError);
    if (!linkError) {
        setTournamentFolder(*t, (club.path() / "collegamento").string());
        ASSERT_TRUE(closeEvening(*t, store, ui));
        EXPECT_NE(ui.messages.back().text.find(": sostituita nel campionato"), std::string::npos);
        ASSERT_EQ(store.evenings("", "").size(), 1u);
        EXPECT_EQ(store.evenings("", "")[0].folder, kept[0].folder);
    }
}

TEST(CloseEvening, SaysWhichPairsTheRegisterDoesNotKnow) {
    ScratchFolder evenings, club;
    playedEvening(evenings);
    // The evening's first pair by its names, and one player more.
    std::string names = testing::slurp(evenings.path() / "Coppie.txt");
    // Only the file's first line, cut at its CR and past leading spaces, holds the first pair.
    names = names.substr(0, names.find('\r'));
    const std::vector<std::string> two = pairPlayerNames(names.substr(names.find_first_not_of(' ')));
    ASSERT_EQ(two.size(), 2u);
    SqliteSeasonStore store((club.path() / "c.sqlite").string());
    store.addPlayer({0, two[0], "Mario", "", "", true});
    store.addPlayer({0, two[1], "", "", "", true});
    auto t = freshTournament();
    setTournamentFolder(*t, evenings.text());
    RecordingDialogs ui;
    // Registering that pair's two surnames links just that pair. The message counts the other nine
    // of ten as unlinked and leaves out the linked one.
    ASSERT_TRUE(closeEvening(*t, store, ui));
    const std::string& said = ui.messages.back().text;
    EXPECT_NE(
        said.find("registrata nel campionato. Coppie non legate ai giocatori dell'anagrafica: 9 di 10 ("),
        std::string::npos)
        << said;
    EXPECT_EQ(said.find(two[0] + " - " + two[1]), std::string::npos);  // the pair linked is not named
    EXPECT_EQ(said.substr(said.size() - 7), ", ...).");                // five named, the others counted
}

TEST(CloseEvening, AnEveningWithResultsMissingIsRefusedWithTheCounts) {
    ScratchFolder evenings, club;
    // After 4 rounds, 40 results exist out of 90, that is 10 pairs × 18 boards ÷ 2 pairs per
    // result. Closing is refused with those counts, and nothing is recorded.
    playedEvening(evenings, 4);
    SqliteSeasonStore store((club.path() / "c.sqlite").string());
    auto t = freshTournament();
    setTournamentFolder(*t, evenings.text());
    RecordingDialogs ui;
    EXPECT_FALSE(closeEvening(*t, store, ui));
    EXPECT_EQ(
        ui.messages.back(),
        (Message{"La serata non è completa (Risultati: 40 di 90): si chiude solo una serata con tutti i "
                 "risultati.",
                 "ATTENZIONE"}));
    EXPECT_TRUE(store.evenings("", "").empty());
}

}  // namespace
}  // namespace tavolario
