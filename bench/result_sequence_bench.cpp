// Time of the result sequence on the largest evening the stores hold: a
// 24-table Mitchell of 2 boards a round, read from its IN and OUT files,
// scored by matchpoints and Voti, and its results file written; and of the
// live reading of that evening after one table's file changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "core/commands/live_commands.h"
#include "core/commands/result_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "sim/table_terminals.h"

namespace {

class SilentDialogs : public tavolario::Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return true; }
    void progress(int) override {}
};

// The largest evening, played at the tables, in a folder of its own that
// goes with it.
class LargestEvening {
  public:
    LargestEvening()
        : folder_(std::filesystem::temp_directory_path() /
                  ("tavolario-bench-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(folder_);
        tavolario::startProgram(*t, ".");
        tavolario::setTournamentFolder(*t, folder_.string());
        tavolario::setFileMode(*t, true);
        tavolario::setMovementKind(*t, "Mitchell", ui);
        tavolario::setTables(*t, "24", ui);
        tavolario::setBoardsPerRound(*t, "2", ui);
        ready_ = tavolario::generateTournament(*t, ui) == tavolario::GenerationOutcome::Saved &&
                 tavolario::sim::playTournament({t->setup.tournamentFolder, 1, true, true}, ui);
    }
    ~LargestEvening() { std::filesystem::remove_all(folder_); }
    bool ready() const { return ready_; }
    const std::filesystem::path& folder() const { return folder_; }

    SilentDialogs ui;
    std::unique_ptr<tavolario::Tournament> t = std::make_unique<tavolario::Tournament>();

  private:
    std::filesystem::path folder_;
    bool ready_ = false;
};

void ResultSequenceLargestEvening(benchmark::State& state) {
    LargestEvening evening;
    if (!evening.ready()) {
        state.SkipWithError("the evening could not be prepared");
        return;
    }
    const std::string results = (evening.folder() / "Classifica.txt").string();
    for (auto _ : state) {
        const bool done = tavolario::rankByMatchpoints(*evening.t, evening.ui) &&
                          tavolario::saveResults(*evening.t, results, evening.ui);
        benchmark::DoNotOptimize(done);
    }
}

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// One table sends a result (or takes it back) and the evening is read again
// as the live views read it: every file, the status, the provisional
// scores and the ranking. The file's writing is the table's, not timed.
void LiveReadingAfterOneTable(benchmark::State& state) {
    LargestEvening evening;
    if (!evening.ready()) {
        state.SkipWithError("the evening could not be prepared");
        return;
    }
    const auto table = evening.folder() / "OUT_T7.txt";
    const std::string full = slurp(table);
    const std::string shorter = full.substr(0, full.rfind("\r\n", full.size() - 3) + 2);
    bool last = true;
    for (auto _ : state) {
        state.PauseTiming();
        last = !last;
        spit(table, last ? full : shorter);
        state.ResumeTiming();
        if (!tavolario::refreshLive(*evening.t).changed) {
            state.SkipWithError("the change was not read");
            break;
        }
    }
}

}  // namespace

BENCHMARK(ResultSequenceLargestEvening)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveReadingAfterOneTable)->Unit(benchmark::kMillisecond);
