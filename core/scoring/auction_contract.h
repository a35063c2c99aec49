// The contract an auction reaches, and whether the contract a result holds
// is still that one: the director may have corrected a result to a contract
// nobody bid at the table.
#pragma once

#include <optional>

#include "core/records/board_result.h"
#include "core/scoring/duplicate_score.h"

namespace tavolario {

// A contract as bid: what the last bid names, doubled or not after it, and
// the declarer ('N', 'E', 'S' or 'O'), the first of the side to name the strain.
struct BidContract {
    Contract contract;
    char declarer = 'N';
};

// Returns the contract the calls reach, read from North's column; nothing
// when no bid was made (passed out, or no calls at all).
std::optional<BidContract> contractOfAuction(const Auction& auction);

// How a result's auction is shown beside it.
enum class AuctionStanding {
    AsBid,      // the auction reaches the result's contract
    Corrected,  // the auction is the table's; the result was corrected since
    None,       // no auction to show: no calls, or a score assigned by the director
};

// Returns how the auction stored for a result stands against its contract:
// level, strain, doubling and the side that declares.
AuctionStanding auctionStanding(const BoardResult& result, const Auction& auction);

}  // namespace tavolario
