// The hands of an evening of 36 boards: their double dummy analysis and par
// on every core (the goal: under 10 s on two cores), and the cached
// analysis read back (under 50 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "analysis/dds_solver.h"
#if TAVOLARIO_DDS
#include <dds/dll.h>
#endif
#include "core/files/pbn_file.h"

namespace {

using namespace tavolario;

constexpr int kBoards = 36;

// Deals a board's 52 cards at random, the same for a board on every run.
Deal randomDeal(int board) {
    std::mt19937 random(static_cast<unsigned>(board) * 7919u);
    std::vector<int> cards(52);
    for (int k = 0; k < 52; ++k)
        cards[static_cast<size_t>(k)] = k;
    std::shuffle(cards.begin(), cards.end(), random);
    Deal deal;
    deal.board = board;
    static const std::string ranks = "AKQJT98765432";
    for (int seat = 0; seat < kSeats; ++seat) {
        std::vector<int> held(cards.begin() + seat * 13, cards.begin() + seat * 13 + 13);
        std::sort(held.begin(), held.end());
        for (const int card : held)
            deal.hands[static_cast<size_t>(seat)][static_cast<size_t>(card / 13)] +=
                ranks[static_cast<size_t>(card % 13)];
    }
    deal.dealer = dealerText(board);
    deal.vulnerable = vulnerabilityText(board);
    return deal;
}

std::vector<Deal> evening() {
    std::vector<Deal> deals;
    for (int board = 1; board <= kBoards; ++board)
        deals.push_back(randomDeal(board));
    return deals;
}

void AnalyseThirtySixBoards(benchmark::State& state) {
    if (!analysis::DdsSolver::available()) {
        state.SkipWithError("built without the double dummy library");
        return;
    }
    const std::vector<Deal> deals = evening();
    analysis::DdsSolver solver;
    QuietWatch quiet;
    for (auto _ : state) {
        auto solved = solver.solve(deals, quiet);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(AnalyseThirtySixBoards)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

#if TAVOLARIO_DDS
// The same deals in one direct call of the library, with the same threads:
// the time the analysis should stay within (1.05 times this, wall clock).
void DirectLibraryCallThirtySixBoards(benchmark::State& state) {
    const std::vector<Deal> deals = evening();
    SetMaxThreads(0);
    for (auto _ : state) {
        ddTableDealsPBN tables{};
        tables.noOfTables = static_cast<int>(deals.size());
        for (size_t k = 0; k < deals.size(); ++k) {
            const std::string cards = pbnDeal(deals[k]);
            std::strncpy(tables.deals[k].cards, cards.c_str(), sizeof tables.deals[k].cards - 1);
        }
        int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
        ddTablesRes results{};
        allParResults pars{};
        CalcAllTablesPBN(&tables, -1, filter, &results, &pars);
        for (size_t k = 0; k < deals.size(); ++k) {
            parResultsDealer par{};
            DealerPar(&results.results[k], &par, 0, 0);
            benchmark::DoNotOptimize(par);
        }
    }
}
BENCHMARK(DirectLibraryCallThirtySixBoards)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
#endif

void ReadCachedAnalysis(benchmark::State& state) {
    std::map<int, Deal> deals;
    std::map<int, DoubleDummy> analysis;
    for (const Deal& deal : evening()) {
        deals[deal.board] = deal;
        DoubleDummy dd;
        dd.par = {"4S", "NS", 420};
        analysis[deal.board] = dd;
    }
    const std::string cached = pbnText(deals, &analysis);
    for (auto _ : state) {
        const PbnReading reading = readPbn(cached, kAnalysisFile, 0);
        auto read = readAnalysis(cached, reading.deals);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ReadCachedAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
