// The club's database as the windows reach it: the file chosen in
// "Opzioni" (or "Circolo.sqlite" beside the tournament folders), opened on
// first use and again whenever another file is chosen, and kept open while
// the program runs. A program without SQLite has no season and says so.
#pragma once

#include <memory>
#include <string>

#include "core/commands/season_store.h"
#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario::ui {

class ClubDatabase {
  public:
    // busyMilliseconds: how long a use waits for another program's write
    // before it says the database is busy.
    explicit ClubDatabase(const Tournament& t, int busyMilliseconds = 5000);
    ~ClubDatabase();
    ClubDatabase(const ClubDatabase&) = delete;
    ClubDatabase& operator=(const ClubDatabase&) = delete;

    // Returns the store of the database chosen now, made when it is not
    // there; nullptr once ui has been told why it cannot be opened.
    SeasonStore* store(Dialogs& ui);
    // Returns the store only when the file is there already; nullptr,
    // without a word, when it is not or cannot be opened.
    SeasonStore* storeIfThere();
    // The path of the database chosen now.
    std::string path() const;

  private:
    SeasonStore* open(Dialogs* ui);
    const Tournament& t_;
    int busyMilliseconds_;
    std::string openPath_;
    std::unique_ptr<SeasonStore> store_;
};

}  // namespace tavolario::ui
