// The season's tables in SQLite: players, evenings and the pairs of each
// evening, with the players they are linked to.
#include "season/sqlite_season_store.h"

#include <sqlite3.h>

#include <iterator>
#include <type_traits>

namespace tavolario {
namespace {

// The steps that bring a file of version k to version k + 1, in order.
const char* const kMigrations[] = {
    // 0 -> 1: the register, the evenings and their pairs.
    "CREATE TABLE players ("
    "  id INTEGER PRIMARY KEY,"
    "  surname TEXT NOT NULL,"
    "  name TEXT NOT NULL,"
    "  code TEXT UNIQUE,"  // NULL when not given: unique only when given
    "  email TEXT,"
    "  active INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE evenings ("
    "  id INTEGER PRIMARY KEY,"
    "  folder TEXT NOT NULL UNIQUE,"
    "  club TEXT NOT NULL,"
    "  event TEXT NOT NULL,"
    "  date TEXT NOT NULL,"
    "  kind TEXT NOT NULL);"
    "CREATE INDEX evenings_by_date ON evenings(date);"
    "CREATE TABLE evening_pairs ("
    "  evening INTEGER NOT NULL REFERENCES evenings(id) ON DELETE CASCADE,"
    "  pair_number INTEGER NOT NULL,"
    "  names TEXT NOT NULL,"
    "  percent REAL NOT NULL,"
    "  matchpoints REAL NOT NULL,"
    "  place INTEGER NOT NULL,"
    "  boards INTEGER NOT NULL,"
    "  list TEXT NOT NULL,"
    "  player1 INTEGER REFERENCES players(id),"
    "  player2 INTEGER REFERENCES players(id));"
    "CREATE INDEX evening_pairs_by_evening ON evening_pairs(evening);",
};
// The assert ties the step list to the schema version, so a new version without its step fails to
// compile; step k runs only for a file whose version is k or less.
constexpr int kMigrationCount = static_cast<int>(std::size(kMigrations));
static_assert(kMigrationCount == kSeasonSchemaVersion);

// Always throws a SeasonError. The mask keeps the primary result code of an extended one, so every
// busy or locked variant gets the "try again shortly" text. When no handle is given,
// sqlite3_errstr describes the code instead of the connection's last message.
[[noreturn]] void fail(sqlite3* db, const std::string& path, int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw SeasonError("Il database del circolo " + path +
                          " è occupato da un altro programma che vi sta scrivendo: riprovare tra poco.");
    if (primary == SQLITE_CONSTRAINT)
        throw SeasonError("Il database del circolo " + path + " non accetta il dato: " +
                          (db != nullptr ? sqlite3_errmsg(db) : "vincolo non rispettato") + ".");
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SeasonError("Errore del database del circolo " + path + ": " + reason + ".");
}

// Owns one prepared statement for its lifetime. Binds chain and take 1-based indexes, columns are
// read 0-based, and any failure throws through fail. The path string is held by reference and must
// outlive the statement.
class Statement {
  public:
    // A length of -1 reads the SQL up to its terminating NUL, and only the first statement of the
    // text is prepared.
    Statement(sqlite3* db, const std::string& path, const char* sql) : db_(db), path_(path) {
        const int code = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
        if (code != SQLITE_OK) fail(db_, path_, code);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int k, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be gone before the
        // statement is stepped.
        check(sqlite3_bind_text(statement_, k, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // Empty text is stored as NULL.
    Statement& bindOrNull(int k, const std::string& text) {
        if (text.empty()) {
            check(sqlite3_bind_null(statement_, k));
            return *this;
        }
        return bind(k, text);
    }
    Statement& bind(int k, int64_t value) {
        check(sqlite3_bind_int64(statement_, k, value));
        return *this;
    }
    // Id 0 means no linked player and is stored as NULL; evenings() turns NULL back into 0.
    Statement& bindIdOrNull(int k, int64_t id) {
        check(id == 0 ? sqlite3_bind_null(statement_, k) : sqlite3_bind_int64(statement_, k, id));
        return *this;
    }
    Statement& bind(int k, double value) {
        check(sqlite3_bind_double(statement_, k, value));
        return *this;
    }
    // True while there is a row.
    bool step() {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        fail(db_, path_, code);
    }
    // Runs it to its end, ready to be bound and run again.
    void run() {
        while (step()) {
        }
        reset();
    }
    // Clearing the bindings makes any parameter not bound again NULL on the next run.
    void reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    // A NULL column comes back as an empty string. The string is copied at once, because the
    // pointer is only valid until the next step or reset.
    std::string text(int k) const {
        const unsigned char* value = sqlite3_column_text(statement_, k);
        return value == nullptr ? std::string() : reinterpret_cast<const char*>(value);
    }
    int64_t integer(int k) const { return sqlite3_column_int64(statement_, k); }
    double real(int k) const { return sqlite3_column_double(statement_, k); }

  private:
    void check(int code) {
        if (code != SQLITE_OK) fail(db_, path_, code);
    }
    sqlite3* db_;
    const std::string& path_;
    sqlite3_stmt* statement_ = nullptr;
};

// sqlite3_exec runs each statement of the text in turn, which lets one migration string hold many
// CREATE statements.
void execute(sqlite3* db, const std::string& path, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(db, path, code);
}

// Runs work inside one transaction, taken for writing at once (so that a
// busy database is waited for before anything is done): committed when it
// returns, rolled back when it throws.
template <typename Work>
auto inTransaction(sqlite3* db, const std::string& path, Work work) {
    // The write lock is taken here, so the busy timeout is spent before any work starts.
    execute(db, path, "BEGIN IMMEDIATE");
    try {
        // The branch is chosen by the return type of work. A failing COMMIT also lands in the
        // catch below and is rolled back.
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            execute(db, path, "COMMIT");
        } else {
            auto result = work();
            execute(db, path, "COMMIT");
            return result;
        }
    } catch (...) {
        // The rollback's own result is ignored, so the first exception is the one rethrown.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Only the surname is required; name, code and email may be empty.
void checkPlayer(const Player& player) {
    if (player.surname.empty()) throw SeasonError("Il cognome del giocatore è obbligatorio.");
}

// A federation code is one player's only: given to another, the director
// is told whose it is.
void checkCodeFree(sqlite3* db, const std::string& path, const Player& player) {
    // With no code there is nothing to clash, since empty codes are stored as NULL.
    if (player.code.empty()) return;
    // Excluding the player's own id lets an edit keep its code. New players come with id 0, which
    // ids assigned by SQLite never take, so any holder is found. Rows inserted earlier in the same
    // transaction are seen, so duplicates within one batch are caught too.
    Statement holder(db, path, "SELECT surname, name FROM players WHERE code = ?1 AND id != ?2");
    holder.bind(1, player.code).bind(2, player.id);
    if (holder.step())
        throw SeasonError("Il codice federale " + player.code + " è già di " + holder.text(0) +
                          (holder.text(1).empty() ? "" : " " + holder.text(1)) + ".");
}

void insertPlayer(sqlite3* db, const std::string& path, Statement& insert, const Player& player) {
    checkPlayer(player);
    // Checked under id 0 so that every existing holder of the code counts.
    checkCodeFree(db, path, {0, player.surname, player.name, player.code, player.email, player.active});
    insert.bind(1, player.surname)
        .bind(2, player.name)
        .bindOrNull(3, player.code)
        .bindOrNull(4, player.email)
        .bind(5, int64_t{player.active ? 1 : 0})
        .run();
}

// Used by addPlayer and addPlayers; the id is left for SQLite to assign.
constexpr const char* kInsertPlayer =
    "INSERT INTO players (surname, name, code, email, active) VALUES (?1, ?2, ?3, ?4, ?5)";

}  // namespace

SqliteSeasonStore::SqliteSeasonStore(const std::string& path, int busyMilliseconds) : path_(path) {
    const int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The open can fail yet still return a handle, whose message gives the reason; it is closed
    // before throwing.
    if (code != SQLITE_OK) {
        const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SeasonError("Non si apre il database del circolo " + path + ": " + reason + ".");
    }
    try {
        // A locked database is retried for up to busyMilliseconds before SQLITE_BUSY reaches fail.
        sqlite3_busy_timeout(db_, busyMilliseconds);
        execute(db_, path_, "PRAGMA journal_mode=WAL");
        // Foreign keys are enabled per connection. Without this, deleting an evening would leave
        // its pairs, and a player still named by pairs could be deleted.
        execute(db_, path_, "PRAGMA foreign_keys=ON");
        migrate();
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteSeasonStore::~SqliteSeasonStore() {
    sqlite3_close(db_);
}

// A new file reads 0, so every migration step runs on it.
int SqliteSeasonStore::schemaVersion() {
    Statement version(db_, path_, "PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

// The version is read again inside the transaction, because another program may have migrated the
// file between the first check and the lock.
void SqliteSeasonStore::migrate() {
    // A file already up to date is only read: a second program opens it
    // while the first is writing, without waiting for the write lock.
    if (schemaVersion() == kSeasonSchemaVersion) return;
    inTransaction(db_, path_, [this] {
        const int version = schemaVersion();
        // Throwing rolls back, leaving a newer file untouched.
        if (version > kSeasonSchemaVersion)
            throw SeasonError("Il database del circolo " + path_ +
                              " è di una versione più recente del programma (" + std::to_string(version) +
                              "): aggiornare Tavolario.");
        // Runs the steps from the file's version on; for example, version 0 with one step runs
        // kMigrations[0] alone.
        for (int k = version; k < kMigrationCount; ++k)
            execute(db_, path_, kMigrations[k]);
        // False only when another program finished the migration first; then the loop ran nothing
        // and the version is already set.
        if (version != kSeasonSchemaVersion)
            execute(db_, path_, ("PRAGMA user_version=" + std::to_string(kSeasonSchemaVersion)).c_str());
    });
}

// Equal names are ordered by id. A NULL code or email is read as empty text.
std::vector<Player> SqliteSeasonStore::players() {
    Statement select(db_, path_,
                     "SELECT id, surname, name, IFNULL(code, ''), IFNULL(email, ''), active FROM players "
                     "ORDER BY surname, name, id");
    std::vector<Player> players;
    while (select.step())
        players.push_back({select.integer(0), select.text(1), select.text(2), select.text(3), select.text(4),
                           select.integer(5) != 0});
    return players;
}

// The rowid is read before COMMIT, so it is the id of this insert.
int64_t SqliteSeasonStore::addPlayer(const Player& player) {
    return inTransaction(db_, path_, [&] {
        Statement insert(db_, path_, kInsertPlayer);
        insertPlayer(db_, path_, insert, player);
        return static_cast<int64_t>(sqlite3_last_insert_rowid(db_));
    });
}

void SqliteSeasonStore::editPlayer(const Player& player) {
    // Checked before the transaction, so an empty surname throws without taking the lock.
    checkPlayer(player);
    inTransaction(db_, path_, [&] {
        checkCodeFree(db_, path_, player);
        Statement update(db_, path_,
                         "UPDATE players SET surname = ?1, name = ?2, code = ?3, email = ?4, active = ?5 "
                         "WHERE id = ?6");
        update.bind(1, player.surname)
            .bind(2, player.name)
            .bindOrNull(3, player.code)
            .bindOrNull(4, player.email)
            .bind(5, int64_t{player.active ? 1 : 0})
            .bind(6, player.id)
            .run();
        // Counts the rows the UPDATE matched, so zero means no player has that id; the throw rolls
        // the change back.
        if (sqlite3_changes(db_) == 0)
            throw SeasonError("Nessun giocatore con il numero " + std::to_string(player.id) + ".");
    });
}

// All or none: the first refused player rolls back every player before it.
void SqliteSeasonStore::addPlayers(const std::vector<Player>& players) {
    inTransaction(db_, path_, [&] {
        Statement insert(db_, path_, kInsertPlayer);
        for (const Player& player : players)
            insertPlayer(db_, path_, insert, player);
    });
}

// The order matters. Pairs are moved to kept before the delete, or the foreign key would refuse
// it. The merged row is deleted before kept takes its code, or the UNIQUE code would clash.
void SqliteSeasonStore::mergePlayers(int64_t kept, int64_t merged) {
    if (kept == merged) throw SeasonError("Non si unisce un giocatore con sé stesso.");
    inTransaction(db_, path_, [&] {
        // Both ids are checked before anything changes, so a missing one leaves the database as it
        // was.
        for (const int64_t id : {kept, merged}) {
            Statement exists(db_, path_, "SELECT 1 FROM players WHERE id = ?1");
            exists.bind(1, id);
            if (!exists.step())
                throw SeasonError("Nessun giocatore con il numero " + std::to_string(id) + ".");
        }
        for (const char* sql : {"UPDATE evening_pairs SET player1 = ?1 WHERE player1 = ?2",
                                "UPDATE evening_pairs SET player2 = ?1 WHERE player2 = ?2"}) {
            Statement move(db_, path_, sql);
            move.bind(1, kept).bind(2, merged).run();
        }
        // What the one removed had and the one kept lacks, the kept one takes.
        Statement what(db_, path_, "SELECT IFNULL(code, ''), IFNULL(email, '') FROM players WHERE id = ?1");
        what.bind(1, merged);
        // The row exists, since it was checked above in the same transaction.
        what.step();
        const std::string code = what.text(0), email = what.text(1);
        what.reset();
        Statement remove(db_, path_, "DELETE FROM players WHERE id = ?1");
        remove.bind(1, merged).run();
        Statement take(db_, path_,
                       "UPDATE players SET code = IFNULL(code, ?2), email = IFNULL(email, ?3) WHERE id = ?1");
        // IFNULL keeps kept's own values. For example, kept with code NULL and merged with code
        // "X" ends with "X"; an empty merged value is bound as NULL and changes nothing.
        take.bind(1, kept).bindOrNull(2, code).bindOrNull(3, email).run();
    });
}

// Replaces by folder: the delete takes the old evening with it, and its pairs go through the
// cascade. The result is true when one was replaced.
bool SqliteSeasonStore::recordEvening(const SeasonEvening& evening) {
    return inTransaction(db_, path_, [&] {
        Statement remove(db_, path_, "DELETE FROM evenings WHERE folder = ?1");
        remove.bind(1, evening.folder).run();
        // The folder is UNIQUE, so the delete removes at most one evening row.
        const bool replaced = sqlite3_changes(db_) > 0;
        Statement insert(
            db_, path_, "INSERT INTO evenings (folder, club, event, date, kind) VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.bind(1, evening.folder)
            .bind(2, evening.club)
            .bind(3, evening.event)
            .bind(4, evening.date)
            .bind(5, evening.kind)
            .run();
        // The new evening's id, written as the evening of every pair below.
        const int64_t id = sqlite3_last_insert_rowid(db_);
        Statement pair(db_, path_,
                       "INSERT INTO evening_pairs (evening, pair_number, names, percent, matchpoints, place, "
                       "boards, list, player1, player2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        // One prepared insert is rebound for each pair; run resets it and clears its bindings.
        for (const SeasonPairResult& p : evening.pairs) {
            pair.bind(1, id)
                .bind(2, int64_t{p.pairNumber})
                .bind(3, p.names)
                .bind(4, p.percent)
                .bind(5, p.matchpoints)
                .bind(6, int64_t{p.place})
                .bind(7, int64_t{p.boards})
                .bind(8, p.list)
                .bindIdOrNull(9, p.player1)
                .bindIdOrNull(10, p.player2)
                .run();
        }
        return replaced;
    });
}

// An empty bound means no limit on that side; dates are compared as text.
std::vector<SeasonEvening> SqliteSeasonStore::evenings(const std::string& from, const std::string& to) {
    // One read transaction: the evenings and their pairs as one moment saw them.
    execute(db_, path_, "BEGIN");
    try {
        Statement select(db_, path_,
                         "SELECT id, folder, club, event, date, kind FROM evenings "
                         "WHERE (?1 = '' OR date >= ?1) AND (?2 = '' OR date <= ?2) ORDER BY date, id");
        select.bind(1, from).bind(2, to);
        std::vector<SeasonEvening> evenings;
        while (select.step())
            evenings.push_back({select.integer(0),
                                select.text(1),
                                select.text(2),
                                select.text(3),
                                select.text(4),
                                select.text(5),
                                {}});
        // Prepared once and rebound for each evening; the reset after each evening readies it for
        // the next.
        Statement pairs(db_, path_,
                        "SELECT pair_number, names, percent, matchpoints, place, boards, list, "
                        "IFNULL(player1, 0), IFNULL(player2, 0) FROM evening_pairs WHERE evening = ?1 "
                        "ORDER BY list, place, pair_number");
        for (SeasonEvening& evening : evenings) {
            pairs.bind(1, evening.id);
            while (pairs.step())
                evening.pairs.push_back({static_cast<int>(pairs.integer(0)), pairs.text(1), pairs.real(2),
                                         pairs.real(3), static_cast<int>(pairs.integer(4)),
                                         static_cast<int>(pairs.integer(5)), pairs.text(6), pairs.integer(7),
                                         pairs.integer(8)});
            pairs.reset();
        }
        execute(db_, path_, "COMMIT");
        return evenings;
    } catch (...) {
        // Ends the read transaction even when a step throws.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace tavolario
