// The contract read out of an auction's calls, and a result's contract set
// beside it.
#include "core/scoring/auction_contract.h"

#include <gtest/gtest.h>

namespace tavolario {
namespace {

constexpr int P = kCallPass, X = kCallDouble, XX = kCallRedouble, F = kCallFiller, E = kCallEnd;

// A bid's code: level 1 .. 7, strain 0 clubs .. 3 spades, 4 no trump.
constexpr int bid(int level, int strain) {
    return (level - 1) * kStrains + strain;
}

Auction auctionOf(std::vector<int32_t> calls) {
    calls.push_back(E);
    return Auction{calls, std::vector<int32_t>(calls.size(), 1)};
}

TEST(ContractOfAuction, TheLastBidItsDoublingAndTheFirstOfTheSideToNameTheStrain) {
    struct Case {
        std::vector<int32_t> calls;
        int level, strain;
        Doubling doubling;
        char declarer;
    };
    const Case cases[] = {
        {{bid(1, 3), P, bid(4, 3), P, P, P}, 4, 3, Doubling::None, 'N'},
        // South dealt: West opens 1SA, East raises to 3SA, South doubles.
        {{F, F, P, bid(1, 4), P, bid(3, 4), X, P, P, P}, 3, 4, Doubling::Doubled, 'O'},
        {{P, bid(1, 2), X, XX, P, P, P}, 1, 2, Doubling::Redoubled, 'E'},
        // A bid after a double takes the double away.
        {{bid(1, 0), X, bid(2, 0), P, P, P}, 2, 0, Doubling::None, 'N'},
        // North names hearts first, South bids the game: North declares.
        {{bid(1, 2), P, bid(4, 2), P, P, P}, 4, 2, Doubling::None, 'N'},
        {{P, bid(1, 3), bid(2, 2), bid(4, 3), P, P, P}, 4, 3, Doubling::None, 'E'},
    };
    for (const Case& c : cases) {
        const std::optional<BidContract> reached = contractOfAuction(auctionOf(c.calls));
        ASSERT_TRUE(reached.has_value());
        EXPECT_EQ(reached->contract.level, c.level);
        EXPECT_EQ(reached->contract.strain, c.strain);
        EXPECT_EQ(reached->contract.doubling, c.doubling);
        EXPECT_EQ(reached->declarer, c.declarer);
    }
    EXPECT_FALSE(contractOfAuction(auctionOf({P, P, P, P})).has_value());
    EXPECT_FALSE(contractOfAuction(Auction{}).has_value());
}

TEST(AuctionStanding, AsBidCorrectedOrNone) {
    const Auction fourSpades = auctionOf({bid(1, 3), P, bid(4, 3), P, P, P});
    const Auction passedOut = auctionOf({P, P, P, P});
    struct Case {
        const char* contract;
        char declarer;
        int score;
        const Auction* auction;
        AuctionStanding standing;
    };
    const Case cases[] = {
        {"4♠", 'N', 420, &fourSpades, AuctionStanding::AsBid},
        {"4♤", 'S', 420, &fourSpades, AuctionStanding::AsBid},  // the white symbol, the partner
        {"4♠", '?', 420, &fourSpades, AuctionStanding::AsBid},  // a declarer nobody recorded
        {"4♠X", 'N', 590, &fourSpades, AuctionStanding::Corrected},
        {"5♠", 'N', 450, &fourSpades, AuctionStanding::Corrected},
        {"4♥", 'N', 420, &fourSpades, AuctionStanding::Corrected},
        {"4♠", 'W', -50, &fourSpades, AuctionStanding::Corrected},
        {"4♠", 'O', -50, &fourSpades, AuctionStanding::Corrected},
        {"Tutti Pass", 'X', 0, &fourSpades, AuctionStanding::Corrected},
        {"Tutti Pass", 'X', 0, &passedOut, AuctionStanding::AsBid},
        {"3NT", 'N', 400, &passedOut, AuctionStanding::Corrected},
        {"", 'X', 620, &fourSpades, AuctionStanding::Corrected},  // points typed without a contract
        {"", 'X', 10000 + 100 * 60 + 40, &fourSpades, AuctionStanding::None},  // assigned
        {"4♠", 'N', 420, nullptr, AuctionStanding::None},                      // no calls stored
    };
    const Auction none;
    for (const Case& c : cases) {
        BoardResult r;
        r.contract = c.contract;
        r.declarer = c.declarer;
        r.score = static_cast<int16_t>(c.score);
        EXPECT_EQ(auctionStanding(r, c.auction != nullptr ? *c.auction : none), c.standing)
            << c.contract << " " << c.declarer;
    }
}

}  // namespace
}  // namespace tavolario
