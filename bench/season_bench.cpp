// Time of the club's season: "Chiudi Serata" on an evening of 24 pairs (a
// 12-table Mitchell of 2 boards a round, read, ranked and kept), goal under
// 100 ms; and the season ranking of 40 such evenings read from the club's
// database, goal under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "season/sqlite_season_store.h"
#include "sim/table_terminals.h"

namespace {

// Answers yes to every question, so commands that ask before going on run without a person;
// messages and progress are dropped.
class SilentDialogs : public tavolario::Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return true; }
    void progress(int) override {}
};

// A folder of its own that goes with it.
class ScratchFolder {
  public:
    // The random number in the name keeps two runs started at once from likely sharing a folder.
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("tavolario-season-bench-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(path_);
    }
    // Removes the whole tree, with the played evening and the database in it, when the benchmark
    // ends.
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A played evening of 24 pairs with names, dated, in folder.
bool playEvening(const std::filesystem::path& folder, SilentDialogs& ui) {
    // Generation must end Saved before play runs: the && skips playing when the files IN were not
    // written, and either failure gives false.
    std::filesystem::create_directories(folder);
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startProgram(*t, ".");
    tavolario::setTournamentFolder(*t, folder.string());
    tavolario::setMovementKind(*t, "Mitchell", ui);
    tavolario::setTables(*t, "12", ui);
    tavolario::setBoardsPerRound(*t, "2", ui);
    t->setup.date = "2026-10-06";
    return tavolario::generateTournament(*t, ui) == tavolario::GenerationOutcome::Saved &&
           tavolario::sim::playTournament({t->setup.tournamentFolder, 1, false, true}, ui);
}

// The evening is played once, untimed; each iteration builds a fresh Tournament on the same
// folder, so what is timed is reading, ranking and keeping that folder, again into the same store.
void SeasonCloseEvening(benchmark::State& state) {
    ScratchFolder folder;
    SilentDialogs ui;
    if (!playEvening(folder.path() / "Serata", ui)) {
        state.SkipWithError("the evening could not be prepared");
        return;
    }
    // Opened outside the loop, so opening the database is not timed.
    tavolario::SqliteSeasonStore store((folder.path() / "Circolo.sqlite").string());
    for (auto _ : state) {
        auto t = std::make_unique<tavolario::Tournament>();
        tavolario::startProgram(*t, ".");
        tavolario::setTournamentFolder(*t, (folder.path() / "Serata").string());
        if (!tavolario::closeEvening(*t, store, ui)) {
            state.SkipWithError("the evening was not kept");
            return;
        }
    }
}
BENCHMARK(SeasonCloseEvening)->Unit(benchmark::kMillisecond);

// 40 evenings of 24 pairs: the pairs keep their names, each evening a new
// order of places.
void SeasonRanking40Evenings(benchmark::State& state) {
    ScratchFolder folder;
    tavolario::SqliteSeasonStore store((folder.path() / "Circolo.sqlite").string());
    // A fixed seed gives the same percentages and places on every run, so runs compare.
    std::mt19937 random(1);
    for (int e = 0; e < 40; ++e) {
        tavolario::SeasonEvening evening;
        evening.folder = "/serate/" + std::to_string(e);
        evening.date = "2026-" + std::to_string(10 + e / 28) + "-" + std::to_string(10 + e % 18);
        for (int p = 0; p < 24; ++p) {
            tavolario::SeasonPairResult pair;
            pair.pairNumber = p + 1;
            pair.names = "Cognome" + std::to_string(p) + " - Altro" + std::to_string(p);
            // random() % 3000 is 0 to 2999, divided by 100 is 0 to 29.99, so each percentage falls
            // from 35 to 64.99.
            pair.percent = 35 + static_cast<double>(random() % 3000) / 100;
            // Places are drawn at random from 1 to 24, so two pairs of one evening may share a
            // place.
            pair.place = 1 + static_cast<int>(random() % 24);
            pair.boards = 24;
            evening.pairs.push_back(pair);
        }
        store.recordEvening(evening);
    }
    SilentDialogs ui;
    tavolario::SeasonRankOptions options;
    // The first argument, 0, 1 or 2 from ArgsProduct, is taken as the scheme's value.
    options.scheme = static_cast<tavolario::SeasonScheme>(state.range(0));
    options.best = 20;
    options.minimum = 10;
    // Points for the first 15 places; places after the 15th get none from this list.
    options.points = {20, 17, 15, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    options.byPlayer = state.range(1) != 0;
    for (auto _ : state) {
        const auto rows = tavolario::seasonRanking(store, options, ui);
        // Each pair's names have two parts split by " - ", so by player the 24 pairs give 48 rows.
        if (!rows || rows->size() != (options.byPlayer ? 48u : 24u)) {
            state.SkipWithError("the ranking is not of the pairs kept");
            return;
        }
        benchmark::DoNotOptimize(rows);
    }
}
// The product gives six runs: each of three schemes by pairs and by players.
BENCHMARK(SeasonRanking40Evenings)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"scheme", "players"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
