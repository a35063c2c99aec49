// Opening the club's database for the windows, on SQLite when the program
// has it.
#include "ui/club_database.h"

#include <filesystem>

#include "core/commands/season_commands.h"
#include "core/state/system_path.h"
#if TAVOLARIO_SEASON
#include "season/sqlite_season_store.h"
#endif

namespace tavolario::ui {

ClubDatabase::ClubDatabase(const Tournament& t, int busyMilliseconds)
    : t_(t), busyMilliseconds_(busyMilliseconds) {}

ClubDatabase::~ClubDatabase() = default;

std::string ClubDatabase::path() const {
    return clubDatabasePath(t_);
}

SeasonStore* ClubDatabase::store(Dialogs& ui) {
    return open(&ui);
}

SeasonStore* ClubDatabase::storeIfThere() {
    std::error_code error;
    if (!std::filesystem::exists(systemPath(path()), error)) return nullptr;
    return open(nullptr);
}

SeasonStore* ClubDatabase::open(Dialogs* ui) {
    const std::string wanted = path();
    if (store_ != nullptr && openPath_ == wanted) return store_.get();
    store_.reset();
#if TAVOLARIO_SEASON
    // The default database's folder is made with it, as the tournament folders are.
    std::error_code made;
    std::filesystem::create_directories(systemPath(wanted).parent_path(), made);
    try {
        store_ = std::make_unique<SqliteSeasonStore>(wanted, busyMilliseconds_);
        openPath_ = wanted;
    } catch (const SeasonError& error) {
        if (ui != nullptr) ui->message(error.what(), "ERRORE");
    }
#else
    (void)busyMilliseconds_;
    if (ui != nullptr)
        ui->message("Il campionato del circolo non c'è in questa versione del programma.", "ERRORE");
#endif
    return store_.get();
}

}  // namespace tavolario::ui
