// Where the printed reports place things on the page, in the page canvas's
// units, named once for the ranking and the scorecards.
#pragma once

namespace tavolario {

// The pen goes to a new page once it has passed this height.
inline constexpr int kPageBottom = 3900;

// The scorecards print two side by side: the right one this far from the left.
inline constexpr int kRightCardOffset = 1400;

}  // namespace tavolario
