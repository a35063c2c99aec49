// Time of the "Howell std" search for sizes that find a movement.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/movement/generation.h"
#include "core/state/setup_rules.h"

namespace {

class SilentDialogs : public tavolario::Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    void progress(int) override {}
};

void HowellStdSearch(benchmark::State& state) {
    const auto tables = static_cast<int>(state.range(0));
    const auto rounds = static_cast<int>(state.range(1));
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startUp(*t, ".");
    SilentDialogs ui;
    t->setup.tables = std::to_string(tables);
    tavolario::ComboTavChange(*t);
    t->setup.boardsPerRound = "1";
    tavolario::writeRoundsField(*t, std::to_string(rounds));
    for (auto _ : state) {
        const bool built = tavolario::runHowellStd(*t, ui);
        benchmark::DoNotOptimize(built);
        if (!built) state.SkipWithError("no movement found");
    }
}

}  // namespace

BENCHMARK(HowellStdSearch)
    ->ArgNames({"tables", "rounds"})
    ->Args({5, 9})
    ->Args({5, 6})
    ->Args({7, 13})
    ->Args({7, 8})
    ->Args({9, 17})
    ->Args({9, 10})
    ->Args({11, 21})
    ->Args({11, 12})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
