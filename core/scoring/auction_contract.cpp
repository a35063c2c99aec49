// Reading the contract out of an auction's calls and setting it beside the
// contract a result holds, so that the views can tell the auction played at
// the table from a contract the director put in its place.
#include "core/scoring/auction_contract.h"

#include "core/records/score_codes.h"

namespace tavolario {
namespace {

constexpr char kItalianSeats[4] = {'N', 'E', 'S', 'O'};

bool hasCalls(const Auction& auction) {
    for (const int32_t call : auction.calls) {
        if (call == kCallEnd) return false;
        if (call != kCallFiller) return true;
    }
    return false;
}

// The seat of a declarer as the files write it ('W' or 'O' for West), or -1.
int seatOf(char declarer) {
    switch (declarer) {
        case 'N':
            return 0;
        case 'E':
            return 1;
        case 'S':
            return 2;
        case 'O':
        case 'W':
            return 3;
        default:
            return -1;
    }
}

}  // namespace

std::optional<BidContract> contractOfAuction(const Auction& auction) {
    int lastBid = -1;
    size_t lastBidAt = 0;
    Doubling doubling = Doubling::None;
    for (size_t k = 0; k < auction.calls.size() && auction.calls[k] != kCallEnd; ++k) {
        const int call = auction.calls[k];
        if (call >= 0 && call <= kCallLastBid) {
            lastBid = call;
            lastBidAt = k;
            doubling = Doubling::None;
        } else if (call == kCallDouble) {
            doubling = Doubling::Doubled;
        } else if (call == kCallRedouble) {
            doubling = Doubling::Redoubled;
        }
    }
    if (lastBid < 0) return std::nullopt;
    const int strain = lastBid % kStrains;
    // The first of the declaring side to name the strain.
    size_t first = lastBidAt;
    for (size_t k = lastBidAt % 2; k < lastBidAt; k += 2) {
        const int call = auction.calls[k];
        if (call >= 0 && call <= kCallLastBid && call % kStrains == strain) {
            first = k;
            break;
        }
    }
    return BidContract{{lastBid / kStrains + 1, strain, doubling}, kItalianSeats[first % 4]};
}

AuctionStanding auctionStanding(const BoardResult& result, const Auction& auction) {
    if (!hasCalls(auction)) return AuctionStanding::None;
    const std::optional<BidContract> bid = contractOfAuction(auction);
    switch (scoreCodeOf(result.contract, result.score)) {
        case ScoreCode::Assigned:
            return AuctionStanding::None;
        case ScoreCode::PassedOut:
            return bid ? AuctionStanding::Corrected : AuctionStanding::AsBid;
        case ScoreCode::NotPlayed:
            return AuctionStanding::Corrected;
        case ScoreCode::Played:
            break;
    }
    const std::optional<Contract> held = contractOf(result.contract);
    if (!held || !bid) return AuctionStanding::Corrected;
    const bool same = held->level == bid->contract.level && held->strain == bid->contract.strain &&
                      held->doubling == bid->contract.doubling;
    // The side that declares must be the one that won the auction; which of
    // its two players declares the terminals do not always agree with the
    // calls on, and a declarer the record does not know ('?', 'X') is not
    // held against the auction.
    const int seat = seatOf(result.declarer);
    const int bidSeat = seatOf(bid->declarer);
    const bool sameSide = seat < 0 || seat % 2 == bidSeat % 2;
    return same && sameSide ? AuctionStanding::AsBid : AuctionStanding::Corrected;
}

}  // namespace tavolario
