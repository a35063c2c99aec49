// Pair numbers as players see them and pair indexes as the stores hold
// them. Howell pairs and Mitchell North-South pairs are numbered from 1;
// Mitchell East-West pairs from 101, and their indexes follow the
// North-South ones.
#pragma once

namespace tavolario {

inline constexpr int kFirstMitchellEastWestPair = 101;

// Returns true for a Mitchell East-West pair number (101 and up).
inline bool isMitchellEastWest(int pairNumber) {
    return pairNumber >= kFirstMitchellEastWestPair;
}

// Returns the pair index of a pair number in a tournament of so many tables:
// n - 1, or (n - 101) + tables for a Mitchell East-West pair.
inline int pairIndexOf(int pairNumber, int tables) {
    return isMitchellEastWest(pairNumber) ? pairNumber - kFirstMitchellEastWestPair + tables : pairNumber - 1;
}

// Returns the pair number of pair index k among so many pairs: k + 1, or in
// a Mitchell the East-West number 101 and up for the second half.
inline int pairNumberOfIndex(int k, int pairs, bool mitchell) {
    const int half = pairs / 2;
    return mitchell && k >= half ? k - half + kFirstMitchellEastWestPair : k + 1;
}

// Returns the Mitchell East-West pair number that starts at table index t.
inline int mitchellEastWestPair(int table) {
    return kFirstMitchellEastWestPair + table;
}

}  // namespace tavolario
