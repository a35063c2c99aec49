// Where the club's season is kept: the register of players and the closed
// evenings. The commands reach it through this interface only; the program
// hands them the club's database (one file per club), the tests whatever
// stands in for it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/season_records.h"

namespace tavolario {

// What went wrong with the season's store, in Italian, for the director.
// A write that fails leaves the store as it was before it.
class SeasonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SeasonStore {
  public:
    virtual ~SeasonStore() = default;
    // The whole register, by surname and name.
    virtual std::vector<Player> players() = 0;
    // Adds a player (its id ignored) and returns the new id.
    virtual int64_t addPlayer(const Player& player) = 0;
    // Changes the player with player.id.
    virtual void editPlayer(const Player& player) = 0;
    // Adds all of them, or (on the first that cannot be added) none.
    virtual void addPlayers(const std::vector<Player>& players) = 0;
    // The same person twice: the evenings and pairs of merged go to kept,
    // then merged leaves the register.
    virtual void mergePlayers(int64_t kept, int64_t merged) = 0;
    // Keeps a closed evening; one of the same folder is replaced whole
    // (true when there was one).
    virtual bool recordEvening(const SeasonEvening& evening) = 0;
    // The evenings dated from .. to (either empty: no bound), by date, each
    // with its pairs by place.
    virtual std::vector<SeasonEvening> evenings(const std::string& from, const std::string& to) = 0;
};

}  // namespace tavolario
