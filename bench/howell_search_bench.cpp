// Time of the "Howell std" search, for every size the program accepts with
// one board a round (3 to 24 tables, rounds from T to 2T - 1): whatever the
// outcome, the search must answer at once. The last benchmark reports the
// slowest size and the median over all 297.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/commands/setup_commands.h"
#include "core/movement/generation.h"
#include "core/state/setup_rules.h"

namespace {

class SilentDialogs : public tavolario::Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    void progress(int) override {}
};

std::unique_ptr<tavolario::Tournament> sized(int tables, int rounds) {
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startUp(*t, ".");
    t->setup.tables = std::to_string(tables);
    tavolario::ComboTavChange(t->setup);
    t->setup.boardsPerRound = "1";
    tavolario::ComboBxTChange(t->setup);
    tavolario::writeRoundsField(t->setup, std::to_string(rounds));
    return t;
}

void HowellStdSearch(benchmark::State& state) {
    auto t = sized(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SilentDialogs ui;
    for (auto _ : state)
        benchmark::DoNotOptimize(tavolario::runHowellStd(t->setup, ui));
}

// One search of every size; the counters give the slowest and the median in milliseconds.
void HowellStdEverySize(benchmark::State& state) {
    SilentDialogs ui;
    std::vector<double> times;
    double slowest = 0;
    int slowestTables = 0, slowestRounds = 0;
    for (auto _ : state) {
        times.clear();
        for (int tables = 3; tables <= 24; ++tables) {
            for (int rounds = tables; rounds <= 2 * tables - 1; ++rounds) {
                auto t = sized(tables, rounds);
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(tavolario::runHowellStd(t->setup, ui));
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
                times.push_back(ms);
                if (ms > slowest) {
                    slowest = ms;
                    slowestTables = tables;
                    slowestRounds = rounds;
                }
            }
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["sizes"] = static_cast<double>(times.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_tables"] = slowestTables;
    state.counters["slowest_rounds"] = slowestRounds;
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
}

}  // namespace

BENCHMARK(HowellStdSearch)
    ->ArgNames({"tables", "rounds"})
    ->Args({5, 9})
    ->Args({11, 21})
    ->Args({16, 16})
    ->Args({21, 23})
    ->Args({23, 25})
    ->Args({24, 37})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HowellStdEverySize)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
