// The double dummy solver on the library: the tricks and the par of deals
// whose answers are known.
#include "analysis/dds_solver.h"

#include <gtest/gtest.h>

#include "core/files/pbn_file.h"

namespace tavolario {
namespace {

struct NoWatch : SearchWatch {
    void progress(int position) override { last = position; }
    bool cancelRequested() override { return false; }
    int last = -1;
};

TEST(DdsSolver, TricksAndParOfKnownDeals) {
    if (!analysis::DdsSolver::available()) GTEST_SKIP() << "built without the double dummy library";
    const PbnReading reading = readPbn(
        "[Board \"1\"]\r\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 "
        "2.5432.5432.5432\"]\r\n"
        "[Board \"2\"]\r\n[Deal \"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 "
        "AT942.AQ4.32.KJ3\"]\r\n",
        "f.pbn", 0);
    ASSERT_TRUE(reading.refusal.empty());
    std::vector<Deal> deals;
    for (const auto& [board, deal] : reading.deals) {
        Deal d = deal;
        d.dealer = dealerText(board);
        d.vulnerable = vulnerabilityText(board);
        deals.push_back(d);
    }
    analysis::DdsSolver solver;
    NoWatch watch;
    const std::optional<std::vector<DoubleDummy>> solved = solver.solve(deals, watch);
    ASSERT_TRUE(solved.has_value());
    ASSERT_EQ(solved->size(), 2u);
    // North holds every top card: thirteen tricks everywhere, 7NT made.
    EXPECT_EQ((*solved)[0].tricks[0], (std::array<int, 5>{13, 13, 12, 12, 12}));
    EXPECT_EQ((*solved)[0].tricks[1], (std::array<int, 5>{0, 0, 1, 1, 1}));
    EXPECT_EQ((*solved)[0].par, (Par{"7NT", "NS", 1520}));
    // East-West's 2S, as the library has it for board 2.
    EXPECT_EQ((*solved)[1].tricks[3][1], 8);
    EXPECT_EQ((*solved)[1].par, (Par{"2S", "EW", -110}));
    EXPECT_EQ(watch.last, 100);
}

}  // namespace
}  // namespace tavolario
