// The meaning of a result's contract and score.
#include "core/records/score_codes.h"

namespace tavolario {

namespace {
// Packs a director's assigned result into one score, 10000 + 100 x NS + EW, and unpacks it;
// scoreCodeOf decides by the contract first and looks at the score only when the contract is
// empty.
constexpr int kAssignedBase = 10000;
}  // namespace

bool isAssignedScore(int score) {
    return score >= kAssignedBase && score <= kAssignedBase + 100 * 99 + 99;
}

ScoreCode scoreCodeOf(const std::string& contract, int score) {
    if (contract == kPassedOutContract) return ScoreCode::PassedOut;
    if (!contract.empty()) return ScoreCode::Played;
    return isAssignedScore(score) ? ScoreCode::Assigned : ScoreCode::NotPlayed;
}

int encodeAssignedScore(int nsPercent, int ewPercent) {
    return kAssignedBase + 100 * nsPercent + ewPercent;
}

int assignedNsPercent(int score) {
    // Integer division drops the EW part: 16040 gives 6040 / 100 = 60, and assignedEwPercent
    // leaves 40.
    return (score - kAssignedBase) / 100;
}

int assignedEwPercent(int score) {
    return score - kAssignedBase - 100 * assignedNsPercent(score);
}

}  // namespace tavolario
