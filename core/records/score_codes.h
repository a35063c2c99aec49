// What the score of a result record means. The contract "Tutti Pass" is a
// passed-out board; an empty contract with score 0 a board not played; an
// empty contract with 10000 + 100 x NS + EW (both percentages 0 .. 99) a
// result assigned by the director; any other contract a played board whose
// score is the North-South points.
#pragma once

#include <string>

namespace tavolario {

inline constexpr const char* kPassedOutContract = "Tutti Pass";

enum class ScoreCode { PassedOut, NotPlayed, Assigned, Played };

// Returns true when score is the code of an assigned result (10000 .. 19999).
bool isAssignedScore(int score);

// The largest score a contract can make: seven no trump redoubled and made
// with every trick, vulnerable.
inline constexpr int kLargestScore = 7600;

// Returns true when some contract could score points: a multiple of 10 no
// larger than the largest score, on either side.
inline bool couldBeScored(long long points) {
    return points >= -kLargestScore && points <= kLargestScore && points % 10 == 0;
}

// Returns the meaning of a record's contract and score. An empty contract
// whose score is no assigned code counts as not played; the readers and the
// manual entry refuse such records before they reach the store.
ScoreCode scoreCodeOf(const std::string& contract, int score);

// Returns the score code of an assigned result: 10000 + 100 x NS + EW.
int encodeAssignedScore(int nsPercent, int ewPercent);

// NS and EW percentages of an assigned score.
int assignedNsPercent(int score);
int assignedEwPercent(int score);

}  // namespace tavolario
