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

void ResultSequenceLargestEvening(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tavolario-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    SilentDialogs ui;
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startProgram(*t, ".");
    tavolario::setTournamentFolder(*t, folder.string());
    tavolario::setFileMode(*t, true);
    tavolario::setMovementKind(*t, "Mitchell", ui);
    tavolario::setTables(*t, "24", ui);
    tavolario::setBoardsPerRound(*t, "2", ui);
    if (tavolario::generateTournament(*t, ui) != tavolario::GenerationOutcome::Saved ||
        !tavolario::sim::playTournament({t->setup.tournamentFolder, 1, true, true}, ui)) {
        state.SkipWithError("the evening could not be prepared");
        return;
    }
    const std::string results = (folder / "Classifica.txt").string();
    for (auto _ : state) {
        const bool done = tavolario::rankByMatchpoints(*t, ui) && tavolario::saveResults(*t, results, ui);
        benchmark::DoNotOptimize(done);
    }
    std::filesystem::remove_all(folder);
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
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tavolario-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    SilentDialogs ui;
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startProgram(*t, ".");
    tavolario::setTournamentFolder(*t, folder.string());
    tavolario::setFileMode(*t, true);
    tavolario::setMovementKind(*t, "Mitchell", ui);
    tavolario::setTables(*t, "24", ui);
    tavolario::setBoardsPerRound(*t, "2", ui);
    if (tavolario::generateTournament(*t, ui) != tavolario::GenerationOutcome::Saved ||
        !tavolario::sim::playTournament({t->setup.tournamentFolder, 1, true, true}, ui)) {
        state.SkipWithError("the evening could not be prepared");
        return;
    }
    const auto table = folder / "OUT_T7.txt";
    const std::string full = slurp(table);
    const std::string shorter = full.substr(0, full.rfind("\r\n", full.size() - 3) + 2);
    bool last = true;
    for (auto _ : state) {
        state.PauseTiming();
        last = !last;
        spit(table, last ? full : shorter);
        state.ResumeTiming();
        const tavolario::LiveUpdate update = tavolario::refreshLive(*t);
        if (!update.changed) {
            state.SkipWithError("the change was not read");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(ResultSequenceLargestEvening)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveReadingAfterOneTable)->Unit(benchmark::kMillisecond);
