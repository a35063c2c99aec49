// The club's season in one SQLite file per club ("Circolo.sqlite" beside
// the tournament folders): write-ahead log, so that a window may read while
// another program writes; a wait for a program that is writing, then a word
// in Italian; the schema version in the file's user_version, brought up to
// date when it is opened; every write in one transaction.
#pragma once

#include <string>

#include "core/commands/season_store.h"

struct sqlite3;

namespace tavolario {

// The schema this program writes; an older file is brought up to it.
inline constexpr int kSeasonSchemaVersion = 1;

class SqliteSeasonStore final : public SeasonStore {
  public:
    // Opens the file at path, making it when it is not there; waits up to
    // busyMilliseconds for another program's write. Throws SeasonError.
    explicit SqliteSeasonStore(const std::string& path, int busyMilliseconds = 5000);
    ~SqliteSeasonStore() override;
    SqliteSeasonStore(const SqliteSeasonStore&) = delete;
    SqliteSeasonStore& operator=(const SqliteSeasonStore&) = delete;

    int schemaVersion();

    std::vector<Player> players() override;
    int64_t addPlayer(const Player& player) override;
    void editPlayer(const Player& player) override;
    void addPlayers(const std::vector<Player>& players) override;
    void mergePlayers(int64_t kept, int64_t merged) override;
    bool recordEvening(const SeasonEvening& evening) override;
    std::vector<SeasonEvening> evenings(const std::string& from, const std::string& to) override;

  private:
    void migrate();
    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace tavolario
